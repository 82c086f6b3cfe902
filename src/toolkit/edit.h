// A one-line text field: caret, selection by mouse and Shift, Backspace,
// Delete, arrows, Home/End, Ctrl+A/C/V/X, and text wider than the box scrolls.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

// A one-line box holds at most this many characters: what is typed or
// pasted beyond it is refused, as a full box refuses input. Text set by the
// program is not held to it.
inline constexpr std::size_t kEditMaxLength = 32767;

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
  bool TakesTypedText() const override { return !settings_.readOnly; }
  void MouseDown(Point p, bool shift) override;
  bool MouseDrag(Point p) override;
  void TypeChar(char32_t c) override;
  void KeyDown(Key k, bool shift, bool ctrl) override;
  void Paint(Canvas& canvas, const Rect& r) override;
  std::string Describe() const override;

 private:
  bool HasSelection() const { return anchor_ != caret_; }
  void DeleteSelection();
  // Inserts as much of `text` as the box has room for, over the selection.
  void Insert(std::u32string_view text);
  void MoveCaret(std::size_t to, bool extend);
  std::size_t PositionAt(int x);
  std::size_t FirstPositionFrom(int x);  // the first caret position at or right of x (text pixels)
  int TextX(std::size_t pos);  // pixels from the start of the text to the position
  void ForgetRunsFrom(std::size_t pos);  // the text changed from there on
  void ScrollToCaret();
  bool Allowed(char32_t c) const;

  EditSettings settings_;
  Font font_;
  std::u32string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  int scroll_ = 0;  // pixels of text hidden at the left
  static constexpr std::size_t kRun = 64;
  std::vector<int> runEnds_;  // TextX at the end of each whole run measured so far
};

}  // namespace tk
