// The Windows-1252 table: the system converter and the built-in copy agree,
// and text goes through unchanged both ways.
#include <gtest/gtest.h>

#include "platform/windows1252.h"

namespace {

// Entry i of the table belongs to byte 0x80 + i, so 128 entries cover 0x80 to 0xFF.
TEST(Windows1252, BuiltInTableMatchesTheSystemConverter) {
  platform::UpperHalf fromIconv{};
  if (!platform::UpperHalfFromIconv(fromIconv)) GTEST_SKIP() << "no Windows-1252 converter on this system";
  const platform::UpperHalf builtIn = platform::BuiltInUpperHalf();
  for (int i = 0; i < 128; ++i) EXPECT_EQ(fromIconv[i], builtIn[i]) << "byte 0x" << std::hex << 0x80 + i;
}

TEST(Windows1252, EveryByteRoundTrips) {
  const platform::UpperHalf table = platform::BuiltInUpperHalf();
  // Starts at 0x20, leaving the control characters out. An entry of 0 marks a byte without a
  // character: for b = 0x81 the test looks at table[1], and if that is 0 the encoder must refuse
  // the decoded text.
  for (int b = 0x20; b < 0x100; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string text = platform::DecodeWindows1252(table, byte);
    std::string back;
    const bool assigned = b < 0x80 || table[b - 0x80] != 0;
    EXPECT_EQ(platform::EncodeWindows1252(table, text, back), assigned) << b;
    if (assigned) {
      EXPECT_EQ(back, byte) << b;
    }
  }
}

// U+0081 has the number of a byte Windows-1252 leaves unassigned.
TEST(Windows1252, RefusesCharactersItCannotHold) {
  const platform::UpperHalf table = platform::BuiltInUpperHalf();
  std::string out;
  for (const char* text : {"中", "Ā", "\u0081", "😀", "ŉ"}) EXPECT_FALSE(platform::EncodeWindows1252(table, text, out)) << text;
}

}  // namespace
