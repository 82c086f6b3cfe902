// The application object: screens, the clock and its timers, the active
// screen, the boxes, the quit request, and the one dispatch wrapper through
// which every handler runs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/keys.h"
#include "toolkit/message_box.h"

namespace tk {

class Screen;
class Timer;
class Control;

class Application {
 public:
  explicit Application(Backend& backend);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The one application of the process.
  static Application& Instance();
  static bool Exists();

  Backend& GetBackend() { return backend_; }
  // The game runs on one thread, the one that made the application: every
  // screen is built, every handler and every tick runs on it. Called from
  // any other thread this stops the program with `what` named (a fault of
  // the program, never of the player).
  void CheckOwningThread(const char* what) const;
  const std::string& Title() const { return title_; }
  void SetTitle(std::string t) { title_ = std::move(t); }

  // --- screens
  void AddScreen(Screen* s);
  void RemoveScreen(Screen* s);
  const std::vector<Screen*>& Screens() const { return screens_; }
  Screen* MainWindow() const { return screens_.empty() ? nullptr : screens_.front(); }
  Screen* ActiveScreen() const { return active_; }
  Screen* FindScreen(const std::string& name) const;
  // Visible screens, bottom first: the most recently active on top.
  std::vector<Screen*> StackingOrder() const;
  void ScreenShown(Screen& s);
  void ScreenHidden(Screen& s);
  void Activate(Screen& s);

  // --- clock and timers
  // The game's time: the time of the event being handled (a tick's due
  // time, an input's moment). Every handler reads it; drivers move it only
  // by handing events over (below, and RealTimeClock for the wall clock).
  std::int64_t Now() const { return now_; }
  void Schedule(Timer& t);
  void Unschedule(Timer& t);
  // Due time of the next timer or posted input (below), if any.
  bool NextDue(std::int64_t& due) const;
  // An input the game makes for later, as the window system makes a held
  // key's repeats (a held pad button): handed over at game time `at` like an
  // input arriving then, after the ticks due at that moment. The id cancels it.
  std::uint64_t PostInput(std::int64_t at, std::function<void()> input);
  void CancelInput(std::uint64_t id);
  // Fires every timer due at or before `until`, one at a time, in order of
  // due time then arming, the clock standing at each due time (the posted
  // inputs among them, each after the ticks of its moment); then the
  // clock stands at `until`. Stops early on a quit request. An input at
  // `until` comes after this: ticks due at the same moment go first.
  void RunTimersUntil(std::int64_t until);
  // Observes every tick, with its due time (benchmarks).
  std::function<void(const Timer&, std::int64_t due)> OnTick;
  // Observes every start, restart or stop of a timer's countdown (enabled or
  // disabled, new interval), after the change: the due times a benchmark
  // counts ticks against.
  std::function<void(const Timer&)> OnTimerChange;

  // --- handlers
  // Runs fn; a toolkit error ends it and opens the error box.
  void Dispatch(const std::function<void()>& fn);
  void ShowNotice(const std::string& text, std::function<void()> then = {});
  void ShowError(const std::string& message);
  // Where the boxes open: over the game's screens.
  Rect BoxArea() const;
  const std::vector<MessageBox>& Boxes() const { return boxes_; }
  bool BoxOpen() const { return !boxes_.empty(); }
  // Presses OK on the topmost box: closes it and runs the rest of its handler.
  void PressOk();

  // --- quitting
  void QuitGame(int code = 0);
  // The system asked the game to end (a signal, the desktop logging out):
  // it ends with 0, and a recording says so.
  void EndAsked();
  bool QuitRequested() const { return quit_; }
  int ExitCode() const { return exitCode_; }

  // --- input from a driver (client coordinates of the screen)
  void PressMouse(Screen& s, Point p, int clicks, bool shift = false);
  void DragMouse(Screen& s, Point p);
  void ReleaseMouse(Screen& s, Point p);
  void MoveMouse(Screen& s, Point p);
  void TypeChar(char32_t c);
  void PressKey(Key k, bool shift = false, bool ctrl = false);
  void CloseWindow(Screen& s);
  void BringToFront(Screen& s);
  // The control the held mouse button was pressed on (null: none).
  Control* PressedControl() const { return pressed_; }
  // The control that holds the mouse capture: it gets every mouse move.
  Control* Capture() const { return capture_; }
  void SetCapture(Control* c) { capture_ = c; }
  void ReleaseCapture() { capture_ = nullptr; }
  // Which control a click at p would reach (null: the screen itself).
  Control* ControlAt(Screen& s, Point p);
  // Where on the desktop the player's typing goes now: the part on screen of
  // the active screen's focused control, when that takes typed text and no
  // box is open; none otherwise. (A page shows a touch screen's keyboard for it.)
  std::optional<Rect> TypingPlace() const;

  // --- clipboard (kept here when the backend has none)
  std::string clipboard;

  // --- trace of visible effects (off unless a driver sets a sink)
  void SetTraceSink(std::function<void(const std::string&)> sink) { trace_ = std::move(sink); }
  bool Tracing() const { return static_cast<bool>(trace_); }
  void Trace(const std::string& what);

  // --- what the player does (off unless a driver sets a sink): every input
  // that reaches the game, as the replay script's command that does the
  // same (docs/replay.md), with the game time it was handled at; a "#"
  // remark for what a script cannot say.
  void SetInputSink(std::function<void(std::int64_t at, const std::string& command)> sink) {
    inputSink_ = std::move(sink);
  }

  // --- game globals by name, for the replay driver's print
  void RegisterVariable(const std::string& name, std::function<std::string()> read);
  bool ReadVariable(const std::string& name, std::string& value) const;

  Size desktop{1024, 768};
  // Notified when the screen set or their state changes (windows to update).
  std::function<void()> OnBoxesChanged;

 private:
  template <typename F>
  void RunEvent(F&& fn);
  void AfterEvent();
  void RecordInput(const std::string& command);
  std::string PressedName() const;
  static std::string CoordinatesOf(Point p);
  void FireNext();
  static bool Earlier(const Timer* a, const Timer* b);
  void SiftUp(std::size_t at);
  void SiftDown(std::size_t at);
  void Swap(std::size_t a, std::size_t b);

  Backend& backend_;
  std::thread::id owner_ = std::this_thread::get_id();
  std::string title_;
  std::vector<Screen*> screens_;
  Screen* active_ = nullptr;
  std::vector<Screen*> activationHistory_;
  std::int64_t now_ = 0;
  std::uint64_t armCounter_ = 0;
  // The enabled timers as a binary heap on (due time, order of arming), the
  // next to fire on top; each timer knows its place, so taking one out needs
  // no search, and a tick moves no memory.
  std::vector<Timer*> schedule_;
  struct PostedInput {
    std::int64_t at;
    std::uint64_t id;
    std::function<void()> input;
  };
  void RunPostedInput();
  std::vector<PostedInput> posted_;  // in order of time, then of posting
  std::uint64_t postCounter_ = 0;
  std::vector<MessageBox> boxes_;
  bool quit_ = false;
  int exitCode_ = 0;
  int eventDepth_ = 0;
  Control* pressed_ = nullptr;
  Point pressedAt_;  // on the pressed control
  Control* capture_ = nullptr;
  Screen* pressedScreen_ = nullptr;
  std::function<void(const std::string&)> trace_;
  std::function<void(std::int64_t, const std::string&)> inputSink_;
  std::map<std::string, std::function<std::string()>> variables_;

  friend class Timer;
  std::uint64_t NextArmSequence() { return ++armCounter_; }
};

// Shorthand for the game code.
inline Application& App() { return Application::Instance(); }

}  // namespace tk
