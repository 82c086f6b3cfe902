// The record file's bytes as the records tests write and expect them, and
// the message of the toolkit error an operation raises.
#pragma once

#include <string>

#include "toolkit/error.h"

namespace testing_support {

// " Estrella Púrpura" CR LF in Windows-1252, 17 bytes and the line end: a
// saved record is the pilot's name followed by this.
inline const std::string kRecordTail = std::string(" Estrella P\xFArpura") + "\r\n";
inline const std::string kOldRecord = "Viejo" + kRecordTail;
inline const std::string kNewRecord = "Ana" + kRecordTail;

// The message the error box would show (without its full stop), or
// "<no error>" when the operation raises none.
template <typename F>
std::string FailureOf(F&& operation) {
  try {
    operation();
  } catch (const tk::Error& e) {
    return e.what();
  }
  return "<no error>";
}

}  // namespace testing_support
