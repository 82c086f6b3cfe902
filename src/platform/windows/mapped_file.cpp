/*
 * Maps a whole file read-only for the object's lifetime: the constructor records the view's
 * address and size, and the destructor unmaps it.
 */
#include "platform/mapped_file.h"

#include <windows.h>

#include "platform/windows/wide_names.h"

namespace platform {

MappedFile::MappedFile(const std::string& path) {
  const std::optional<std::wstring> wide = WideName(path);
  if (!wide) return;
  HANDLE file = CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  opened_ = true;
  LARGE_INTEGER size{};
  // An empty file stays opened with no data, since Windows refuses to map zero bytes; a failed
  // mapping takes the flag back.
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0) {
    // The view keeps the mapping, and the mapping the file, open.
    HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    // Zero offset and zero length map the file from start to end.
    void* data = mapping != nullptr ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
    if (mapping != nullptr) CloseHandle(mapping);
    if (data != nullptr) data_ = data, size_ = static_cast<std::size_t>(size.QuadPart);
    else opened_ = false;
  }
  CloseHandle(file);
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) UnmapViewOfFile(data_);
}

}  // namespace platform
