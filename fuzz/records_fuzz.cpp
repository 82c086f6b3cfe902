// Reads the input as RECORD.TXT, as the records window does: the first line
// or the error of the failure, never more than the line limit. Then saves
// the start of the input as a pilot's name: a name the record can hold reads
// back exactly as typed, with " Estrella Púrpura" after it.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "records/records_file.h"
#include "toolkit/error.h"
#include "toolkit/text_layout.h"

namespace {

bool ValidUtf8(const std::string& s) { return tk::ToUtf8(tk::ToUtf32(s)) == s; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::Game();
  const std::string& folder = fuzz_support::ScratchFolder();
  fuzz_support::WriteFile(folder + "/RECORD.TXT", data, size);
  try {
    // Each byte of the record is at most three bytes of UTF-8.
    if (tarnu::LoadRecordLine(folder).size() > 3 * tarnu::kRecordLineLimit) __builtin_trap();
  } catch (const tk::Error&) {
  }

  const std::string name(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
  try {
    tarnu::SaveRecordLine(name, folder);
  } catch (const tk::Error&) {
    return 0;  // a character the record cannot hold
  }
  const bool endsEarly = name.find_first_of(std::string("\r\x1A", 2)) != std::string::npos;
  if (!endsEarly && ValidUtf8(name) && tarnu::LoadRecordLine(folder) != name + " Estrella Púrpura") __builtin_trap();
  return 0;
}
