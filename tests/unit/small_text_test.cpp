// Small captions read as words: in the screens' 11-pixel font every blank
// between two words shows as a clear gap of background, and no gap inside a
// word is as wide, so "INTRODUCE TU NOMBRE" never reads "INTRODUCETU NOMBRE".
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game_in_folder.h"
#include "missions/lines_briefing.h"
#include "missions/mission_selection.h"
#include "painted_screen.h"
#include "records/award_screen.h"
#include "shell/screens.h"
#include "toolkit/text_layout.h"

namespace {

using testing_support::PaintedScreen;

// A column is blank where no pixel of it stands out from the background as
// ink would (faint anti-aliased fringes do not count as ink to the eye).
bool Inked(tk::Color c, tk::Color background) {
  auto luma = [](tk::Color x) { return (x.r * 299 + x.g * 587 + x.b * 114) / 1000; };
  return std::abs(luma(c) - luma(background)) > 96;
}

// The widths of the blank gaps between the first and the last inked column.
std::vector<int> BlankGaps(const PaintedScreen& p, const tk::Rect& r, tk::Color background) {
  std::vector<bool> inked;
  for (int x = r.left; x < r.left + r.width; ++x) {
    bool any = false;
    for (int y = r.top; y < r.top + r.height && !any; ++y) any = Inked(p.At(x, y), background);
    inked.push_back(any);
  }
  std::vector<int> gaps;
  int run = -1;  // -1 before the first ink
  for (bool i : inked) {
    if (i) {
      if (run > 0) gaps.push_back(run);
      run = 0;
    } else if (run >= 0) {
      ++run;
    }
  }
  return gaps;
}

// Blanks between words: each run of spaces counts once.
int WordGaps(const std::string& caption) {
  int gaps = 0;
  for (std::size_t i = 1; i < caption.size(); ++i)
    if (caption[i] == ' ' && caption[i - 1] != ' ') ++gaps;
  return gaps;
}

struct SmallCaption {
  const char* name;
  std::function<tk::Screen&()> screen;
  std::function<tk::Label&()> label;
};

const SmallCaption kCaptions[] = {
    {"AwardName", []() -> tk::Screen& { return *tarnu::bomba; }, []() -> tk::Label& { return tarnu::bomba->Label1; }},
    {"MissionLines1", []() -> tk::Screen& { return *tarnu::mision; },
     []() -> tk::Label& { return tarnu::mision->Label7; }},
    {"MissionCanyon2", []() -> tk::Screen& { return *tarnu::mision; },
     []() -> tk::Label& { return tarnu::mision->Label11; }},
    {"LinesHint3", []() -> tk::Screen& { return *tarnu::misionlineas; },
     []() -> tk::Label& { return tarnu::misionlineas->Label10; }},
};

void PrintTo(const SmallCaption& c, std::ostream* os) { *os << c.name; }

class SmallText : public ::testing::TestWithParam<SmallCaption>, public testing_support::GameInFolder {};

TEST_P(SmallText, EveryBlankBetweenWordsShowsAndNoneInsideAWord) {
  tk::Screen& screen = GetParam().screen();
  tk::Label& label = GetParam().label();
  const PaintedScreen painted(screen, headless.backend());
  const tk::Rect r = label.ScreenBounds();
  // The panel's face or the screen's white, from the label's top-left pixel.
  const tk::Color background = painted.At(r.left, r.top);
  const std::vector<int> gaps = BlankGaps(painted, r, background);
  int wide = 0;
  for (int g : gaps) wide += g >= 3 ? 1 : 0;
  EXPECT_EQ(wide, WordGaps(label.Caption())) << "\"" << label.Caption() << "\": gaps of three or more blank columns";
}

INSTANTIATE_TEST_SUITE_P(Captions, SmallText, ::testing::ValuesIn(kCaptions),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
