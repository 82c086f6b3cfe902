// The one-line edit box as a player uses it: typing, the caret keys,
// selection by Shift and by mouse, the clipboard keys, a text longer than
// the box, and the filter of accepted characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "toolkit/null_backend.h"
#include "toolkit_app.h"
#include "toolkit/edit.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace {

using testing_support::ToolkitApp;
using tk::Key;

// Drives two edit boxes through the application, as keyboard, mouse and clipboard input would.
// Typing owns the application and the screen, shows it so that Edit1 has the focus, and sends
// characters and keys to whichever box is focused. The tests then compare text, caret, selection
// and clipboard, and the table-driven ones build a new Typing for each row so that no state
// carries over.
class EditScreen : public tk::Screen {
 public:
  EditScreen() : tk::Screen("Nombre", {"Nombre", {0, 0, 300, 100}}) {}
  tk::Edit Edit1{*this, "Edit1", {10, 10, 200, 21}};
  // Its 60 pixels leave a text area of 54, narrow enough for the scrolling test.
  tk::Edit Narrow{*this, "Narrow", {10, 50, 60, 21}};
};

// h is declared before s, so the application exists before the screen is built and outlives it.
// Both are ready when the constructor's body calls Show.
struct Typing {
  Typing() {
    s.Show();  // the first box takes the focus
  }
  // Each char32_t is one typed character, so an accented letter counts once although it takes two
  // bytes in the text.
  void Type(const std::u32string& text) {
    for (char32_t c : text) h.app().TypeChar(c);
  }
  // The flags are Shift, then Ctrl: Press(Key::A, false, true) is Ctrl+A.
  void Press(Key k, bool shift = false, bool ctrl = false) { h.app().PressKey(k, shift, ctrl); }
  // Reads Edit1 even when Narrow has the focus.
  std::string Text() const { return s.Edit1.Text(); }
  ToolkitApp h;
  EditScreen s;
};

TEST(ToolkitEdit, TypedCharactersGoInAtTheCaret) {
  Typing t;
  t.Type(U"piloto");
  EXPECT_EQ(t.Text(), "piloto");
  EXPECT_EQ(t.s.Edit1.CaretPosition(), 6);
  t.Press(Key::Home);
  t.Type(U"¡");
  t.Press(Key::End);
  t.Type(U"!");
  EXPECT_EQ(t.Text(), "¡piloto!");
}

// Every row starts from "abcd" with the caret at 4, applies its keys, and checks both the text and
// the caret.
TEST(ToolkitEdit, CaretKeysAndDeletion) {
  const struct {
    const char* what;
    void (*keys)(Typing&);
    const char* text;
    int caret;
  } cases[] = {
      {"Backspace deletes before the caret", [](Typing& t) { t.Press(Key::Backspace); }, "abc", 3},
      {"Backspace at the start does nothing",
       [](Typing& t) {
         t.Press(Key::Home);
         t.Press(Key::Backspace);
       },
       "abcd", 0},
      {"Delete deletes after the caret",
       [](Typing& t) {
         t.Press(Key::Home);
         t.Press(Key::Delete);
       },
       "bcd", 0},
      {"Delete at the end does nothing", [](Typing& t) { t.Press(Key::Delete); }, "abcd", 4},
      {"Left moves back one",
       [](Typing& t) {
         // The caret goes from 4 to 2, so X lands between b and c and leaves the caret at 3.
         t.Press(Key::Left);
         t.Press(Key::Left);
         t.Type(U"X");
       },
       "abXcd", 3},
      {"Left stops at the start",
       [](Typing& t) {
         // Six presses exceed the four characters, so the last two must have no effect.
         for (int i = 0; i < 6; ++i) t.Press(Key::Left);
       },
       "abcd", 0},
      {"Right stops at the end", [](Typing& t) { t.Press(Key::Right); }, "abcd", 4},
      {"Home then Right", [](Typing& t) {
         t.Press(Key::Home);
         t.Press(Key::Right);
         t.Press(Key::Delete);
       },
       "acd", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Typing t;
    t.Type(U"abcd");
    c.keys(t);
    EXPECT_EQ(t.Text(), c.text);
    EXPECT_EQ(t.s.Edit1.CaretPosition(), c.caret);
  }
}

// Rows start from "abcdef" with the caret at 6. Typing Z afterwards shows where the selection
// really lay, or where the caret stands if nothing is selected.
TEST(ToolkitEdit, ShiftSelects) {
  const struct {
    const char* what;
    void (*keys)(Typing&);
    const char* selected;
    const char* afterTypingZ;
  } cases[] = {
      {"Shift+Left twice",
       [](Typing& t) {
         t.Press(Key::Left, true);
         t.Press(Key::Left, true);
       },
       "ef", "abcdZ"},
      {"Shift+Home", [](Typing& t) { t.Press(Key::Home, true); }, "abcdef", "Z"},
      {"Home then Shift+End", [](Typing& t) {
         // Home and Right put the caret at 1, so the selection starts at b and the a survives the
         // typing.
         t.Press(Key::Home);
         t.Press(Key::Right);
         t.Press(Key::End, true);
       },
       "bcdef", "aZ"},
      {"Shift+Right after Home", [](Typing& t) {
         t.Press(Key::Home);
         t.Press(Key::Right, true);
       },
       "a", "Zbcdef"},
      {"Left without Shift ends the selection at its left end", [](Typing& t) {
         // Shift+Left twice selects 4 to 6 with the caret at 4. The plain Left only collapses the
         // selection to 4; had it also moved, Z would come out before the d.
         t.Press(Key::Left, true);
         t.Press(Key::Left, true);
         t.Press(Key::Left);
       },
       "", "abcdZef"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Typing t;
    t.Type(U"abcdef");
    c.keys(t);
    // Must be read before Z is typed, since typing replaces the selection.
    EXPECT_EQ(t.s.Edit1.SelectedText(), c.selected);
    t.Type(U"Z");
    EXPECT_EQ(t.Text(), c.afterTypingZ) << "typing replaces the selection";
  }
}

TEST(ToolkitEdit, BackspaceAndDeleteRemoveTheSelection) {
  for (Key k : {Key::Backspace, Key::Delete}) {
    Typing t;
    t.Type(U"abcdef");
    // Left puts the caret at 5, and the two Shift+Left select "de", 3 to 5. Removing it leaves
    // "abcf" with the caret at 3; a key that ignored the selection would delete only one letter.
    t.Press(Key::Left);
    t.Press(Key::Left, true);
    t.Press(Key::Left, true);
    t.Press(k);
    EXPECT_EQ(t.Text(), "abcf");
    EXPECT_EQ(t.s.Edit1.CaretPosition(), 3);
  }
}

TEST(ToolkitEdit, ClipboardKeys) {
  Typing t;
  t.Type(U"águila");
  t.Press(Key::A, false, true);
  EXPECT_EQ(t.s.Edit1.SelectedText(), "águila");
  t.Press(Key::C, false, true);
  EXPECT_EQ(t.h.app().clipboard, "águila");
  EXPECT_EQ(t.Text(), "águila") << "copy leaves the text";
  // Selects just the accented first letter, which must be cut as a whole character and not as a
  // single byte.
  t.Press(Key::Home);
  t.Press(Key::Right, true);
  t.Press(Key::X, false, true);
  EXPECT_EQ(t.h.app().clipboard, "á");
  EXPECT_EQ(t.Text(), "guila");
  t.Press(Key::End);
  t.Press(Key::V, false, true);
  EXPECT_EQ(t.Text(), "guilaá");
  // Set directly, as if copied elsewhere. The caret stands after the last paste, so only "roja" is
  // appended.
  t.h.app().clipboard = "roja\r\nsegunda línea";
  t.Press(Key::V, false, true);
  EXPECT_EQ(t.Text(), "guilaároja") << "a pasted text stops at its first line break";
}

TEST(ToolkitEdit, ControlCharactersAreNotTyped) {
  Typing t;
  // The literal is split before the last b because a hex escape takes in every hex digit that
  // follows, and \x1bb would be one character. The typed \b must not act as Backspace either, or
  // the a would be gone.
  t.Type(U"a\b\r\n\t\x7f\x1b" U"b");
  EXPECT_EQ(t.Text(), "ab");
}

TEST(ToolkitEdit, AcceptsFiltersTypedAndPastedCharacters) {
  Typing t;
  t.s.Edit1.Accepts = [](char32_t c) { return c >= U'0' && c <= U'9'; };
  t.Type(U"a1b2");
  EXPECT_EQ(t.Text(), "12");
  // The filter works character by character: x is dropped while 3 and 4 still go in.
  t.h.app().clipboard = "3x4";
  t.Press(Key::V, false, true);
  EXPECT_EQ(t.Text(), "1234");
}

// A box holds at most 32 767 characters. What is typed beyond that is
// refused; a paste keeps what fits; typing or pasting over a selection has
// the room the selection frees.
TEST(ToolkitEdit, AFullBoxRefusesWhatGoesBeyondItsLimit) {
  // The lambdas below can use this constant without capturing it. A capture would stop them
  // converting to the function pointers in the table.
  const std::size_t limit = tk::kEditMaxLength;
  const struct {
    const char* what;
    std::size_t before;  // characters in the box first, the caret at the end
    void (*input)(Typing&);
    std::size_t after;
    const char* tail;  // how the text ends afterwards
  } cases[] = {
      {"one typed character fills the box", limit - 1, [](Typing& t) { t.Type(U"b"); }, limit, "ab"},
      {"one character over is refused", limit, [](Typing& t) { t.Type(U"b"); }, limit, "aa"},
      {"a paste longer than the limit keeps its start", 0,
       [](Typing& t) {
         // Three characters over the limit; a tail of "pp" shows that q, r and s were dropped.
         t.h.app().clipboard = std::string(limit, 'p') + "qrs";
         t.Press(Key::V, false, true);
       },
       limit, "pp"},
      {"a paste into a box nearly full keeps what fits", limit - 2,
       [](Typing& t) {
         // Two places are free, so x and y fit and z is lost.
         t.h.app().clipboard = "xyz";
         t.Press(Key::V, false, true);
       },
       limit, "xy"},
      {"a paste into a full box is refused", limit,
       [](Typing& t) {
         t.h.app().clipboard = "xyz";
         t.Press(Key::V, false, true);
       },
       limit, "aa"},
      {"typing over a selection in a full box replaces it", limit,
       [](Typing& t) {
         // Selecting two characters frees two places: b replaces the selection, c fills the box
         // again and d is refused.
         t.Press(Key::Left, true);
         t.Press(Key::Left, true);
         t.Type(U"bcd");
       },
       limit, "bc"},
      {"a paste over a selection in a full box takes its room", limit,
       [](Typing& t) {
         t.Press(Key::Left, true);
         t.Press(Key::Left, true);
         t.h.app().clipboard = "xyz";
         t.Press(Key::V, false, true);
       },
       limit, "xy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Typing t;
    // Fills the box with one paste, which also leaves the caret at the end. For a row with 0 the
    // clipboard is empty and so is the box.
    t.h.app().clipboard = std::string(c.before, 'a');
    t.Press(Key::V, false, true);
    ASSERT_EQ(t.Text().size(), c.before);
    c.input(t);
    const std::string text = t.Text();
    EXPECT_EQ(text.size(), c.after);
    // On failure only the last 8 characters are printed, not the whole text; the min keeps the
    // offset from going below zero on shorter texts.
    EXPECT_TRUE(text.ends_with(c.tail)) << text.substr(text.size() - std::min<std::size_t>(text.size(), 8));
    EXPECT_EQ(t.s.Edit1.CaretPosition(), static_cast<int>(text.size()));
  }
}

// The program may show a longer text (a record read from a file): it is
// kept whole and can be shortened, but not lengthened, by typing.
TEST(ToolkitEdit, TextSetByTheProgramIsNotHeldToTheLimit) {
  Typing t;
  t.s.Edit1.SetText(std::string(tk::kEditMaxLength + 10, 'a'));
  EXPECT_EQ(t.Text().size(), tk::kEditMaxLength + 10);
  // SetText leaves the caret at the start, where Backspace would have nothing to delete.
  t.Press(Key::End);
  t.Type(U"b");
  EXPECT_EQ(t.Text().size(), tk::kEditMaxLength + 10);
  // Still 9 over the limit afterwards, so shortening works while the text is too long.
  t.Press(Key::Backspace);
  EXPECT_EQ(t.Text().size(), tk::kEditMaxLength + 9);
}

TEST(ToolkitEdit, SettingTheTextPutsTheCaretAtTheStart) {
  Typing t;
  t.Type(U"abc");
  t.s.Edit1.SetText("xyz");
  EXPECT_EQ(t.s.Edit1.CaretPosition(), 0);
  t.Type(U"1");
  EXPECT_EQ(t.Text(), "1xyz");
}

// The text area lies 3 pixels inside the box, so left + 3 is its first column and Right() - 4 its
// last.
TEST(ToolkitEdit, TheMouseSetsTheCaretAndDragsASelection) {
  Typing t;
  t.Type(U"hola mundo");
  tk::Application& app = t.h.app();
  const tk::Rect r = t.s.Edit1.ScreenBounds();
  const int mid = r.top + r.height / 2;
  app.PressMouse(t.s, {r.left + 3, mid}, 1);
  EXPECT_EQ(t.s.Edit1.CaretPosition(), 0);
  app.DragMouse(t.s, {r.Right() - 4, mid});
  app.ReleaseMouse(t.s, {r.Right() - 4, mid});
  EXPECT_EQ(t.s.Edit1.SelectedText(), "hola mundo");
  // Besides dropping the selection, this click puts the caret at 0, the point from which the later
  // Shift+click extends.
  app.PressMouse(t.s, {r.left + 3, mid}, 1);
  app.ReleaseMouse(t.s, {r.left + 3, mid});
  EXPECT_EQ(t.s.Edit1.SelectedText(), "") << "a plain click drops the selection";
  app.PressMouse(t.s, {r.Right() - 4, mid}, 1, true);
  app.ReleaseMouse(t.s, {r.Right() - 4, mid});
  EXPECT_EQ(t.s.Edit1.SelectedText(), "hola mundo") << "Shift+click extends it";
}

// A text wider than the box scrolls so that the caret stays in view: after
// typing, a click at the box's left edge lands far into the text, and the
// box draws the end of the text, only as much as it shows; after Home, a
// click at its right edge lands near the start. A full box behaves as a
// short one.
TEST(ToolkitEdit, ALongTextScrollsWithTheCaret) {
  // The short length already overflows the box; the second repeats the same checks at the limit.
  for (const int length : {40, static_cast<int>(tk::kEditMaxLength)}) {
    SCOPED_TRACE(length);
    Typing t;
    tk::Application& app = t.h.app();
    // Moves the focus from Edit1 to Narrow, so the paste and the keys that follow go there.
    app.PressKey(Key::Tab);
    ASSERT_EQ(t.s.FocusedControl(), &t.s.Narrow);
    app.clipboard = std::string(static_cast<std::size_t>(length), 'W');
    t.Press(Key::V, false, true);
    const tk::Rect r = t.s.Narrow.ScreenBounds();
    const tk::Point rightEdge{r.Right() - 4, r.top + r.height / 2};
    const tk::Point leftEdge{r.left + 3, r.top + r.height / 2};
    {
      tk::RecordingCanvas canvas({t.s.Bounds().width, t.s.Bounds().height});
      t.s.Paint(canvas);
      // The letters, as "text X,Y "WWW…" #000000", from the one partly in view at the left.
      int x = 0, letters = 0;
      for (const std::string& op : canvas.drawn)
        if (op.starts_with("text ") && op.find("\"W") != std::string::npos) {
          // Skips the five characters of "text "; stoi stops at the comma, which leaves X.
          x = std::stoi(op.substr(5));
          letters = static_cast<int>(std::count(op.begin(), op.end(), 'W'));
        }
      const int inner = r.width - 6;  // the box's text area
      // Together with the next check, this places the first drawn letter across the left edge of
      // the text area: it may be partly cut off, but not wholly hidden.
      EXPECT_LE(x, r.left + 3);
      EXPECT_GT(x, r.left + 3 - tk::NullBackend::kCharWidth);
      // The caret after the last letter stands in the area's last column.
      EXPECT_GE(x + letters * tk::NullBackend::kCharWidth, r.left + 3 + inner - 1) << "letters up to the right edge";
      // The extra 3 leaves room for rounding and for letters only partly in view; drawing the
      // whole text would far exceed it.
      EXPECT_LE(letters, inner / tk::NullBackend::kCharWidth + 3) << "only the letters in view are drawn";
    }
    app.PressMouse(t.s, leftEdge, 1);
    app.ReleaseMouse(t.s, leftEdge);
    // For 40 letters the caret must land beyond 30, which is possible only if the view has
    // scrolled.
    EXPECT_GT(t.s.Narrow.CaretPosition(), length - 10) << "the start of the text has scrolled out of view";
    app.PressKey(Key::Home);
    app.PressMouse(t.s, rightEdge, 1);
    app.ReleaseMouse(t.s, rightEdge);
    EXPECT_LT(t.s.Narrow.CaretPosition(), 10) << "back at the start";
    // Home left the caret at 0, so a higher value proves that the click moved it.
    EXPECT_GT(t.s.Narrow.CaretPosition(), 0);
  }
}

TEST(ToolkitEdit, AReadOnlyBoxCanBeSelectedAndCopiedButNotChanged) {
  ToolkitApp h;
  struct ReadOnly : tk::Screen {
    ReadOnly() : tk::Screen("Lectura", {"Lectura", {0, 0, 300, 100}}) {}
    tk::Edit Edit1{*this, "Edit1", {10, 10, 200, 21}, {std::nullopt, tk::Color::Window(), true, false}};
  } s;
  // The program can still set the text of a read-only box. It leaves the caret at the start, so
  // the Delete below has a character it could remove.
  s.Edit1.SetText("fijo");
  s.Show();
  h.app().TypeChar(U'x');
  h.app().PressKey(Key::Delete);
  // Gives the cut, the copy and the Backspace a selection to work on; if any change were let
  // through, the whole text would go.
  h.app().PressKey(Key::A, false, true);
  h.app().PressKey(Key::X, false, true);
  h.app().PressKey(Key::C, false, true);
  h.app().PressKey(Key::Backspace);
  EXPECT_EQ(s.Edit1.Text(), "fijo");
  EXPECT_EQ(h.app().clipboard, "fijo");
}

}  // namespace
