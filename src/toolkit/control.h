// The base of every visible control, and the container that holds them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/geometry.h"

namespace tk {

class Screen;
class Control;
enum class Key;

// Holds controls in creation order (a screen or a panel).
class Container {
 public:
  virtual ~Container() = default;
  const std::vector<Control*>& Children() const { return children_; }
  virtual Screen& OwnerScreen() = 0;
  // Client-area origin of this container in its screen's coordinates.
  virtual Point ClientOrigin() const = 0;
  virtual Rect ClientRect() const = 0;  // in screen coordinates
  virtual Color ClientColor() const = 0;  // what children with a parent colour take
  void Adopt(Control* c) { children_.push_back(c); }

  // Paints every visible child: images, shapes and labels first, then the
  // windowed controls, each group in creation order.
  void PaintChildren(Canvas& canvas, const Rect& clip);
  // The topmost visible, enabled control under p (screen coordinates).
  Control* HitTest(Point p);

 private:
  std::vector<Control*> children_;
};

class Control {
 public:
  Control(Container& parent, std::string name, Rect bounds);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Container& Parent() { return parent_; }
  Screen& OwnerScreen() { return parent_.OwnerScreen(); }

  int Left() const { return Bounds().left; }
  int Top() const { return Bounds().top; }
  int Width() const { return Bounds().width; }
  int Height() const { return Bounds().height; }
  Rect Bounds() const {
    if (sizePending_) SettleSize();
    return bounds_;
  }
  void SetLeft(int v);
  void SetTop(int v);
  void SetBounds(Rect r);
  // Bounds in the coordinates of the owning screen's client area.
  Rect ScreenBounds() const;

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Visible all the way up to the screen.
  bool Showing() const;
  // The part of it the screen shows, in the screen's client coordinates:
  // empty when hidden or wholly outside its containers; none when not yet
  // known (a label still to be measured).
  std::optional<Rect> PartOnScreen() const;

  // Edit boxes, memos, buttons and panels are windows of their own: they lie
  // above the images, shapes and labels of the same parent.
  virtual bool Windowed() const { return false; }
  virtual bool CanFocus() const { return false; }
  // Whether the player types text into it when it holds the focus (an edit
  // box that is not read-only): a touch screen then needs its keyboard.
  virtual bool TakesTypedText() const { return false; }
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int t) { tabOrder_ = t; }
  bool Focused() const;

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  // A character typed while this control has the focus; the control's own
  // editing (if any) runs after it.
  std::function<void(char32_t)> OnKeyPress;

  // Input, in control-relative coordinates, already dispatched by the
  // application; the defaults do nothing. A drag answers whether it
  // changed anything (a recording writes only those).
  virtual void MouseDown(Point, bool /*shift*/) {}
  virtual bool MouseDrag(Point) { return false; }
  virtual void MouseMove(Point) {}
  virtual void TypeChar(char32_t) {}
  virtual void KeyDown(Key, bool /*shift*/, bool /*ctrl*/) {}

  // Painting with the canvas clipped to the control; r is the control's
  // rectangle in screen coordinates.
  virtual void Paint(Canvas& canvas, const Rect& r) = 0;
  // The kind-specific part of a print line, starting with a blank.
  virtual std::string Describe() const { return {}; }

  // What the control shows has changed: its part of the screen is painted again.
  void Invalidate();

 protected:
  Backend& backend();
  // A control whose size follows its content (an auto-sized label) works it
  // out when its bounds are first needed, not when it is made: most screens
  // are made hidden at start-up and many are never shown.
  void SizeLater() { sizePending_ = true; }
  bool SizePending() const { return sizePending_; }
  virtual void FitToContent() {}

 private:
  void SettleSize() const;
  // Its screen paints `part` again (none: all of it; empty: nothing).
  void MarkChanged(const std::optional<Rect>& part);

  Container& parent_;
  std::string name_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  int tabOrder_;
  mutable bool sizePending_ = false;
};

}  // namespace tk
