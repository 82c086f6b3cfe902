// The game's command line: --record FILE and --trace; anything else gets the
// usage on stderr and exit code 2, before any window opens.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "shell/command_line.h"

namespace {

TEST(CommandLine, ItsOptionsAndWhatItRefuses) {
  const struct {
    std::vector<std::string> args;
    bool accepted;
    std::string recordPath;
    bool trace;
  } cases[] = {
      {{}, true, "", false},
      {{"--trace"}, true, "", true},
      {{"--record", "game.replay"}, true, "game.replay", false},
      {{"--record", "--trace"}, true, "--trace", false},  // a file may have any name
      {{"--trace", "--record", "a b.replay"}, true, "a b.replay", true},
      {{"--record"}, false, "", false},
      {{"--record", ""}, false, "", false},
      {{"--recrod", "x"}, false, "", false},
      {{"-t"}, false, "", false},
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
  }
}

TEST(CommandLine, TheGameRefusesAnUnknownArgumentWithItsUsage) {
  testing_support::ScratchFolder folder;
  const char* runtime = std::getenv("TARNU_RUNTIME_DIR");
  const std::string game = std::string(runtime != nullptr ? runtime : TARNU_RUNTIME_DEFAULT) + "/tarnu";
  const int status = std::system(("'" + game + "' --bogus > '" + folder / "out.txt" + "' 2> '" + folder / "err.txt" +
                                  "'").c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(testing_support::ReadBytes(folder / "err.txt"),
            "tarnu: unknown argument \"--bogus\"\n" + std::string(tarnu::kUsage) + "\n");
  EXPECT_EQ(testing_support::ReadBytes(folder / "out.txt"), "") << "nothing on stdout";
}

}  // namespace
