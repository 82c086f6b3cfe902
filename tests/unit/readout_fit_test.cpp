// The speed and altitude read-outs stay inside the instrument strip's dark
// display windows: every caption that a flight's tables can show, flown to
// through tarnu-replay, lies within its window with a margin all round. The
// windows are found in the strip picture itself: the dark green glass
// around the read-out, bounded by the window's light rim. And the windows
// are whole on the screen: the rim's foot, and a row of the panel beneath
// it, lie inside the flight screen, whose foot cuts the strip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "flight/flight_tables.h"
#include "replay_harness.h"

using testing_support::FieldOf;
using testing_support::Repeat;
using testing_support::RunReplay;

namespace {

constexpr int kMargin = 2;
// A label's box ends with a row that only the descenders' last pixels may
// reach: one row of glass beneath it is margin enough.
constexpr int kFootMargin = 1;

struct Flight {
  const char* name;
  const char* screen;          // the flight screen's name
  const char* route;           // from the start to that screen
  const char* strip;           // its instrument strip picture
  const tarnu::FlightTable& (*table)();
};

const Flight kFlights[] = {
    {"Training", "Form3", "wait 100\ndblclick Form1.Label1\nclick Form2.Image4\nclick Form2.Image6\n",
     "bmp/cuadro.bmp", tarnu::TrainingFlightTable},
    {"EnemyLines", "misionlineas1",
     "wait 100\ndblclick Form1.Label2\nclick mision.Image2\nclick mision.Image4\nclick misionlineas.Image7\n"
     "click misionlineas.Image10\n",
     "bmp/cuadro.bmp", tarnu::LinesFlightTable},
    {"Canyon", "misioncanon1",
     "wait 100\ndblclick Form1.Label2\nclick mision.Image3\nclick mision.Image4\nclick misioncanon.Image6\n"
     "click misioncanon.Image10\n",
     "bmp/cuadro2.bmp", tarnu::CanyonFlightTable},
};

struct Rect {
  int left, top, width, height;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
};

Rect RectOf(const std::string& printLine) {
  return {std::stoi(FieldOf(printLine, "left")), std::stoi(FieldOf(printLine, "top")),
          std::stoi(FieldOf(printLine, "width")), std::stoi(FieldOf(printLine, "height"))};
}

// Display glass: dark with a green cast; the rim, the well and the grey
// panel around it are lighter or grey.
bool Glass(SDL_Surface* s, int x, int y) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
  Uint8 r = 0, g = 0, b = 0;
  Uint32 pixel = 0;
  std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
              s->format->BytesPerPixel);
  SDL_GetRGB(pixel, s->format, &r, &g, &b);
  return (r * 299 + g * 587 + b * 114) / 1000 < 60 && g > r && g >= b;
}

// The glass around a point of the strip, in strip coordinates; empty when
// the point is not on glass.
Rect WindowAround(SDL_Surface* strip, int x, int y) {
  if (!Glass(strip, x, y)) return {x, y, 0, 0};
  int l = x, r = x, t = y, b = y;
  while (Glass(strip, l - 1, y)) --l;
  while (Glass(strip, r + 1, y)) ++r;
  while (Glass(strip, x, t - 1)) --t;
  while (Glass(strip, x, b + 1)) ++b;
  return {l, t, r - l + 1, b - t + 1};
}

void PrintTo(const Flight& c, std::ostream* os) { *os << c.name; }

class ReadoutFit : public ::testing::TestWithParam<Flight> {};

TEST_P(ReadoutFit, EveryCaptionOfTheTablesSitsInsideItsDisplayWindow) {
  const Flight& f = GetParam();
  const tarnu::FlightTable& table = f.table();
  const std::string speed = std::string("print ") + f.screen + ".velocidad\n";
  const std::string altitude = std::string("print ") + f.screen + ".Altura\n";
  // Every engine key, then all the way up and all the way down, a read-out
  // printed after each press.
  std::string script = std::string(f.route) + "print " + f.screen + "\nprint " + f.screen + ".Image1\n";
  for (const tarnu::EngineKey& k : table.engineKeys)
    script += std::string("key ") + static_cast<char>(k.key) + "\n" + speed;
  script += Repeat("key a\n" + altitude, 40) + Repeat("key z\n" + altitude, 70);
  const auto r = RunReplay(script);
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;

  const auto stripLines = r.Matching(std::string(f.screen) + ".Image1 left=");
  ASSERT_FALSE(stripLines.empty());
  const Rect stripAt = RectOf(stripLines.front());
  const auto screenLines = r.Matching(std::string(f.screen) + " visible=");
  ASSERT_FALSE(screenLines.empty());
  const int screenHeight = RectOf(screenLines.front()).height;
  SDL_Surface* strip = SDL_LoadBMP((r.folder + "/" + f.strip).c_str());
  ASSERT_NE(strip, nullptr) << SDL_GetError();

  std::set<std::string> shown;
  for (const char* label : {".velocidad", ".Altura"}) {
    for (const std::string& line : r.Matching(std::string(f.screen) + label + " left=")) {
      const std::string caption = FieldOf(line, "caption");
      if (!shown.insert(label + caption).second) continue;
      const Rect text = RectOf(line);
      const Rect window = WindowAround(strip, text.left + text.width / 2 - stripAt.left,
                                       text.top + text.height / 2 - stripAt.top);
      const Rect screenWindow{window.left + stripAt.left, window.top + stripAt.top, window.width, window.height};
      SCOPED_TRACE(std::string(label) + "\"" + caption + "\"");
      EXPECT_GT(window.width, 0) << "the read-out's centre is not on a display window";
      EXPECT_GE(text.left, screenWindow.left + kMargin);
      EXPECT_GE(text.top, screenWindow.top + kMargin);
      EXPECT_LE(text.right(), screenWindow.right() - kMargin) << "window ends at " << screenWindow.right();
      EXPECT_LE(text.bottom(), screenWindow.bottom() - kFootMargin) << "window ends at " << screenWindow.bottom();
      // The glass's foot row is followed by the rim's, then the panel's.
      EXPECT_LT(screenWindow.bottom() + 1, screenHeight) << "the display's foot is cut by the screen's";
    }
  }
  SDL_FreeSurface(strip);

  // The presses reached every caption the tables hold.
  for (const tarnu::EngineKey& k : table.engineKeys)
    EXPECT_TRUE(shown.count(std::string(".velocidad") + k.speedText)) << k.speedText;
  for (const auto* texts : {&table.climb, &table.dive})
    for (const tarnu::AltitudeText& t : *texts)
      EXPECT_TRUE(shown.count(std::string(".Altura") + t.text)) << t.text;
}

INSTANTIATE_TEST_SUITE_P(Flights, ReadoutFit, ::testing::ValuesIn(kFlights),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
