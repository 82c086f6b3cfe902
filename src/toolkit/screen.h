// A screen: one top-level window with its controls, timers and sound players.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/geometry.h"
#include "toolkit/pad_buttons.h"

namespace tk {

class Timer;
class SoundPlayer;

enum class BorderKind { None, Dialog, Sizeable };

struct ScreenLayout {
  std::string caption;
  Rect bounds;  // desktop position; client size (outer size for OuterSized)
  BorderKind border = BorderKind::None;
  Color color = Color::ButtonFace();
  Font font{};
  bool outerSized = false;  // the layout gives the whole window's size
  // A window opened beside the game (About, the records): it does not keep
  // the game going once the game's own screens are closed.
  bool sideWindow = false;
};

class Screen : public Container {
 public:
  Screen(std::string name, ScreenLayout layout);
  ~Screen() override;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return layout_.caption; }
  BorderKind Border() const { return layout_.border; }
  bool SideWindow() const { return layout_.sideWindow; }
  Color BackColor() const { return layout_.color; }
  const Font& DefaultFont() const { return layout_.font; }
  // Desktop position of the client area and its size.
  Rect Bounds() const { return bounds_; }
  // The position and size the layout gives (the whole window for outer-sized ones).
  Rect LayoutBounds() const { return layout_.bounds; }
  // Whole window, frame included (equal to Bounds() for borderless screens).
  Rect OuterBounds() const;

  bool Visible() const { return visible_; }
  // Showing a screen activates it at once; hiding the active screen lets the
  // application re-activate the most recent visible one after the handler.
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Active() const;

  std::function<void()> OnActivate;
  std::function<void(char32_t)> OnKeyPress;
  // A screen steered by typed keys (a flight): the character each gamepad
  // button stands for on it, 0 for none. On other screens a pad moves the
  // pointer and clicks (toolkit/pad_input.h). A keyboard's top-row digit
  // keys type their digits on such a screen whatever the layout.
  std::function<char32_t(PadButton)> PadKey;
  bool SteeredByKeys() const { return static_cast<bool>(PadKey); }

  Control* FocusedControl() const { return focused_; }
  void SetFocus(Control* c);
  void FocusFirst();
  void FocusNext();

  Control* FindControl(const std::string& name);
  Timer* FindTimer(const std::string& name);
  SoundPlayer* FindPlayer(const std::string& name);
  const std::vector<SoundPlayer*>& Players() const { return players_; }

  void Paint(Canvas& canvas);
  // What must be painted again: all of the client area, or some parts of it.
  bool Dirty() const { return dirty_ || !damage_.empty(); }
  void Invalidate() { dirty_ = true; }
  void Invalidate(const Rect& part);
  // The parts of the client area to paint again, in its coordinates.
  std::vector<Rect> Damage() const;
  void ClearDirty() {
    dirty_ = false;
    damage_.clear();
  }

  // Container
  Screen& OwnerScreen() override { return *this; }
  Point ClientOrigin() const override { return {0, 0}; }
  Rect ClientRect() const override { return {0, 0, bounds_.width, bounds_.height}; }
  Color ClientColor() const override { return layout_.color; }

  // Registration by members' constructors.
  void AddTimer(Timer* t) { timers_.push_back(t); }
  void RemoveTimer(Timer* t);
  void AddPlayer(SoundPlayer* p) { players_.push_back(p); }
  void RemovePlayer(SoundPlayer* p);
  void ForgetControl(Control* c);
  std::vector<Control*> AllControls();  // depth-first, creation order

 private:
  std::string name_;
  ScreenLayout layout_;
  Rect bounds_;
  bool visible_ = false;
  bool dirty_ = true;         // all of it
  std::vector<Rect> damage_;  // else these parts
  Control* focused_ = nullptr;
  std::vector<Timer*> timers_;
  std::vector<SoundPlayer*> players_;
};

}  // namespace tk
