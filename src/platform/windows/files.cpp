#include "platform/files.h"

#include <windows.h>
#undef ReplaceFile  // the system's name for ReplaceFileW, not ours

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/windows/wide_names.h"
#include "toolkit/backend.h"

namespace platform {

namespace {

// The game's code for a system error, the same as on the other systems for
// the same fault: a missing folder is "not found" as on Linux. Codes with no
// counterpart are Windows' own numbers.
int CodeOf(DWORD err) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return tk::kFileNotFound;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE: return tk::kFileNameInvalid;
    case ERROR_TOO_MANY_OPEN_FILES: return tk::kFileTooManyOpen;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return tk::kFileAccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return tk::kFileDiskFull;
    case ERROR_WRITE_FAULT: return tk::kFileWriteFault;
    case ERROR_READ_FAULT: return tk::kFileReadFault;
    default: return static_cast<int>(err);
  }
}

// Ends a file operation early with its code.
struct Failure {
  int code;
};
[[noreturn]] void Fail(int code) { throw Failure{code}; }
[[noreturn]] void FailWithLastError() { Fail(CodeOf(GetLastError())); }

std::wstring WideOrFail(const std::string& path) {
  std::optional<std::wstring> wide = WideName(path);
  if (!wide) Fail(tk::kFileNameInvalid);
  return *wide;
}

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE Get() const { return h_; }
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
  bool Close() {
    const bool ok = !Valid() || CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }
  void Reset(HANDLE h) {
    Close();
    h_ = h;
  }

 private:
  HANDLE h_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A file on a disk, not a folder: devices (NUL, CON, COM1) and pipes are
// something else.
bool IsRegularFile(HANDLE h, BY_HANDLE_FILE_INFORMATION& info) {
  return GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The temporary file of a replacement in progress: removed unless the
// replacement went through to the end.
class TempFile {
 public:
  explicit TempFile(std::wstring path) : path_(std::move(path)) {}
  ~TempFile() {
    file_.Close();
    if (created_ && !kept_) DeleteFileW(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void Create(DWORD attributes) {
    // A leftover of an interrupted save goes first (a folder stays and makes
    // the creation fail); CREATE_NEW never writes through a link.
    DeleteFileW(path_.c_str());
    HANDLE h = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (h == INVALID_HANDLE_VALUE) FailWithLastError();
    file_.Reset(h);
    created_ = true;
  }
  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (!WriteFile(file_.Get(), bytes.data(), chunk, &written, nullptr)) FailWithLastError();
      bytes.remove_prefix(written);
    }
  }
  void FlushAndClose() {
    if (!FlushFileBuffers(file_.Get())) FailWithLastError();
    if (!file_.Close()) FailWithLastError();
  }
  // One step on the same volume: the old file or the new one, never neither.
  void ReplaceWith(const std::wstring& target) {
    if (!MoveFileExW(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      FailWithLastError();
    kept_ = true;
  }

 private:
  std::wstring path_;
  Handle file_{INVALID_HANDLE_VALUE};
  bool created_ = false;
  bool kept_ = false;
};

}  // namespace

std::optional<std::uint64_t> RegularFileSize(const std::string& path) {
  const std::optional<std::wstring> wide = WideName(path);
  if (!wide) return std::nullopt;
  // No access asked: only the file's facts are read, never its contents.
  const Handle file(CreateFileW(wide->c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.Valid() || !IsRegularFile(file.Get(), info)) return std::nullopt;
  return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

int ReadFileStart(const std::string& path, std::size_t limit, std::string& out) try {
  out.clear();
  const std::wstring wide = WideOrFail(path);
  // A folder does not open this way: access denied, as on the other systems.
  const Handle file(CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
  if (!file.Valid()) FailWithLastError();
  BY_HANDLE_FILE_INFORMATION info{};
  if (!IsRegularFile(file.Get(), info)) Fail(tk::kFileAccessDenied);
  char chunk[4096];
  while (out.size() < limit) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min(sizeof chunk, limit - out.size()));
    if (!ReadFile(file.Get(), chunk, want, &got, nullptr)) FailWithLastError();
    if (got == 0) break;
    out.append(chunk, got);
  }
  return tk::kFileDone;
} catch (const Failure& f) {
  out.clear();
  return f.code;
}

int ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view bytes) try {
  const std::wstring target = WideOrFail(path);
  const std::wstring temp = WideOrFail(tempPath);
  const DWORD old = GetFileAttributesW(target.c_str());
  const DWORD why = old == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_SUCCESS;
  if (why != ERROR_SUCCESS && why != ERROR_FILE_NOT_FOUND && why != ERROR_PATH_NOT_FOUND) Fail(CodeOf(why));
  const bool exists = old != INVALID_FILE_ATTRIBUTES;
  // A read-only file stays as it is, even for a process allowed to change it.
  if (exists && (old & FILE_ATTRIBUTE_READONLY) != 0) Fail(tk::kFileAccessDenied);
  // The new file keeps the old one's visible attributes (hidden, archive ...).
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const bool oldIsFile = exists && (old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
  const DWORD attributes = oldIsFile && (old & kKept) != 0 ? (old & kKept) : FILE_ATTRIBUTE_NORMAL;

  TempFile file(temp);
  file.Create(attributes);
  file.Write(bytes);
  file.FlushAndClose();
  file.ReplaceWith(target);
  return tk::kFileDone;
} catch (const Failure& f) {
  return f.code;
}

std::FILE* OpenStream(const std::string& path, const char* mode) {
  const std::optional<std::wstring> wide = WideName(path);
  if (!wide) {
    errno = EINVAL;
    return nullptr;
  }
  const std::wstring wideMode(mode, mode + std::strlen(mode));
  return _wfopen(wide->c_str(), wideMode.c_str());
}

// Windows has no signal for it: the write fails as it is.
void SurviveClosedPipes() {}

}  // namespace platform
