// Where the player's typing goes, as a page asks it to know when a touch
// screen needs its keyboard and where the box lies: the focused box of the
// active screen, on the desktop, only while typing can reach it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_name.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit_app.h"

namespace {

using testing_support::ToolkitApp;

std::string Text(const std::optional<tk::Rect>& r) {
  if (!r) return "none";
  return std::to_string(r->left) + "," + std::to_string(r->top) + " " + std::to_string(r->width) + "x" +
         std::to_string(r->height);
}

tk::EditSettings ReadOnly() {
  tk::EditSettings s;
  s.readOnly = true;
  return s;
}

// A name box first in tab order, a read-only box, a button; the screen's
// client area at 200, 112 on the desktop.
class NameScreen : public tk::Screen {
 public:
  NameScreen() : tk::Screen("bomba", {"bomba", {200, 112, 632, 449}}) {}
  tk::Edit Name{*this, "Edit1", {424, 384, 129, 21}};
  tk::Edit Shown{*this, "Edit2", {8, 152, 177, 21}, ReadOnly()};
  tk::Button Save{*this, "Button1", {456, 408, 75, 25}, "GUARDAR"};
};

struct Case {
  const char* what;
  void (*change)(ToolkitApp&, NameScreen&);
  const char* place;
};

const Case kCases[] = {
    {"the focused name box, on the desktop", [](ToolkitApp&, NameScreen&) {}, "624,496 129x21"},
    {"a box moved is followed", [](ToolkitApp&, NameScreen& s) { s.Name.SetLeft(20); }, "220,496 129x21"},
    {"a box partly outside the screen: its part on screen",
     [](ToolkitApp&, NameScreen& s) { s.Name.SetTop(440); }, "624,552 129x9"},
    {"the focus on the button", [](ToolkitApp& h, NameScreen&) { h.app().PressKey(tk::Key::Tab); }, "none"},
    {"a read-only box focused", [](ToolkitApp&, NameScreen& s) { s.SetFocus(&s.Shown); }, "none"},
    {"the box disabled", [](ToolkitApp&, NameScreen& s) { s.Name.SetEnabled(false); }, "none"},
    {"a notice open over it", [](ToolkitApp& h, NameScreen&) { h.app().ShowNotice("Hola"); }, "none"},
    {"the screen hidden", [](ToolkitApp&, NameScreen& s) { s.Hide(); }, "none"},
};

class ToolkitTypingPlace : public ::testing::TestWithParam<Case> {};

TEST_P(ToolkitTypingPlace, IsTheFocusedBoxThatTakesText) {
  ToolkitApp h;
  NameScreen s;
  s.Show();  // the name box takes the focus
  GetParam().change(h, s);
  EXPECT_EQ(Text(h.app().TypingPlace()), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolkitTypingPlace, ::testing::ValuesIn(kCases), testing_support::NamedByWhat{});

TEST(ToolkitTypingPlaceNone, BeforeAnyScreenIsShown) {
  ToolkitApp h;
  NameScreen s;
  EXPECT_EQ(Text(h.app().TypingPlace()), "none");
}

}  // namespace
