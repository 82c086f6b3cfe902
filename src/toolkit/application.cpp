#include "toolkit/application.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "toolkit/control.h"
#include "toolkit/error.h"
#include "toolkit/keys.h"
#include "toolkit/quote.h"
#include "toolkit/screen.h"
#include "toolkit/script_recorder.h"
#include "toolkit/text_layout.h"
#include "toolkit/timer.h"

namespace tk {

namespace {
Application* g_instance = nullptr;
}

Application::Application(Backend& backend) : backend_(backend) {
  assert(g_instance == nullptr);
  g_instance = this;
}

Application::~Application() { g_instance = nullptr; }

Application& Application::Instance() {
  assert(g_instance != nullptr);
  return *g_instance;
}

bool Application::Exists() { return g_instance != nullptr; }

void Application::CheckOwningThread(const char* what) const {
  if (std::this_thread::get_id() == owner_) return;
  std::fprintf(stderr, "tarnu: %s outside the game's thread\n", what);
  std::abort();
}

// ---------------------------------------------------------------- screens

void Application::AddScreen(Screen* s) { screens_.push_back(s); }

void Application::RemoveScreen(Screen* s) {
  std::erase(screens_, s);
  std::erase(activationHistory_, s);
  if (active_ == s) active_ = nullptr;
  if (pressedScreen_ == s) pressedScreen_ = nullptr, pressed_ = nullptr;
}

Screen* Application::FindScreen(const std::string& name) const {
  for (Screen* s : screens_)
    if (s->Name() == name) return s;
  return nullptr;
}

std::vector<Screen*> Application::StackingOrder() const {
  std::vector<Screen*> order;
  for (Screen* s : screens_)
    if (s->Visible() && std::find(activationHistory_.begin(), activationHistory_.end(), s) == activationHistory_.end())
      order.push_back(s);
  for (Screen* s : activationHistory_)
    if (s->Visible()) order.push_back(s);
  return order;
}

void Application::ScreenShown(Screen& s) { Activate(s); }

void Application::ScreenHidden(Screen& s) {
  if (active_ == &s) active_ = nullptr;  // re-activation waits for the end of the handler
  if (pressedScreen_ == &s) pressedScreen_ = nullptr, pressed_ = nullptr;
}

void Application::Activate(Screen& s) {
  if (active_ == &s || !s.Visible()) return;
  active_ = &s;
  std::erase(activationHistory_, &s);
  activationHistory_.push_back(&s);
  Trace("activate " + s.Name());
  if (s.FocusedControl() == nullptr) s.FocusFirst();
  if (s.OnActivate) Dispatch(s.OnActivate);
}

// ---------------------------------------------------------------- timers

bool Application::Earlier(const Timer* a, const Timer* b) {
  if (a->DueAt() != b->DueAt()) return a->DueAt() < b->DueAt();
  return a->ArmSequence() < b->ArmSequence();
}

void Application::Swap(std::size_t a, std::size_t b) {
  std::swap(schedule_[a], schedule_[b]);
  schedule_[a]->scheduleAt_ = a;
  schedule_[b]->scheduleAt_ = b;
}

void Application::SiftUp(std::size_t at) {
  while (at > 0 && Earlier(schedule_[at], schedule_[(at - 1) / 2])) {
    Swap(at, (at - 1) / 2);
    at = (at - 1) / 2;
  }
}

void Application::SiftDown(std::size_t at) {
  for (;;) {
    std::size_t first = at;
    for (std::size_t child : {2 * at + 1, 2 * at + 2})
      if (child < schedule_.size() && Earlier(schedule_[child], schedule_[first])) first = child;
    if (first == at) return;
    Swap(at, first);
    at = first;
  }
}

void Application::Schedule(Timer& t) {
  t.scheduleAt_ = schedule_.size();
  schedule_.push_back(&t);
  SiftUp(t.scheduleAt_);
}

void Application::Unschedule(Timer& t) {
  const std::size_t at = t.scheduleAt_;
  if (at >= schedule_.size() || schedule_[at] != &t) return;
  Swap(at, schedule_.size() - 1);
  schedule_.pop_back();
  if (at == schedule_.size()) return;
  Timer* moved = schedule_[at];  // the last one, now in the gap: up or down to its place
  SiftUp(at);
  SiftDown(moved->scheduleAt_);
}

bool Application::NextDue(std::int64_t& due) const {
  if (schedule_.empty() && posted_.empty()) return false;
  due = schedule_.empty() ? posted_.front().at : schedule_.front()->DueAt();
  if (!posted_.empty()) due = std::min(due, posted_.front().at);
  return true;
}

std::uint64_t Application::PostInput(std::int64_t at, std::function<void()> input) {
  PostedInput p{std::max(at, now_), ++postCounter_, std::move(input)};
  const auto later = std::upper_bound(posted_.begin(), posted_.end(), p.at,
                                      [](std::int64_t t, const PostedInput& q) { return t < q.at; });
  posted_.insert(later, std::move(p));
  return postCounter_;
}

void Application::CancelInput(std::uint64_t id) {
  std::erase_if(posted_, [id](const PostedInput& p) { return p.id == id; });
}

void Application::RunPostedInput() {
  CheckOwningThread("a posted input ran");
  PostedInput p = std::move(posted_.front());
  posted_.erase(posted_.begin());
  now_ = std::max(now_, p.at);
  p.input();
}

void Application::FireNext() {
  CheckOwningThread("a timer ticked");
  Timer* timer = schedule_.front();
  const std::int64_t due = timer->DueAt();
  now_ = due;
  timer->Rearm();
  if (OnTick) OnTick(*timer, due);
  RunEvent([timer] {
    if (timer->OnTimer) timer->OnTimer();
  });
}

void Application::RunTimersUntil(std::int64_t until) {
  while (!quit_) {
    const bool tick = !schedule_.empty() && schedule_.front()->DueAt() <= until;
    const bool input = !posted_.empty() && posted_.front().at <= until;
    if (tick && (!input || schedule_.front()->DueAt() <= posted_.front().at))
      FireNext();
    else if (input)
      RunPostedInput();
    else
      break;
  }
  if (!quit_) now_ = std::max(now_, until);
}

// ---------------------------------------------------------------- handlers

void Application::Dispatch(const std::function<void()>& fn) {
  CheckOwningThread("a handler ran");
  try {
    fn();
  } catch (const Error& e) {
    ShowError(e.what());
  }
}

template <typename F>
void Application::RunEvent(F&& fn) {
  ++eventDepth_;
  Dispatch(fn);
  --eventDepth_;
  if (eventDepth_ == 0) AfterEvent();
}

void Application::AfterEvent() {
  if (quit_ || active_ != nullptr) return;
  // The handler hid the active screen and showed no other: the most recently
  // active visible screen takes over.
  for (auto it = activationHistory_.rbegin(); it != activationHistory_.rend(); ++it) {
    if ((*it)->Visible()) {
      Screen* next = *it;
      RunEvent([this, next] { Activate(*next); });
      return;
    }
  }
}

void Application::ShowNotice(const std::string& text, std::function<void()> then) {
  MessageBox box;
  box.kind = MessageBox::Kind::Notice;
  box.title = title_;
  box.text = text;
  box.then = std::move(then);
  box.Layout(backend_, BoxArea(), static_cast<int>(boxes_.size()));
  boxes_.push_back(std::move(box));
  Trace("notice " + Quote(text));
  if (OnBoxesChanged) OnBoxesChanged();
}

void Application::ShowError(const std::string& message) {
  MessageBox box;
  box.kind = MessageBox::Kind::Error;
  box.title = title_;
  box.text = message + ".";
  box.Layout(backend_, BoxArea(), static_cast<int>(boxes_.size()));
  Trace("error " + Quote(box.text));
  boxes_.push_back(std::move(box));
  if (OnBoxesChanged) OnBoxesChanged();
}

Rect Application::BoxArea() const {
  // The game's screens all sit where the main window does.
  if (const Screen* main = MainWindow()) return main->Bounds();
  return {0, 0, desktop.width, desktop.height};
}

void Application::PressOk() {
  if (boxes_.empty()) return;
  RecordInput("ok");
  std::function<void()> then = std::move(boxes_.back().then);
  boxes_.pop_back();
  Trace("ok");
  if (OnBoxesChanged) OnBoxesChanged();
  if (then) RunEvent(then);
}

// ---------------------------------------------------------------- quitting

void Application::QuitGame(int code) {
  if (quit_) return;  // a second request ends the program once
  quit_ = true;
  exitCode_ = code;
}

// ---------------------------------------------------------------- input

Control* Application::ControlAt(Screen& s, Point p) { return s.HitTest(p); }

std::optional<Rect> Application::TypingPlace() const {
  if (active_ == nullptr || !active_->Visible() || BoxOpen()) return std::nullopt;
  const Control* c = active_->FocusedControl();
  if (c == nullptr || !c->TakesTypedText() || !c->Enabled()) return std::nullopt;
  const std::optional<Rect> part = c->PartOnScreen();
  if (!part || part->Empty()) return std::nullopt;
  const Rect client = active_->Bounds();
  return part->Offset(client.left, client.top);
}

void Application::PressMouse(Screen& s, Point p, int clicks, bool shift) {
  if (!boxes_.empty() || !s.Visible()) return;  // a box takes all input
  RunEvent([&] {
    if (active_ != &s) {
      RecordInput("focus " + s.Name());
      Activate(s);
    }
    Control* c = s.HitTest(p);
    // The window system reports a double click for the second press of a
    // pair; a third quick press is a plain press again.
    if (clicks >= 2 && clicks % 2 == 0) {
      pressed_ = nullptr;
      pressedScreen_ = nullptr;
      if (c != nullptr && c->OnDblClick) {
        RecordInput("dblpress " + s.Name() + "." + c->Name());
        c->OnDblClick();
      }
      return;
    }
    pressed_ = c;
    pressedScreen_ = &s;
    if (c != nullptr) {
      const Rect r = c->ScreenBounds();
      pressedAt_ = {p.x - r.left, p.y - r.top};
      // The press is written as it happens, before anything it does: keys
      // typed while the button is held come after it in the script too.
      RecordInput("mousedown " + PressedName() + " " + CoordinatesOf(pressedAt_) + (shift ? " shift" : ""));
      if (c->CanFocus()) s.SetFocus(c);
      c->MouseDown(pressedAt_, shift);
    }
  });
}

void Application::DragMouse(Screen& s, Point p) {
  if (pressedScreen_ != &s || pressed_ == nullptr) return;
  const Rect r = pressed_->ScreenBounds();
  const Point at{p.x - r.left, p.y - r.top};
  // Only the positions that moved something (a selection, the text's
  // scroll) are written: skipping the others changes nothing.
  if (pressed_->MouseDrag(at)) RecordInput("mousedrag " + PressedName() + " " + CoordinatesOf(at));
}

void Application::ReleaseMouse(Screen& s, Point p) {
  if (!boxes_.empty() || pressed_ == nullptr) return;
  const std::string name = PressedName();
  Control* pressed = std::exchange(pressed_, nullptr);
  if (std::exchange(pressedScreen_, nullptr) != &s) {
    // Let go over another of our windows: no click.
    RecordInput("mouseup " + name);
    return;
  }
  // Where it was let go, on the pressed control's coordinates: whether this
  // is a click at all (over another control, over no window, it is not).
  const Rect r = pressed->ScreenBounds();
  RecordInput("mouseup " + name + " " + CoordinatesOf({p.x - r.left, p.y - r.top}));
  // The click is delivered on release over the control that was pressed.
  if (!s.Visible() || s.HitTest(p) != pressed) return;
  RunEvent([&] {
    if (pressed->OnClick) pressed->OnClick();
  });
}

std::string Application::PressedName() const {
  return pressedScreen_->Name() + "." + pressed_->Name();
}

std::string Application::CoordinatesOf(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

void Application::MoveMouse(Screen& s, Point p) {
  if (!boxes_.empty()) return;
  Control* target = capture_ != nullptr ? capture_ : s.HitTest(p);
  if (target == nullptr) return;
  const Rect r = target->ScreenBounds();
  RunEvent([&] { target->MouseMove({p.x - r.left, p.y - r.top}); });
}

void Application::TypeChar(char32_t c) {
  if (!boxes_.empty()) return;
  Screen* s = active_;
  if (s == nullptr) return;
  // A line of a script holds any character but the control characters.
  RecordInput(c >= U' ' && c != U'\x7f' ? "key " + ToUtf8(c) : "# a control character was typed: no command does it");
  RunEvent([&] {
    Control* f = s->FocusedControl();
    if (f != nullptr && f->Showing()) {
      if (f->OnKeyPress) f->OnKeyPress(c);
      f->TypeChar(c);
    } else if (s->OnKeyPress) {
      s->OnKeyPress(c);
    }
  });
}

void Application::PressKey(Key k, bool shift, bool ctrl) {
  if (!boxes_.empty()) {
    if (k == Key::Enter || k == Key::Space || k == Key::Escape) PressOk();
    return;
  }
  Screen* s = active_;
  if (s == nullptr) return;
  // A paste takes the system's clipboard: the script says what it held.
  if (ctrl && k == Key::V) RecordInput("clipboard " + ScriptLineOf(clipboard));
  RecordInput("press " + KeyCommand(k, shift, ctrl));
  RunEvent([&] {
    if (k == Key::Tab && !ctrl) {
      s->FocusNext();
      return;
    }
    Control* f = s->FocusedControl();
    if (f != nullptr && f->Showing()) f->KeyDown(k, shift, ctrl);
  });
}

void Application::EndAsked() {
  RecordInput("quit");
  QuitGame(0);
}

void Application::CloseWindow(Screen& s) {
  // A box takes all input; a request for a window already hidden comes too late.
  if (!boxes_.empty() || !s.Visible()) return;
  RecordInput("close " + s.Name());
  // Closing the main window ends the game, and so does closing the last of
  // the game's own screens showing: a side window left open (About, the
  // records) must not keep a game nobody sees running, and a game with no
  // window left could not be ended by the player.
  const bool gameShowing = std::any_of(screens_.begin(), screens_.end(), [&s](const Screen* o) {
    return o != &s && o->Visible() && !o->SideWindow();
  });
  if (&s == MainWindow() || !gameShowing) {
    QuitGame(0);
    return;
  }
  RunEvent([&] { s.Hide(); });
}

void Application::BringToFront(Screen& s) {
  if (!boxes_.empty() || !s.Visible() || active_ == &s) return;
  RecordInput("focus " + s.Name());
  RunEvent([&] { Activate(s); });
}

// ---------------------------------------------------------------- trace, globals

void Application::Trace(const std::string& what) {
  if (trace_) trace_(std::to_string(now_) + " " + what);
}

void Application::RecordInput(const std::string& command) {
  if (inputSink_) inputSink_(now_, command);
}

void Application::RegisterVariable(const std::string& name, std::function<std::string()> read) {
  variables_[name] = std::move(read);
}

bool Application::ReadVariable(const std::string& name, std::string& value) const {
  auto it = variables_.find(name);
  if (it == variables_.end()) return false;
  value = it->second();
  return true;
}

}  // namespace tk
