// Starting the window system while the screens are built beside it: the
// building runs once and is over when the start returns, a sound opened
// meanwhile opens, and a failure while building reaches the caller whole,
// after the window system has started (so its box can be shown).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "toolkit/error.h"

namespace {

class WindowSystemStart : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

TEST_F(WindowSystemStart, BuildsMeanwhileAndIsDoneWhenTheStartReturns) {
  platform::SdlSystem sdl(platform::Mode::Windows);
  platform::SdlBackend backend(sdl.AudioAvailable());
  int built = 0;
  std::string error;
  std::unique_ptr<tk::SoundClip> click;
  sdl.StartVideo([&] {
    ++built;
    click = backend.OpenSound("sfx/pic.wav", error);
  });
  EXPECT_EQ(built, 1);
  ASSERT_NE(click, nullptr) << error;
  EXPECT_GT(click->DurationMs(), 0);
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(WindowSystemStart, AFailureWhileBuildingReachesTheCallerAfterTheStart) {
  platform::SdlSystem sdl(platform::Mode::Windows);
  try {
    sdl.StartVideo([] { throw tk::StartupError("Cannot open sound file sfx/pic.wav"); });
    FAIL() << "the failure was lost";
  } catch (const tk::StartupError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open sound file sfx/pic.wav");
  }
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
