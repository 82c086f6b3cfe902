// The game's command line: --record FILE, --trace and --version; anything
// else gets the usage on stderr and exit code 2, before any window opens.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "shell/command_line.h"
#include "tarnu_version.h"

namespace {

TEST(CommandLine, ItsOptionsAndWhatItRefuses) {
  const struct {
    std::vector<std::string> args;
    bool accepted;
    std::string recordPath;
    bool trace;
    bool version = false;
  } cases[] = {
      {{}, true, "", false},
      {{"--trace"}, true, "", true},
      {{"--record", "game.replay"}, true, "game.replay", false},
      {{"--record", "--trace"}, false, "", false},  // an option, not a file: ./--trace is one
      {{"--record", "-"}, false, "", false},
      {{"--record", "./--trace"}, true, "./--trace", false},
      {{"--trace", "--record", "a b.replay"}, true, "a b.replay", true},
      {{"--version"}, true, "", false, true},
      {{"--record"}, false, "", false},
      {{"--record", ""}, false, "", false},
      {{"--recrod", "x"}, false, "", false},
      {{"-t"}, false, "", false},
      {{"-v"}, false, "", false},
      {{"game.replay"}, false, "", false},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += "[" + a + "]";
    SCOPED_TRACE(joined);
    std::string error;
    const auto options = tarnu::ParseCommandLine(c.args, error);
    ASSERT_EQ(options.has_value(), c.accepted) << error;
    if (!options) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(options->recordPath, c.recordPath);
    EXPECT_EQ(options->trace, c.trace);
    EXPECT_EQ(options->version, c.version);
  }
}

std::string ProgramIn(const char* name) {
  const char* runtime = std::getenv("TARNU_RUNTIME_DIR");
  return std::string(runtime != nullptr ? runtime : TARNU_RUNTIME_DEFAULT) + "/" + name;
}

// Both programs name the project's version, the one the packages carry,
// and start nothing else.
TEST(CommandLine, BothProgramsPrintTheVersion) {
  for (const char* program : {"tarnu", "tarnu-replay"}) {
    SCOPED_TRACE(program);
    testing_support::ScratchFolder folder;
    const int status = std::system(("'" + ProgramIn(program) + "' --version > '" + folder / "out.txt" + "' 2> '" +
                                    folder / "err.txt" + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(testing_support::ReadBytes(folder / "out.txt"), std::string(program) + " " TARNU_VERSION "\n");
    EXPECT_EQ(testing_support::ReadBytes(folder / "err.txt"), "");
  }
}

// The game run in the current folder with `args`, on SDL's dummy video and
// sound drivers, ending at its first frame; its exit code, and its stderr in
// `err` (stdout in `out`).
int RunGame(const std::string& args, std::string& out, std::string& err) {
  const std::string game = ProgramIn("tarnu");
  const testing_support::ScratchFolder logs;
  const int status = std::system(("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TARNU_EXIT_AFTER_FIRST_FRAME=1 '" +
                                  game + "' " + args + " > '" + logs / "out.txt" + "' 2> '" + logs / "err.txt" + "'")
                                     .c_str());
  out = testing_support::ReadBytes(logs / "out.txt");
  err = testing_support::ReadBytes(logs / "err.txt");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, TheGameRefusesAWrongArgumentWithItsUsage) {
  const struct {
    std::string args;
    std::string error;
  } cases[] = {
      {"--bogus", "unknown argument \"--bogus\""},
      {"--record --trace",
       "--record needs the name of the file to write, not \"--trace\" (a file whose name starts with \"-\": ./--trace)"},
      {"--trace --record -", "--record needs the name of the file to write, not \"-\" (a file whose name starts with \"-\": ./-)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    testing_support::ScratchFolder folder(testing_support::ScratchFolder::Enter::WithAssets);
    std::string out, err;
    EXPECT_EQ(RunGame(c.args, out, err), 2);
    EXPECT_EQ(err, "tarnu: " + c.error + "\n" + std::string(tarnu::kUsage) + "\n");
    EXPECT_EQ(out, "") << "nothing on stdout";
    EXPECT_FALSE(std::filesystem::exists(folder / "--trace")) << "no file named after the option";
  }
}

// A recording never goes over the record, the pictures, the sounds or the
// fonts, by whatever name: the game says why and plays nothing.
TEST(CommandLine, TheGameRefusesToRecordIntoItsOwnFiles) {
  const char* const names[] = {"RECORD.TXT", "./RECORD.TXT", "nada/../RECORD.TXT", "RECORD.TXT.tmp",
                               "enlace.replay", "bmp/fondo.bmp", "fonts/nuevo.replay", "sfx", "viones/"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    testing_support::ScratchFolder folder(testing_support::ScratchFolder::Enter::WithAssets);
    testing_support::WriteBytes(folder / "RECORD.TXT", "Ana Estrella P\xFArpura\r\n");
    std::filesystem::create_symlink("RECORD.TXT", folder / "enlace.replay");
    std::string out, err;
    EXPECT_EQ(RunGame(std::string("--record '") + name + "'", out, err), 2);
    EXPECT_NE(err.find("one of the game's own files"), std::string::npos) << err;
    EXPECT_EQ(testing_support::ReadBytes(folder / "RECORD.TXT"), "Ana Estrella P\xFArpura\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "RECORD.TXT.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "fonts/nuevo.replay"));
  }
  // Any other file is recorded into.
  testing_support::ScratchFolder folder(testing_support::ScratchFolder::Enter::WithAssets);
  std::string out, err;
  EXPECT_EQ(RunGame("--record partida.replay", out, err), 0) << err;
  EXPECT_EQ(testing_support::ReadBytes(folder / "partida.replay").rfind("# What a player did", 0), 0u);
}

// A recording that cannot be written on says so once, and the game plays on.
TEST(CommandLine, AnUnwritableRecordingWarnsOnce) {
  testing_support::ScratchFolder folder(testing_support::ScratchFolder::Enter::WithAssets);
  std::string out, err;
  EXPECT_EQ(RunGame("--record /dev/full", out, err), 0) << err;
  std::size_t warnings = 0;
  for (std::size_t at = err.find("could not be written"); at != std::string::npos;
       at = err.find("could not be written", at + 1))
    ++warnings;
  EXPECT_EQ(warnings, 1u) << err;
}

}  // namespace
