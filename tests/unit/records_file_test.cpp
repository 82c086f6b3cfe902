// The record file as bytes on disk: what a save writes, what a load reads
// back, and the messages of its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "record_bytes.h"
#include "record_folder.h"
#include "records/records_file.h"
#include "scratch_folder.h"
#include "toolkit/error.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

using testing_support::FailureOf;
using testing_support::kRecordTail;

class RecordFile : public testing_support::RecordFolderTest<> {};

TEST(RecordTail, IsTheSeventeenBytesOfTheName) {
  EXPECT_EQ(kRecordTail.size(), 19u);
  EXPECT_EQ(kRecordTail.substr(0, 17), "\x20\x45\x73\x74\x72\x65\x6C\x6C\x61\x20\x50\xFA\x72\x70\x75\x72\x61");
}

struct SaveCase {
  const char* label;
  std::string typed;  // UTF-8, as the name box holds it
  std::string bytes;  // the whole file afterwards
};
// Test names show the label, not the bytes.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.label; }


class RecordSave : public testing_support::RecordFolderTest<::testing::TestWithParam<SaveCase>> {};

TEST_P(RecordSave, WritesTheNameTheTailAndCrLf) {
  Save(GetParam().typed);
  EXPECT_EQ(ReadBytes(Record()), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RecordSave,
    ::testing::Values(SaveCase{"Ana", "Ana", "Ana" + kRecordTail},  // 22 bytes
                      SaveCase{"empty", "", kRecordTail},           // 19 bytes
                      SaveCase{"blanks_kept", "  Jo ", "  Jo " + kRecordTail},
                      SaveCase{"accents_and_euro", "Peña Ñú €", "Pe\xF1" "a \xD1\xFA \x80" + kRecordTail},
                      SaveCase{"typographic", "“Zoë” – œ", "\x93Zo\xEB\x94 \x96 \x9C" + kRecordTail}),
    [](const auto& c) { return std::string(c.param.label); });

TEST_F(RecordFile, AnaIsTwentyTwoBytesAndAnEmptyNameNineteen) {
  Save("Ana");
  EXPECT_EQ(ReadBytes(Record()).size(), 22u);
  Save("");
  EXPECT_EQ(ReadBytes(Record()).size(), 19u);
}

TEST_F(RecordFile, SavingTwiceKeepsOnlyTheSecondLine) {
  Save("Primero");
  Save("Ana");
  EXPECT_EQ(ReadBytes(Record()), "Ana" + kRecordTail);
}

TEST_F(RecordFile, ASaveKeepsTheModeOfTheRecordAndLeavesNoTemporaryFile) {
  WriteBytes(Record(), "Old" + kRecordTail);
  ASSERT_EQ(chmod(Record().c_str(), 0640), 0);
  Save("Ana");
  struct stat st {};
  ASSERT_EQ(stat(Record().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_FALSE(std::filesystem::exists(folder / "RECORD.TXT.tmp"));
}

TEST_F(RecordFile, ACharacterOutsideTheRecordsCharacterSetIsRefusedBeforeTheFileIsTouched) {
  WriteBytes(Record(), "Old" + kRecordTail);
  EXPECT_NE(FailureOf([&] { Save("Ana 中"); }), "<no error>");
  EXPECT_EQ(ReadBytes(Record()), "Old" + kRecordTail);
}

struct LoadCase {
  const char* label;
  std::string bytes;  // the file
  std::string line;   // what the records window shows (UTF-8)
};
// Test names show the label, not the bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.label; }


class RecordLoad : public testing_support::RecordFolderTest<::testing::TestWithParam<LoadCase>> {};

TEST_P(RecordLoad, ReadsTheFirstLineOnly) {
  WriteBytes(Record(), GetParam().bytes);
  EXPECT_EQ(Load(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordLoad,
    ::testing::Values(LoadCase{"saved_line", "Ana" + kRecordTail, "Ana Estrella Púrpura"},
                      LoadCase{"only_the_first_line", "Ana" + kRecordTail + "Luis" + kRecordTail, "Ana Estrella Púrpura"},
                      LoadCase{"lone_lf_is_text", "Ana\nLuis\r\nPepe", "Ana\nLuis"},
                      LoadCase{"cr_alone_ends_the_line", "Ana\rLuis", "Ana"},
                      LoadCase{"no_line_end", "Ana Estrella", "Ana Estrella"},
                      LoadCase{"ctrl_z_ends_the_text", "Ana\x1A" "Luis\r\n", "Ana"},
                      LoadCase{"empty_file", "", ""},
                      LoadCase{"line_end_first", "\r\nAna", ""},
                      LoadCase{"windows_1252_upper_half", "\x80 \x93\xF1\x94 \xFF", "€ “ñ” ÿ"},
                      // Bytes the character set leaves empty read as the control code of the same number.
                      LoadCase{"unassigned_bytes", "a\x81" "b", "a\u0081b"}),
    [](const auto& c) { return std::string(c.param.label); });

TEST_F(RecordFile, ASavedNameReadsBackAsTyped) {
  Save("Íñigo Öz");
  EXPECT_EQ(Load(), "Íñigo Öz Estrella Púrpura");
}

TEST_F(RecordFile, AMissingFileIsFileNotFound) {
  EXPECT_EQ(FailureOf([&] { Load(); }), "File not found");
}

TEST_F(RecordFile, AFolderNamedLikeTheRecordCannotBeRead) {
  std::filesystem::create_directory(Record());
  EXPECT_EQ(FailureOf([&] { Load(); }), "File access denied");
}

// A huge file without a line end is not read whole: the line stops at the
// limit (64 KiB, far beyond any line the game writes) and the rest of the
// file is never read. The record has one byte a character, so the cut never
// splits one: 64 KiB of "ú" are 64 Ki whole letters.
TEST_F(RecordFile, AnOverlongLineIsCutAtTheLimit) {
  const struct {
    char byte;
    std::size_t fileBytes;
    const char* letter;
  } cases[] = {{'x', 50 << 20, "x"}, {'\xFA', tarnu::kRecordLineLimit + 3, "ú"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    {
      std::ofstream out(Record(), std::ios::binary);
      const std::string block(1 << 16, c.byte);
      for (std::size_t written = 0; written < c.fileBytes; written += block.size())
        out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), c.fileBytes - written)));
    }
    std::string expected;
    for (std::size_t i = 0; i < tarnu::kRecordLineLimit; ++i) expected += c.letter;
    EXPECT_EQ(Load(), expected);
  }
}

TEST(IoErrorMessages, FollowTheErrorCode) {
  const std::pair<int, const char*> table[] = {
      {2, "File not found"},      {3, "Invalid filename"},         {4, "Too many open files"},
      {5, "File access denied"},  {100, "Read beyond end of file"}, {101, "Disk full"},
      {106, "Invalid numeric input"}, {29, "I/O error 29"},
  };
  for (const auto& [code, message] : table) EXPECT_EQ(tarnu::IoErrorMessage(code), message) << code;
}

}  // namespace
