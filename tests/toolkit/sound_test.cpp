// The sound player: a clip that is sounding plays on, one at its end
// rewinds, or with AutoRewind off plays nothing; Enabled changes nothing;
// a player that is not open fails with "No MCI device open".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/error.h"
#include "toolkit/screen.h"
#include "toolkit/sound_player.h"
#include "toolkit_app.h"

namespace {

using Log = std::vector<std::string>;

// The click sound lasts one second.
struct ClickSoundApp : testing_support::ToolkitApp {
  ClickSoundApp() { backend().sounds["sfx/pic.wav"] = 1000; }
  void WaitUntil(std::int64_t t) { app().RunTimersUntil(t); }
};

class SoundScreen : public tk::Screen {
 public:
  SoundScreen() : tk::Screen("Sonido", {"Sonido", {0, 0, 100, 100}}) {}
  tk::SoundPlayer MediaPlayer1{*this, "MediaPlayer1", "sfx\\pic.wav"};
};

class ToolkitSound : public ::testing::Test {
 protected:
  ClickSoundApp a;
  SoundScreen s;
};

TEST_F(ToolkitSound, WithAutoRewindOffAClipStartsPlaysOnAndOnceEndedPlaysNothing) {
  s.MediaPlayer1.SetAutoRewind(false);
  for (std::int64_t t : {0, 400, 999, 1000, 1500}) {
    a.WaitUntil(t);
    s.MediaPlayer1.PlayClip();
  }
  EXPECT_EQ(a.trace, (Log{"0 play Sonido.MediaPlayer1 started", "400 play Sonido.MediaPlayer1 playing",
                          "999 play Sonido.MediaPlayer1 playing", "1000 play Sonido.MediaPlayer1 ended",
                          "1500 play Sonido.MediaPlayer1 ended"}));
  EXPECT_EQ(a.backend().plays, (Log{"sfx/pic.wav from 0"})) << "a sounding clip is neither restarted nor doubled";
}

TEST_F(ToolkitSound, WithAutoRewindOnAnEndedClipStartsAgainFromTheBeginning) {
  EXPECT_TRUE(s.MediaPlayer1.AutoRewind()) << "on at creation";
  for (std::int64_t t : {0, 500, 1200, 2199, 2200}) {
    a.WaitUntil(t);
    s.MediaPlayer1.PlayClip();
  }
  EXPECT_EQ(a.trace, (Log{"0 play Sonido.MediaPlayer1 started", "500 play Sonido.MediaPlayer1 playing",
                          "1200 play Sonido.MediaPlayer1 started", "2199 play Sonido.MediaPlayer1 playing",
                          "2200 play Sonido.MediaPlayer1 started"}));
  EXPECT_EQ(a.backend().plays, (Log{"sfx/pic.wav from 0", "sfx/pic.wav from 0", "sfx/pic.wav from 0"}));
}

TEST_F(ToolkitSound, TurningAutoRewindOnAgainLetsAnEndedClipStart) {
  s.MediaPlayer1.SetAutoRewind(false);
  s.MediaPlayer1.PlayClip();
  a.WaitUntil(1500);
  s.MediaPlayer1.PlayClip();
  s.MediaPlayer1.SetAutoRewind(true);
  s.MediaPlayer1.PlayClip();
  EXPECT_EQ(a.trace.back(), "1500 play Sonido.MediaPlayer1 started");
  EXPECT_EQ(a.backend().plays, (Log{"sfx/pic.wav from 0", "sfx/pic.wav from 0"}));
}

TEST_F(ToolkitSound, EnabledNeitherStopsNorMutesThePlayer) {
  s.MediaPlayer1.SetEnabled(false);
  s.MediaPlayer1.PlayClip();
  a.WaitUntil(100);
  s.MediaPlayer1.PlayClip();
  EXPECT_EQ(a.trace, (Log{"0 play Sonido.MediaPlayer1 started", "100 play Sonido.MediaPlayer1 playing"}));
  EXPECT_EQ(a.backend().plays, (Log{"sfx/pic.wav from 0"}));
}

// Players open with their screen, so one that is not open can only be made
// by opening its file again after the file has gone.
TEST_F(ToolkitSound, APlayerThatIsNotOpenFailsWithNoMciDeviceOpen) {
  a.backend().sounds.erase("sfx/pic.wav");
  std::string reason;
  ASSERT_FALSE(s.MediaPlayer1.Open(reason));
  EXPECT_EQ(reason, "Cannot open sound file sfx/pic.wav");
  ASSERT_FALSE(s.MediaPlayer1.IsOpen());
  bool rest = false;
  a.app().Dispatch([&] {
    s.MediaPlayer1.PlayClip();
    rest = true;
  });
  EXPECT_FALSE(rest);
  ASSERT_EQ(a.app().Boxes().size(), 1u);
  EXPECT_EQ(a.app().Boxes()[0].text, "No MCI device open.");
  EXPECT_EQ(a.trace, (Log{"0 error \"No MCI device open.\""}));
}

TEST(ToolkitSoundFile, ThatCannotBeOpenedStopsTheScreensCreation) {
  ClickSoundApp a;
  a.backend().sounds.erase("sfx/pic.wav");  // the player names it with "\"
  try {
    SoundScreen s;
    FAIL() << "the screen was created";
  } catch (const tk::StartupError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open sound file sfx/pic.wav");
  }
}

}  // namespace
