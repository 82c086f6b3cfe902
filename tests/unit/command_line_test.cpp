// The game's command line: --record FILE, --trace and --version; anything
// else gets the usage on stderr and exit code 2, before any window opens.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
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

TEST(CommandLine, TheGameRefusesAnUnknownArgumentWithItsUsage) {
  testing_support::ScratchFolder folder;
  const int status = std::system(("'" + ProgramIn("tarnu") + "' --bogus > '" + folder / "out.txt" + "' 2> '" +
                                  folder / "err.txt" + "'").c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(testing_support::ReadBytes(folder / "err.txt"),
            "tarnu: unknown argument \"--bogus\"\n" + std::string(tarnu::kUsage) + "\n");
  EXPECT_EQ(testing_support::ReadBytes(folder / "out.txt"), "") << "nothing on stdout";
}

}  // namespace
