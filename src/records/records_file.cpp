#include "records/records_file.h"

#include <string_view>

#include "toolkit/application.h"
#include "toolkit/backend.h"
#include "toolkit/edit.h"
#include "toolkit/error.h"
#include "toolkit/text_layout.h"

namespace tarnu {

namespace {

// " Estrella Púrpura" and CR LF, in Windows-1252.
constexpr char kRecordTail[] = " Estrella P\xFArpura\r\n";
// The longest line the game writes: a full name box, one byte a character.
static_assert(tk::kEditMaxLength + sizeof kRecordTail - 1 < kRecordLineLimit, "a saved record must read back whole");
// A line ends at CR or at the end-of-file mark Ctrl-Z; a lone LF is text.
constexpr char kLineEnds[] = {'\x0D', '\x1A'};

// A name the record's character set cannot hold: refused with the number
// this fault has always shown.
constexpr int kNameNotEncodable = 84;

[[noreturn]] void Fail(int code) { throw tk::Error(IoErrorMessage(code)); }

std::string PathIn(const std::string& folder, const char* name) { return folder + "/" + name; }

}  // namespace

std::string IoErrorMessage(int code) {
  switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

bool FitsRecord(char32_t c) {
  std::string bytes;
  return tk::App().GetBackend().ToWindows1252(tk::ToUtf8(c), bytes);
}

void SaveRecordLine(const std::string& name, const std::string& folder) {
  std::string line;
  // The name box takes only what the record can hold; anything else here
  // would be saved as something other than what was shown.
  if (!tk::App().GetBackend().ToWindows1252(name, line)) Fail(kNameNotEncodable);
  line += kRecordTail;
  const int code =
      tk::App().GetBackend().ReplaceFile(PathIn(folder, kRecordFileName), PathIn(folder, kRecordTempName), line);
  if (code != tk::kFileDone) Fail(code);
}

std::string LoadRecordLine(const std::string& folder) {
  std::string bytes;
  const int code = tk::App().GetBackend().ReadFileStart(PathIn(folder, kRecordFileName), kRecordLineLimit, bytes);
  if (code != tk::kFileDone) Fail(code);
  // Up to the first line end, or the whole of what was read.
  const std::size_t end = bytes.find_first_of(std::string_view(kLineEnds, sizeof kLineEnds));
  if (end != std::string::npos) bytes.resize(end);
  return tk::App().GetBackend().FromWindows1252(bytes);
}

}  // namespace tarnu
