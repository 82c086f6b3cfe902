// A multi-line text box; the game only uses it read-only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

struct MemoSettings {
  std::optional<Font> font;
  Color color = Color::Window();
  bool readOnly = true;
};

class Memo : public Control {
 public:
  Memo(Container& parent, std::string name, Rect bounds, std::vector<std::string> lines, MemoSettings s = {});

  const std::vector<std::string>& Lines() const { return lines_; }
  std::string Text() const;  // lines joined, each ending with CR LF
  bool Windowed() const override { return true; }
  bool CanFocus() const override { return true; }
  void Paint(Canvas& canvas, const Rect& r) override;
  std::string Describe() const override;

 private:
  std::vector<std::string> lines_;
  MemoSettings settings_;
  Font font_;
};

}  // namespace tk
