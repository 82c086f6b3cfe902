// A save that fails part-way never costs the record already saved: the old
// file stays byte for byte, the temporary file is gone and the failure has
// its message. Every failure here is real for the administrator too (the
// tests run as root, whom permission bits do not stop).
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>

#include "record_bytes.h"
#include "record_folder.h"
#include "records/records_file.h"
#include "scratch_folder.h"
#include "toolkit/error.h"

namespace {

using testing_support::ReadBytes;
using testing_support::RecordFolderTest;
using testing_support::WriteBytes;

using testing_support::kNewRecord;
using testing_support::kOldRecord;

std::string SaveFailure(const std::string& folder) {
  return testing_support::FailureOf([&] { tarnu::SaveRecordLine("Ana", folder); });
}

// Each case spoils the folder in its own way and undoes what must be undone.
struct FailureCase {
  const char* label;
  std::function<void(const std::string& folder)> spoil;
  const char* message;
  std::function<void()> undo = [] {};
};
// Test names show the label, not the bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.label; }

class FailedSave : public RecordFolderTest<::testing::TestWithParam<FailureCase>> {};

TEST_P(FailedSave, LeavesTheOldRecordWhole) {
  WriteBytes(Record(), kOldRecord);
  GetParam().spoil(Dir());
  const std::string message = SaveFailure(Dir());
  GetParam().undo();
  EXPECT_EQ(message, GetParam().message);
  EXPECT_EQ(ReadBytes(Record()), kOldRecord);
  EXPECT_FALSE(std::filesystem::is_regular_file(folder / "RECORD.TXT.tmp")) << "temporary file left behind";
}

rlimit g_savedFileSize{};

INSTANTIATE_TEST_SUITE_P(
    Spoiled, FailedSave,
    ::testing::Values(
        // The folder cannot take the new file: its name is taken by a folder.
        FailureCase{"folder_named_like_the_temporary_file",
                    [](const std::string& dir) { std::filesystem::create_directory(dir + "/RECORD.TXT.tmp"); },
                    "File access denied"},
        // The write stops after a few bytes, as on a full disk.
        FailureCase{"file_size_limit",
                    [](const std::string&) {
                      std::signal(SIGXFSZ, SIG_IGN);
                      getrlimit(RLIMIT_FSIZE, &g_savedFileSize);
                      rlimit small = g_savedFileSize;
                      small.rlim_cur = 5;
                      setrlimit(RLIMIT_FSIZE, &small);
                    },
                    "Disk full", [] { setrlimit(RLIMIT_FSIZE, &g_savedFileSize); }},
        // The record is read-only: the save refuses and replaces nothing.
        FailureCase{"read_only_record", [](const std::string& dir) { chmod((dir + "/RECORD.TXT").c_str(), 0444); },
                    "File access denied"}),
    [](const auto& c) { return std::string(c.param.label); });

class FailedSaveElsewhere : public RecordFolderTest<> {};

TEST_F(FailedSaveElsewhere, AFileWhereTheFolderShouldBeIsLeftAlone) {
  const std::string notAFolder = folder / "partida";
  WriteBytes(notAFolder, kOldRecord);
  EXPECT_EQ(SaveFailure(notAFolder), "Invalid filename");
  EXPECT_EQ(ReadBytes(notAFolder), kOldRecord);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(FailedSaveElsewhere, AFolderNamedLikeTheRecordIsNotReplaced) {
  std::filesystem::create_directory(Record());
  EXPECT_EQ(SaveFailure(Dir()), "File access denied");
  EXPECT_TRUE(std::filesystem::is_directory(Record()));
  EXPECT_FALSE(std::filesystem::exists(folder / "RECORD.TXT.tmp"));
}

// A small memory disk filled to the last byte.
TEST_F(FailedSaveElsewhere, AFullDiskLeavesTheOldRecordWhole) {
  const std::string disk = folder / "disco";
  std::filesystem::create_directory(disk);
  if (mount("tarnu-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
  WriteBytes(disk + "/RECORD.TXT", kOldRecord);
  {
    std::ofstream filler(disk + "/relleno", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  const std::string message = SaveFailure(disk);
  const std::string after = ReadBytes(disk + "/RECORD.TXT");
  const bool tempLeft = std::filesystem::exists(disk + "/RECORD.TXT.tmp");
  umount(disk.c_str());
  EXPECT_EQ(message, "Disk full");
  EXPECT_EQ(after, kOldRecord);
  EXPECT_FALSE(tempLeft);
}

// A leftover of an interrupted save, even a link, is never written through
// (a link named RECORD.TXT itself: records_faults_test.cpp).
class SaveOverALink : public RecordFolderTest<> {};

TEST_F(SaveOverALink, ALeftoverTemporaryLinkIsNotWrittenThrough) {
  WriteBytes(folder / "otro.txt", "no tocar");
  std::filesystem::create_symlink(folder / "otro.txt", folder / "RECORD.TXT.tmp");
  Save("Ana");
  EXPECT_EQ(ReadBytes(Record()), kNewRecord);
  EXPECT_EQ(ReadBytes(folder / "otro.txt"), "no tocar");
  EXPECT_FALSE(std::filesystem::exists(folder / "RECORD.TXT.tmp"));
}

}  // namespace
