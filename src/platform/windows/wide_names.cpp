/*
 * Converts UTF-8 to UTF-16 with two calls, one to measure and one to fill.
 */
#include "platform/windows/wide_names.h"

#include <windows.h>

namespace platform {

std::optional<std::wstring> WideName(const std::string& utf8) {
  if (utf8.find('\0') != std::string::npos) return std::nullopt;
  // MultiByteToWideChar fails on a length of zero, so an empty name returns early, as an empty
  // string.
  if (utf8.empty()) return std::wstring();
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
  return wide;
}

}  // namespace platform
