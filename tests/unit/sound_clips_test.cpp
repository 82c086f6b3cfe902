// The SDL backend's sound clips, headless: the length comes from the file
// itself, as the real game's does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"

namespace {

// The headless backend reads the real file's length, so it decides as the
// real one does when the click sound has ended.
TEST(SoundClips, TheHeadlessBackendKnowsHowLongTheClickSoundLasts) {
  platform::SdlSystem sdl(platform::Mode::Headless);
  platform::SdlBackend backend(false);
  std::string error;
  auto clip = backend.OpenSound("sfx/pic.wav", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_GT(clip->DurationMs(), 0);
  EXPECT_EQ(backend.OpenSound("sfx/no_existe.wav", error), nullptr);
  EXPECT_EQ(error, "Cannot open sound file sfx/no_existe.wav");
}

}  // namespace
