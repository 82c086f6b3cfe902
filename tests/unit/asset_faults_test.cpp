// Damaged asset files, as a player might find them beside the game: every
// picture and every sound, each missing, empty, truncated, random bytes,
// another format under the same name, and a header that claims a huge size.
// A damaged picture gives the error box where the game loads it, and the
// game goes on; a damaged sound stops the start with the start-up failure
// and exit code 1. Never a crash, a hang or a huge allocation: the game runs
// under a memory and a processor-time limit.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "child_limits.h"
#include "lines_autopilot.h"
#include "records/award_screen.h"
#include "replay_harness.h"
#include "scratch_folder.h"

namespace {

using testing_support::ReplayResult;
using Bytes = std::string;

// The game must never need more than this: the largest picture it loads is
// about a megabyte, the whole headless game some tens of megabytes.
constexpr long kMemoryLimitMb = 512;
constexpr long kPeakResidentMb = 160;
constexpr long kCpuSeconds = 120;

std::string RuntimeFolder() {
  const char* env = std::getenv("TARNU_RUNTIME_DIR");
  return env != nullptr ? env : TARNU_RUNTIME_DEFAULT;
}

Bytes ReadAsset(const std::string& path) { return testing_support::ReadBytes(RuntimeFolder() + "/" + path); }

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
}

Bytes RandomBytes(std::size_t n, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes b(n, '\0');
  for (char& c : b) c = static_cast<char>(random() & 0xFF);
  return b;
}

// The picture itself, saved as a PNG (SDL_image writes it).
Bytes AsPng(const Bytes& bmp) {
  SDL_Surface* s = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())), 1);
  if (s == nullptr) return "";
  std::vector<char> buffer(bmp.size() * 2 + 4096);
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  IMG_SavePNG_RW(s, out, 0);
  const Sint64 size = SDL_RWtell(out);
  SDL_RWclose(out);
  SDL_FreeSurface(s);
  return size > 0 ? Bytes(buffer.data(), static_cast<std::size_t>(size)) : "";
}

// A 24-bit BMP whose header claims sides of 30 000 pixels over 100 bytes.
Bytes HugeBmp() {
  Bytes b(54 + 100, '\0');
  b[0] = 'B', b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, 30000);
  Put32(b, 22, 30000);
  b[26] = 1, b[28] = 24;
  return b;
}

// The sound's format, then a data chunk that claims four gigabytes.
Bytes HugeWav(const Bytes& wav) {
  Bytes b = wav.substr(0, 44);
  Put32(b, 40, 0xFFFFFFF0u);
  return b + Bytes(100, '\0');
}

struct Fault {
  const char* label;
  // The file's new bytes from the original ones; none: the file is removed.
  std::function<std::optional<Bytes>(const Bytes& original)> spoil;
};

const std::vector<Fault>& PictureFaults() {
  static const std::vector<Fault> faults = {
      {"missing", [](const Bytes&) { return std::nullopt; }},
      {"empty", [](const Bytes&) { return Bytes(); }},
      {"truncated", [](const Bytes& b) { return b.substr(0, b.size() / 2); }},
      {"random_bytes", [](const Bytes&) { return RandomBytes(4096, 1); }},
      {"png_under_the_same_name", [](const Bytes& b) { return AsPng(b); }},
      {"header_claims_a_huge_size", [](const Bytes&) { return HugeBmp(); }},
  };
  return faults;
}

const std::vector<Fault>& SoundFaults() {
  static const std::vector<Fault> faults = {
      {"missing", [](const Bytes&) { return std::nullopt; }},
      {"empty", [](const Bytes&) { return Bytes(); }},
      {"truncated", [](const Bytes& b) { return b.substr(0, b.size() / 2); }},
      {"random_bytes", [](const Bytes&) { return RandomBytes(4096, 2); }},
      {"bmp_under_the_same_name", [](const Bytes&) { return ReadAsset("bmp/side.bmp"); }},
      {"header_claims_a_huge_size", [](const Bytes& b) { return HugeWav(b); }},
  };
  return faults;
}

// Runs the script with the asset spoiled, under the limits. Every picture
// goes through the same loading code, so under AddressSanitizer the leak
// check at the end of a run (most of its time there) is made for the
// background's and the sounds' faults only.
ReplayResult RunSpoiled(const std::string& script, const std::string& asset, const Fault& fault,
                        const testing_support::ScratchFolder& staging) {
  const std::optional<Bytes> bytes = fault.spoil(ReadAsset(asset));
  std::string prepare = "rm -f '" + asset + "'";
  if (bytes) {
    const std::string staged = staging / fault.label;
    testing_support::WriteBytes(staged, *bytes);
    prepare = "cp '" + staged + "' '" + asset + "'";
  }
  const bool checkLeaks = asset == "bmp/fondo.bmp" || asset.starts_with("sfx/");
  testing_support::ChildLimits limits(kMemoryLimitMb, kCpuSeconds, checkLeaks);
  return testing_support::RunReplay(script, prepare);
}

void ExpectNoMemoryBlowUp() {
  if (!testing_support::kUnderAddressSanitizer) {
    EXPECT_LE(testing_support::PeakChildMegabytes(), kPeakResidentMb) << "a run took too much memory";
  }
}

// ---------------------------------------------------------------- pictures

const char* const kToTraining = "wait 100\ndblclick Form1.Label1\nclick Form2.Image4\nclick Form2.Image6\n";
const char* const kToSelection = "wait 100\ndblclick Form1.Label2\n";
const char* const kToLinesBriefing = "wait 100\ndblclick Form1.Label2\nclick mision.Image2\nclick mision.Image4\n";
const char* const kToLinesFlight =
    "wait 100\ndblclick Form1.Label2\nclick mision.Image2\nclick mision.Image4\n"
    "click misionlineas.Image7\nclick misionlineas.Image10\n";
const char* const kToCanyonBriefing = "wait 100\ndblclick Form1.Label2\nclick mision.Image3\nclick mision.Image4\n";
const char* const kToCanyonFlight =
    "wait 100\ndblclick Form1.Label2\nclick mision.Image3\nclick mision.Image4\n"
    "click misioncanon.Image6\nclick misioncanon.Image10\n";

struct PictureUse {
  const char* path;
  std::string script;  // up to the first moment the game loads it
  const char* screen;  // shown afterwards (where the failed load left the player)
};
void PrintTo(const PictureUse& u, std::ostream* os) { *os << u.path; }

std::string TestName(const char* path) {
  std::string name = path;
  for (char& c : name)
    if (c == '/' || c == '.') c = '_';
  return name;
}

class DamagedPicture : public ::testing::TestWithParam<PictureUse> {};

TEST_P(DamagedPicture, ShowsTheErrorBoxAndTheGameGoesOn) {
  const PictureUse& use = GetParam();
  testing_support::ScratchFolder staging;
  for (const Fault& fault : PictureFaults()) {
    SCOPED_TRACE(fault.label);
    const std::string message = std::string(fault.label) == "missing"
                                    ? "Cannot open file " + std::string(use.path) + "."
                                    : "Bitmap image is not valid.";
    const ReplayResult r =
        RunSpoiled(use.script + "ok\nwait 1000\nprint " + use.screen + "\n", use.path, fault, staging);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.stderrText, "");
    ASSERT_FALSE(r.Matching(" error \"" + message + "\"").empty()) << "no error box for " << use.path;
    EXPECT_FALSE(r.Matching(" ok").empty());
    EXPECT_NE(r.Last(" " + std::string(use.screen) + " visible=").find(" visible=1 "), std::string::npos)
        << "the game did not stay on " << use.screen;
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back().substr(r.lines.back().find(' ')), " end");
    ExpectNoMemoryBlowUp();
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, DamagedPicture,
    ::testing::Values(PictureUse{"bmp/fondo.bmp", "", "Form1"}, PictureUse{"bmp/boton.bmp", "", "Form1"},
                      PictureUse{"bmp/boton2.bmp", "wait 100\nclick Form1.Label2\n", "Form1"},
                      PictureUse{"bmp/about.bmp", "wait 100\ndblclick Form1.Label5\n", "About"},
                      PictureUse{"viones/f4.bmp", kToTraining, "Form2"},
                      PictureUse{"viones/lancer.bmp",
                                 "wait 100\ndblclick Form1.Label1\nclick Form2.Image5\nclick Form2.Image6\n", "Form2"},
                      PictureUse{"bmp/cuadro.bmp", kToTraining, "Form3"},
                      PictureUse{"bmp/nube.bmp", kToTraining, "Form3"},
                      PictureUse{"bmp/nube2.bmp", kToTraining, "Form3"},
                      PictureUse{"bmp/side2.bmp", kToSelection, "mision"},
                      PictureUse{"viones/f18.bmp", kToLinesBriefing, "misionlineas"},
                      PictureUse{"viones/f16.bmp", kToLinesBriefing, "misionlineas"},
                      PictureUse{"viones/afale.bmp", kToLinesBriefing, "misionlineas"},
                      PictureUse{"viones/berkut.bmp", kToLinesBriefing, "misionlineas"},
                      PictureUse{"bmp/side.bmp", kToLinesFlight, "misionlineas1"},
                      // The first missile hits the plane left where it started at 15.7 s.
                      PictureUse{"bmp/bom.bmp", std::string(kToLinesFlight) + "wait 16000\n", "misionlineas1"},
                      PictureUse{"viones/iaidagger.bmp", kToCanyonBriefing, "misioncanon"},
                      PictureUse{"viones/mig.bmp", kToCanyonBriefing, "misioncanon"},
                      PictureUse{"viones/mirage50.bmp", kToCanyonBriefing, "misioncanon"},
                      PictureUse{"viones/f15eagle.bmp", kToCanyonBriefing, "misioncanon"},
                      PictureUse{"bmp/cuadro2.bmp", kToCanyonFlight, "misioncanon1"}),
    [](const auto& c) { return TestName(c.param.path); });

// The falling bomb is loaded only on the award screen: an autopilot wins the
// enemy-lines mission first and writes down how.
TEST(DamagedPicture, TheFallingBombShowsTheErrorBoxAndTheAwardScreenStays) {
  std::string script;
  {
    testing_support::GameInFolder g;
    testing_support::Autopilot pilot(g);
    pilot.ToTheFlight();
    pilot.DodgeUntilZero(10);
    pilot.DropTheBomb(10);
    ASSERT_TRUE(tarnu::bomba->Visible()) << "the autopilot did not win";
    script = pilot.script;
  }
  testing_support::ScratchFolder staging;
  for (const Fault& fault : PictureFaults()) {
    SCOPED_TRACE(fault.label);
    const std::string message =
        std::string(fault.label) == "missing" ? "Cannot open file bmp/b.bmp." : "Bitmap image is not valid.";
    const ReplayResult r = RunSpoiled(script + "ok\nwait 1000\nprint bomba\n", "bmp/b.bmp", fault, staging);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_FALSE(r.Matching(" error \"" + message + "\"").empty());
    EXPECT_NE(r.Last(" bomba visible=").find(" visible=1 "), std::string::npos);
    EXPECT_EQ(r.lines.back().substr(r.lines.back().find(' ')), " end");
    ExpectNoMemoryBlowUp();
  }
}

// More ways to damage a picture, on the menu's background.
TEST(DamagedPicture, TheBackgroundDamagedInOtherWaysShowsTheErrorBoxToo) {
  const auto withSides = [](std::uint32_t width, std::uint32_t height) {
    return [=](const Bytes& b) {
      Bytes damaged = b;
      Put32(damaged, 18, width);
      Put32(damaged, 22, height);
      return std::optional<Bytes>(damaged);
    };
  };
  const std::vector<Fault> faults = {
      {"cut_inside_the_header", [](const Bytes& b) { return b.substr(0, 30); }},
      {"wav_under_the_same_name", [](const Bytes&) { return ReadAsset("sfx/pic.wav"); }},
      {"more_rows_than_the_file_holds", withSides(633, 8000)},
      {"sides_past_any_screen", withSides(8000, 8000)},
      {"negative_width", withSides(0xFFFFFD87u, 449)},
      {"lowest_height", withSides(633, 0x80000000u)},
  };
  testing_support::ScratchFolder staging;
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.label);
    const ReplayResult r = RunSpoiled("ok\nwait 100\nprint Form1\n", "bmp/fondo.bmp", fault, staging);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_TRUE(r.Has("0 error \"Bitmap image is not valid.\""));
    EXPECT_EQ(r.lines.back(), "100 end");
    ExpectNoMemoryBlowUp();
  }
}

// ------------------------------------------------------------------ sounds

class DamagedSound : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedSound, StopsTheStartWithTheStartUpFailure) {
  const std::string path = GetParam();
  testing_support::ScratchFolder staging;
  for (const Fault& fault : SoundFaults()) {
    SCOPED_TRACE(fault.label);
    const ReplayResult r = RunSpoiled("wait 1000\n", path, fault, staging);
    EXPECT_EQ(r.exitCode, 1) << r.stderrText;
    EXPECT_EQ(r.stderrText, "");
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].rfind("0 error \"Cannot open sound file " + path, 0), 0u) << r.lines[0];
    EXPECT_EQ(r.lines[1], "0 quit 1");
    ExpectNoMemoryBlowUp();
  }
}

// A click that claims one sample a second would play for forty minutes, and
// through the mixer unpack to gigabytes: refused like any damaged sound.
TEST(DamagedSound, AClickAtOneSampleASecondIsRefused) {
  const Fault slow{"one_sample_a_second", [](const Bytes& b) {
                     Bytes damaged = b;
                     Put32(damaged, 24, 1);  // samples a second
                     Put32(damaged, 28, 2);  // bytes a second
                     return std::optional<Bytes>(damaged);
                   }};
  testing_support::ScratchFolder staging;
  const ReplayResult r = RunSpoiled("wait 1000\n", "sfx/pic.wav", slow, staging);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.lines, (std::vector<std::string>{"0 error \"Cannot open sound file sfx/pic.wav: the sound is too long\"",
                                               "0 quit 1"}));
}

INSTANTIATE_TEST_SUITE_P(EverySound, DamagedSound, ::testing::Values("sfx/pic.wav", "sfx/misil.wav", "sfx/derribo.wav"),
                         [](const auto& c) { return TestName(c.param); });

}  // namespace
