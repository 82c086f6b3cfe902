// RECORD.TXT: the one record of the game, a single line in Windows-1252 --
// the pilot's name, " Estrella Púrpura" and CR LF.
//
// A save never destroys the record already there: the new line goes to a
// temporary file beside it, which replaces RECORD.TXT only once it is
// written and closed. A failure shows its message in the error box and
// leaves the old file whole. A read-only RECORD.TXT refuses the save.
#pragma once

#include <string>

namespace tarnu {

inline constexpr const char* kRecordFileName = "RECORD.TXT";
inline constexpr const char* kRecordTempName = "RECORD.TXT.tmp";
// A record line is read up to this many bytes, a bound for memory's sake
// only: every line the game writes (a full name box, one byte a character,
// and the tail) is far shorter and reads back whole. The rest of a longer,
// foreign line is ignored, so a huge file without a line end costs no more.
inline constexpr std::size_t kRecordLineLimit = 64 * 1024;

// Writes the line for `name` (UTF-8). Throws tk::Error with the message of
// the failure ("File access denied", "Disk full", ...).
void SaveRecordLine(const std::string& name, const std::string& folder = ".");
// The first line of the file, as UTF-8. Throws tk::Error ("File not found", ...).
std::string LoadRecordLine(const std::string& folder = ".");

// Whether the record can hold the character (Windows-1252 has a byte for it).
bool FitsRecord(char32_t c);

// The message of an input/output error code.
std::string IoErrorMessage(int code);

}  // namespace tarnu
