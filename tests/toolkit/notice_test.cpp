// Notices: they do not block the handler that opens them, timers go on
// beneath them, they stack, OK runs the rest of the handler, and while one
// is open only the topmost box takes input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mouse_helpers.h"
#include "screen_test.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

namespace {

using Log = std::vector<std::string>;
using testing_support::Click;
using testing_support::DoubleClick;
using testing_support::ScreenTest;
using testing_support::ToolkitApp;

class NoticeScreen : public tk::Screen {
 public:
  explicit NoticeScreen(Log& log) : tk::Screen("NoticeScreen", {"NoticeScreen", {0, 0, 200, 100}}), log_(log) {
    OnActivate = [this] { log_.push_back("activate"); };
    OnKeyPress = [this](char32_t c) { log_.push_back("key " + std::string(1, static_cast<char>(c))); };
    Shape1.OnClick = [this] { log_.push_back("click"); };
    Shape1.OnDblClick = [this] { log_.push_back("dblclick"); };
    Timer1.OnTimer = [this] { log_.push_back("tick@" + std::to_string(tk::App().Now())); };
  }
  tk::Shape Shape1{*this, "Shape1", {10, 10, 50, 50}};
  tk::Timer Timer1{*this, "Timer1", {500, false}};

 private:
  Log& log_;
};

class ToolkitNotice : public ScreenTest<NoticeScreen> {};

TEST_F(ToolkitNotice, DoesNotBlockAndOkRunsTheRestOfTheHandler) {
  s.Show();
  s.Shape1.OnClick = [&] {
    log.push_back("before");
    h.app().ShowNotice("Hola", [&] { log.push_back("rest"); });
    log.push_back("returned");
  };
  log.clear();
  Click(s.Shape1);
  EXPECT_EQ(log, (Log{"before", "returned"}));
  ASSERT_EQ(h.app().Boxes().size(), 1u);
  EXPECT_EQ(h.app().Boxes()[0].title, "Tarnu");
  EXPECT_EQ(h.app().Boxes()[0].text, "Hola");
  h.app().PressOk();
  EXPECT_EQ(log, (Log{"before", "returned", "rest"}));
  EXPECT_FALSE(h.app().BoxOpen());
  EXPECT_EQ(h.trace, (Log{"0 show NoticeScreen", "0 activate NoticeScreen", "0 notice \"Hola\"", "0 ok"}));
}

TEST_F(ToolkitNotice, TimersGoOnBeneathANotice) {
  s.Timer1.SetEnabled(true);
  h.app().ShowNotice("Espera");
  h.Wait(1000);
  EXPECT_EQ(log, (Log{"tick@500", "tick@1000"}));
  EXPECT_TRUE(h.app().BoxOpen());
}

TEST_F(ToolkitNotice, NoticesStackAndOkClosesTheTopmostFirst) {
  int opened = 0;
  s.Timer1.OnTimer = [&] {
    const std::string name = "N" + std::to_string(++opened);
    h.app().ShowNotice(name, [this, name] { log.push_back("rest of " + name); });
  };
  s.Timer1.SetEnabled(true);
  h.Wait(1000);
  ASSERT_EQ(h.app().Boxes().size(), 2u);
  EXPECT_EQ(h.app().Boxes().back().text, "N2");
  h.app().PressOk();
  EXPECT_EQ(log, (Log{"rest of N2"}));
  h.app().PressOk();
  EXPECT_EQ(log, (Log{"rest of N2", "rest of N1"}));
  EXPECT_EQ(h.trace, (Log{"500 notice \"N1\"", "1000 notice \"N2\"", "1000 ok", "1000 ok"}));
}

TEST(ToolkitBox, TheRestOfAHandlerMayOpenTheNextNotice) {
  ToolkitApp h;
  Log log;
  h.app().ShowNotice("uno", [&] {
    log.push_back("after uno");
    h.app().ShowNotice("dos", [&] { log.push_back("after dos"); });
  });
  h.app().PressOk();
  ASSERT_EQ(h.app().Boxes().size(), 1u);
  EXPECT_EQ(h.app().Boxes()[0].text, "dos");
  h.app().PressOk();
  EXPECT_EQ(log, (Log{"after uno", "after dos"}));
}

TEST(ToolkitBox, EnterSpaceAndEscapePressOkOtherKeysDoNothing) {
  const struct {
    tk::Key key;
    bool pressesOk;
  } cases[] = {{tk::Key::Enter, true}, {tk::Key::Space, true}, {tk::Key::Escape, true},
               {tk::Key::Tab, false},  {tk::Key::A, false},     {tk::Key::Left, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    ToolkitApp h;
    bool rest = false;
    h.app().ShowNotice("Hola", [&] { rest = true; });
    h.app().PressKey(c.key);
    EXPECT_EQ(rest, c.pressesOk);
    EXPECT_EQ(h.app().BoxOpen(), !c.pressesOk);
  }
}

TEST_F(ToolkitNotice, WhileABoxIsOpenTheScreensTakeNoInput) {
  s.Show();
  log.clear();
  h.app().ShowNotice("Hola");
  Click(s.Shape1);
  DoubleClick(s.Shape1);
  h.app().TypeChar(U'x');
  h.app().PressKey(tk::Key::Tab);
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(h.app().BoxOpen()) << "a typed character does not press OK";
  h.app().PressOk();
  Click(s.Shape1);
  EXPECT_EQ(log, (Log{"click"}));
}

TEST_F(ToolkitNotice, ClosingABoxActivatesNothing) {
  s.Show();
  h.app().ShowNotice("Hola");
  h.app().PressOk();
  EXPECT_EQ(log, (Log{"activate"}));
  EXPECT_EQ(h.trace, (Log{"0 show NoticeScreen", "0 activate NoticeScreen", "0 notice \"Hola\"", "0 ok"}));
}

TEST(ToolkitBox, OkWithNoBoxOpenDoesNothing) {
  ToolkitApp h;
  h.app().PressOk();
  EXPECT_EQ(h.trace, Log{});
}

// The trace is one line per event: the text is quoted as the replay output
// writes it, whatever characters the notice holds.
TEST(ToolkitBox, TheTraceQuotesTheText) {
  ToolkitApp h;
  h.app().ShowNotice("Puntos:\r\n\"120\" en C:\\");
  h.app().ShowError("No \"va\"");
  EXPECT_EQ(h.trace, (Log{"0 notice \"Puntos:\\r\\n\\\"120\\\" en C:\\\\\"", "0 error \"No \\\"va\\\".\""}));
  EXPECT_EQ(h.app().Boxes()[0].text, "Puntos:\r\n\"120\" en C:\\") << "the box shows the text itself";
}

// The boxes open over the game's screens, wherever the desktop is: the first
// centred on the main window, each one over others a step down and right,
// and never beyond the main window's edges, however many pile up.
TEST(ToolkitBox, BoxesOpenOverTheGameAndStayInsideIt) {
  ToolkitApp h;
  h.app().desktop = {3840, 2160};
  tk::Screen main("Main", {"Main", {200, 112, 632, 449}});
  const tk::Rect area = main.Bounds();
  // The pile of score notices of a long flight, then boxes of other sizes.
  constexpr std::size_t kScores = 30;
  for (std::size_t i = 0; i < kScores; ++i) h.app().ShowNotice("Tienes  120   puntos");
  h.app().ShowNotice("Debes hacerlo a mucha más velocidad");
  h.app().ShowError("Cannot open file bmp/fondo.bmp");
  for (int i = 0; i < 8; ++i) h.app().ShowNotice(std::string(static_cast<std::size_t>(i * 10 + 1), 'x'));
  const auto& boxes = h.app().Boxes();
  const tk::Rect first = boxes[0].bounds;
  EXPECT_NEAR(first.left + first.width / 2, area.left + area.width / 2, 1);
  EXPECT_NEAR(first.top + first.height / 2, area.top + area.height / 2, 1);
  int restarts = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(i);
    const tk::Rect b = boxes[i].bounds;
    EXPECT_GE(b.left, area.left);
    EXPECT_GE(b.top, area.top);
    EXPECT_LE(b.Right(), area.Right());
    EXPECT_LE(b.Bottom(), area.Bottom());
    if (i == 0 || i >= kScores) continue;
    // Where the box would stand centred, and how far it was moved from there.
    const int dx = b.left - (area.left + (area.width - b.width) / 2);
    const int dy = b.top - (area.top + (area.height - b.height) / 2);
    EXPECT_EQ(dx, dy) << "moved diagonally";
    const tk::Rect below = boxes[i - 1].bounds;
    const int belowDx = below.left - (area.left + (area.width - below.width) / 2);
    if (dx == 0) {
      ++restarts;
    } else {
      EXPECT_EQ(dx, belowDx + 16) << "a small step from the box beneath";
    }
  }
  EXPECT_GT(restarts, 0) << "thirty boxes cannot all step away from the centre";
}

// Before any screen exists the boxes open in the middle of the desktop.
TEST(ToolkitBox, WithoutScreensABoxOpensInTheMiddleOfTheDesktop) {
  ToolkitApp h;
  h.app().desktop = {1000, 800};
  h.app().ShowNotice("Hola");
  const tk::Rect b = h.app().Boxes()[0].bounds;
  EXPECT_NEAR(b.left + b.width / 2, 500, 1);
  EXPECT_NEAR(b.top + b.height / 2, 400, 1);
}

}  // namespace
