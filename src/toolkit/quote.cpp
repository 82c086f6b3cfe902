/*
 * Wraps a text in double quotes, byte by byte, escaping what would break up a trace line.
 */
#include "toolkit/quote.h"

#include <cstdio>

namespace tk {

std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    // Unsigned, or UTF-8 bytes from 0x80 up could count as negative, pass c < 0x20 and be escaped.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

}  // namespace tk
