// A one-line text field: caret, selection by mouse and Shift, Backspace,
// Delete, arrows, Home/End, Ctrl+A/C/V/X, and text wider than the box scrolls.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/control.h"

namespace tk {

struct EditSettings {
  std::optional<Font> font;
  Color color = Color::Window();
  bool readOnly = false;
  bool fitHeightToFont = false;  // height of one text line, set at creation
};

class Edit : public Control {
 public:
  Edit(Container& parent, std::string name, Rect bounds, EditSettings s = {});

  std::string Text() const;
  void SetText(const std::string& utf8);
  bool ReadOnly() const { return settings_.readOnly; }
  // Characters the box can hold; others are refused as typed.
  std::function<bool(char32_t)> Accepts;

  int CaretPosition() const { return static_cast<int>(caret_); }
  std::string SelectedText() const;

  bool Windowed() const override { return true; }
  bool CanFocus() const override { return true; }
  void MouseDown(Point p, bool shift) override;
  void MouseDrag(Point p) override;
  void TypeChar(char32_t c) override;
  void KeyDown(Key k, bool shift, bool ctrl) override;
  void Paint(Canvas& canvas, const Rect& r) override;
  std::string Describe() const override;

 private:
  bool HasSelection() const { return anchor_ != caret_; }
  void DeleteSelection();
  void Insert(std::u32string_view text);
  void MoveCaret(std::size_t to, bool extend);
  std::size_t PositionAt(int x);
  int TextX(std::size_t pos);
  void ScrollToCaret();
  bool Allowed(char32_t c) const;

  EditSettings settings_;
  Font font_;
  std::u32string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  int scroll_ = 0;  // pixels of text hidden at the left
};

}  // namespace tk
