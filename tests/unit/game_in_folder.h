// The whole game, headless on the virtual clock, in a scratch working
// folder of its own (the assets linked in), driven as a player drives it.
#pragma once

#include <algorithm>
#include <string>

#include "headless_app.h"
#include "scratch_folder.h"
#include "shell/game.h"
#include "toolkit/control.h"
#include "toolkit/screen.h"

namespace testing_support {

class GameInFolder {
 public:
  tk::Application& app() { return headless.app(); }
  void Wait(std::int64_t ms) { headless.Wait(ms); }

  // A press and release at the control's centre.
  void Click(tk::Control& c) {
    const tk::Rect r = c.ScreenBounds();
    const tk::Point p{r.left + r.width / 2, r.top + r.height / 2};
    app().PressMouse(c.OwnerScreen(), p, 1);
    app().ReleaseMouse(c.OwnerScreen(), p);
  }
  void Type(std::u32string_view text) {
    for (char32_t c : text) app().TypeChar(c);
  }
  // Whether the trace holds this line (without its time).
  bool Traced(const std::string& what) const {
    return std::any_of(headless.trace.begin(), headless.trace.end(), [&](const std::string& line) {
      return line.size() >= what.size() && line.compare(line.size() - what.size(), what.size(), what) == 0 &&
             line.find(' ') == line.size() - what.size() - 1;
    });
  }
  std::string Record() const { return ReadBytes(folder / "RECORD.TXT"); }

  ScratchFolder folder{ScratchFolder::Enter::WithAssets};
  HeadlessApp headless;
  tarnu::Game game;
};

}  // namespace testing_support
