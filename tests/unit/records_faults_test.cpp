// RECORD.TXT as a player might find it: a link, a folder, a pipe, a device,
// binary bytes, 50 MB without a line end, a file the player may not read.
// The records window shows the right message or the first line, the game's
// memory stays bounded, and a save never writes through a link into another
// file and never costs the record already there.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "record_bytes.h"
#include "child_limits.h"
#include "headless_app.h"
#include "record_folder.h"
#include "records/records_file.h"
#include "replay_harness.h"
#include "scratch_folder.h"
#include "toolkit/error.h"

namespace {

using testing_support::ReadBytes;
using testing_support::RecordFolderTest;
using testing_support::ScratchFolder;
using testing_support::WriteBytes;

using testing_support::FailureOf;
using testing_support::kNewRecord;
using testing_support::kOldRecord;

// ------------------------------------------------ through the records window

struct WindowCase {
  const char* label;
  const char* prepare;  // shell command in the game's folder
  std::string shows;    // the error box's line, or the box's text
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.label; }

class RecordsWindowFault : public ::testing::TestWithParam<WindowCase> {};

TEST_P(RecordsWindowFault, ShowsTheMessageOrTheFirstLine) {
  const WindowCase& c = GetParam();
  testing_support::ReplayResult r;
  {
    testing_support::ChildLimits limits(512, 60);
    r = testing_support::RunReplay("wait 100\ndblclick Form1.Label3\nok\nprint Records.Edit2\n", c.prepare);
  }
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  if (c.shows.starts_with("error "))
    EXPECT_TRUE(r.Has("100 " + c.shows)) << r.Last("Records.Edit2");
  else
    EXPECT_EQ(testing_support::FieldOf(r.Last(" Records.Edit2 "), "text"), c.shows);
  EXPECT_EQ(r.lines.back(), "100 end");
  if (!testing_support::kUnderAddressSanitizer) {
    EXPECT_LE(testing_support::PeakChildMegabytes(), 100) << "reading the record took too much memory";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Found, RecordsWindowFault,
    ::testing::Values(
        WindowCase{"a_folder", "mkdir RECORD.TXT", "error \"File access denied.\""},
        WindowCase{"a_link_to_a_saved_record", "printf 'Ana Estrella P\\372rpura\\r\\n' > otro.txt && ln -s otro.txt RECORD.TXT",
                   "Ana Estrella Púrpura"},
        WindowCase{"a_link_to_nothing", "ln -s nadie.txt RECORD.TXT", "error \"File not found.\""},
        WindowCase{"a_link_to_itself", "ln -s RECORD.TXT RECORD.TXT", "error \"Invalid filename.\""},
        WindowCase{"a_link_to_a_folder", "mkdir carpeta && ln -s carpeta RECORD.TXT", "error \"File access denied.\""},
        WindowCase{"a_link_to_an_endless_device", "ln -s /dev/zero RECORD.TXT", "error \"File access denied.\""},
        WindowCase{"a_named_pipe_with_no_writer", "mkfifo RECORD.TXT", "error \"File access denied.\""},
        WindowCase{"binary_bytes", "printf 'A\\000B\\001\\377\\032C\\r\\n' > RECORD.TXT", "A\\x00B\\x01ÿ"},
        WindowCase{"fifty_megabytes_without_a_line_end",
                   "head -c 52428800 /dev/zero | tr '\\000' x > RECORD.TXT", std::string(tarnu::kRecordLineLimit, 'x')}),
    [](const auto& c) { return std::string(c.param.label); });

// ------------------------------------------------------- in the game itself

// The peak resident size of this process since the last reset, in kilobytes.
long PeakKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

class RecordLoadMemory : public RecordFolderTest<> {};

TEST_F(RecordLoadMemory, AFiftyMegabyteLineCostsNoMoreThanALineOfTheLimit) {
  {
    std::ofstream out(Record(), std::ios::binary);
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 50; ++i) out << block;
  }
  Load();  // once, so that every lazy start-up is done
  ResetPeak();
  const long before = PeakKb();
  EXPECT_EQ(Load().size(), tarnu::kRecordLineLimit);
  EXPECT_LT(PeakKb() - before, 1024) << "kB more at the peak";
}

// Runs `operation` as an ordinary player would, whom permission bits stop
// (the tests may run as the administrator, whom they do not): in a child
// process that has given up its privileges. Returns its error message.
std::string AsPlayer(const std::function<std::string()>& operation) {
  if (geteuid() != 0) return operation();
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "<no pipe>";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    std::string result = "<could not drop privileges>";
    if (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0) result = operation();
    const ssize_t written = write(pipeFds[1], result.data(), result.size());
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  close(pipeFds[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

// A folder the player may enter, holding the old record.
class PlayersRecord : public ::testing::Test {
 protected:
  PlayersRecord() {
    chmod(folder.Path().c_str(), 0755);
    WriteBytes(Record(), kOldRecord);
  }
  std::string Record() const { return folder / "RECORD.TXT"; }
  std::string Dir() const { return folder.Path().string(); }
  std::string Load() { return AsPlayerInAGame([this] { tarnu::LoadRecordLine(Dir()); }); }
  std::string Save() { return AsPlayerInAGame([this] { tarnu::SaveRecordLine("Ana", Dir()); }); }
  ScratchFolder folder;

 private:
  // The operation's error message, with the application made in the process
  // that runs as the player.
  static std::string AsPlayerInAGame(const std::function<void()>& operation) {
    return AsPlayer([&] {
      testing_support::HeadlessApp headless;
      return FailureOf(operation);
    });
  }
};

TEST_F(PlayersRecord, ARecordThePlayerMayNotReadIsFileAccessDenied) {
  chmod(Record().c_str(), 0000);
  EXPECT_EQ(Load(), "File access denied");
}

TEST_F(PlayersRecord, ARecordThePlayerMayNotWriteIsKeptWhole) {
  chmod(Record().c_str(), 0444);
  EXPECT_EQ(Save(), "File access denied");
  EXPECT_EQ(ReadBytes(Record()), kOldRecord);
}

TEST_F(PlayersRecord, AFolderThePlayerMayNotWriteKeepsTheRecordWhole) {
  chmod(Record().c_str(), 0666);
  chmod(folder.Path().c_str(), 0555);
  EXPECT_EQ(Save(), "File access denied");
  EXPECT_EQ(ReadBytes(Record()), kOldRecord);
  EXPECT_FALSE(std::filesystem::exists(folder / "RECORD.TXT.tmp"));
}

TEST_F(PlayersRecord, TheSavedRecordReadsBackForThePlayer) {
  chmod(Record().c_str(), 0666);
  chmod(folder.Path().c_str(), 0777);
  EXPECT_EQ(Save(), "<no error>");
  EXPECT_EQ(ReadBytes(Record()), kNewRecord);
}

// A link named RECORD.TXT is replaced by the new record; whatever it points
// to is never written, created or removed.
struct LinkCase {
  const char* label;
  std::function<void(const ScratchFolder&)> make;  // makes the link and its target
  std::function<void(const ScratchFolder&)> targetUntouched;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.label; }

class SaveOverLink : public RecordFolderTest<::testing::TestWithParam<LinkCase>> {};

TEST_P(SaveOverLink, ReplacesTheLinkOnly) {
  GetParam().make(folder);
  Save("Ana");
  EXPECT_FALSE(std::filesystem::is_symlink(Record()));
  EXPECT_EQ(ReadBytes(Record()), kNewRecord);
  GetParam().targetUntouched(folder);
  EXPECT_FALSE(std::filesystem::exists(folder / "RECORD.TXT.tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Links, SaveOverLink,
    ::testing::Values(
        LinkCase{"to_another_file",
                 [](const ScratchFolder& f) {
                   WriteBytes(f / "otro.txt", "no tocar");
                   std::filesystem::create_symlink(f / "otro.txt", f / "RECORD.TXT");
                 },
                 [](const ScratchFolder& f) { EXPECT_EQ(ReadBytes(f / "otro.txt"), "no tocar"); }},
        LinkCase{"to_nothing",
                 [](const ScratchFolder& f) { std::filesystem::create_symlink(f / "nadie.txt", f / "RECORD.TXT"); },
                 [](const ScratchFolder& f) { EXPECT_FALSE(std::filesystem::exists(f / "nadie.txt")); }},
        LinkCase{"to_a_folder",
                 [](const ScratchFolder& f) {
                   std::filesystem::create_directory(f / "carpeta");
                   WriteBytes(f / "carpeta/RECORD.TXT", kOldRecord);
                   std::filesystem::create_directory_symlink(f / "carpeta", f / "RECORD.TXT");
                 },
                 [](const ScratchFolder& f) { EXPECT_EQ(ReadBytes(f / "carpeta/RECORD.TXT"), kOldRecord); }},
        LinkCase{"to_a_read_only_record",
                 [](const ScratchFolder& f) {
                   WriteBytes(f / "otro.txt", kOldRecord);
                   chmod((f / "otro.txt").c_str(), 0444);
                   std::filesystem::create_symlink(f / "otro.txt", f / "RECORD.TXT");
                 },
                 [](const ScratchFolder& f) { EXPECT_EQ(ReadBytes(f / "otro.txt"), kOldRecord); }},
        LinkCase{"to_itself", [](const ScratchFolder& f) { std::filesystem::create_symlink("RECORD.TXT", f / "RECORD.TXT"); },
                 [](const ScratchFolder&) {}}),
    [](const auto& c) { return std::string(c.param.label); });

}  // namespace
