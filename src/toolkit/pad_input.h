// What gamepads do in the game, the same for every pad and every driver (the
// real windows, the page, the replay driver's `pad` commands): each press,
// release and stick movement becomes the keys and clicks it stands for, so
// the game, its trace and a recording cannot tell a pad from a keyboard and
// a mouse.
//
// On a screen steered by keys (Screen::PadKey, the flights) a button types
// the character the screen gives it; held, it repeats as a held key does.
// The left stick tilted past half way is its D-pad direction. Everywhere
// else the D-pad and the left stick move the pointer (a steady pace, faster
// once held), the south button is the left mouse button (two presses close
// together make a double click), and the east button presses OK in a box.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "toolkit/geometry.h"
#include "toolkit/pad_buttons.h"

namespace tk {

class Application;
class Screen;

class PadInput {
 public:
  // A held key's repeats as the window systems make them by default: the
  // first after half a second, then thirty a second.
  static constexpr int kRepeatDelayMs = 500;
  static constexpr int kRepeatMs = 33;
  // A second press of the south button this soon, near the first, is a double click.
  static constexpr int kDoubleClickMs = 500;
  static constexpr int kDoubleClickSlop = 4;
  // The pointer moves in steps this far apart; a stick moves it in
  // proportion to its tilt beyond the dead zone.
  static constexpr int kPointerStepMs = 16;
  static constexpr double kPointerSlowPerMs = 0.15;  // pixels per ms at first
  static constexpr double kPointerFastPerMs = 0.45;  // once moving this long:
  static constexpr int kPointerFastAfterMs = 500;
  static constexpr int kStickDeadZone = 8000;
  // A stick counts as a D-pad direction past this, and lets go below the second.
  static constexpr int kStickPress = 16384;
  static constexpr int kStickRelease = 12000;

  explicit PadInput(Application& app);
  ~PadInput();
  PadInput(const PadInput&) = delete;
  PadInput& operator=(const PadInput&) = delete;

  // `pad` tells the pads apart (SDL's instance id; 0 in scripts).
  void Press(int pad, PadButton b);
  void Release(int pad, PadButton b);
  void Move(int pad, PadAxis a, int value);
  // The pad went away: whatever it held is let go.
  void Unplug(int pad);

  // Where the mouse left the pointer (desktop coordinates of the game):
  // the pad's pointer goes on from there.
  void PointerAt(Point desktop);
  // The pad moved the pointer: the driver shows it there.
  std::function<void(Point desktop)> OnPointerMoved;

 private:
  struct Pad {
    std::set<PadButton> buttons;
    int leftX = 0;
    int leftY = 0;
    std::set<PadButton> stick;  // the D-pad directions the stick holds
  };
  bool Held(PadButton b) const;
  // Presses or lets go of b on one pad, by its button or by its stick.
  void Change(int pad, PadButton b, bool down, bool byStick);
  void Down(PadButton b);
  void Up(PadButton b);
  Screen* SteeredScreen() const;
  // Flights: typed keys and their repeats.
  void Hold(PadButton b, char32_t key);
  void Repeat();
  void StopRepeat();
  // Elsewhere: the pointer and its button.
  void PlacePointer();
  void MovePointer();
  void PointerStep();
  void MouseDown();
  void MouseUp();
  // Where the pads push the pointer, -1 to 1 on each axis.
  void Velocity(double& x, double& y) const;
  // Where the pointer may go: the topmost box, else the active screen.
  Rect Area() const;
  void Deliver();

  Application& app_;
  std::map<int, Pad> pads_;
  // The held key that repeats (the last one pressed, as on a keyboard).
  PadButton repeating_ = PadButton::A;
  char32_t repeatKey_ = 0;
  std::uint64_t repeat_ = 0;  // the posted repeat, 0 when none
  // The pointer: where it is, the fraction of a pixel it has moved beyond,
  // and since when it moves.
  bool placed_ = false;
  Point pointer_;
  double carryX_ = 0, carryY_ = 0;
  std::uint64_t step_ = 0;
  bool moving_ = false;
  std::int64_t movingSince_ = 0;
  // The south button as a mouse button.
  Screen* pressedOn_ = nullptr;
  bool pressedOk_ = false;
  bool mouseDown_ = false;
  std::int64_t lastPressAt_ = 0;
  Point lastPressPoint_;
  int clicks_ = 0;
};

}  // namespace tk
