#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "toolkit/backend.h"

namespace platform {

namespace {

// The game's code for a system error.
int CodeOf(int err, bool writing) {
  switch (err) {
    case ENOENT: return tk::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return tk::kFileNameInvalid;
    case EMFILE:
    case ENFILE: return tk::kFileTooManyOpen;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
    case EBUSY: return tk::kFileAccessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return tk::kFileDiskFull;
    case EIO: return writing ? tk::kFileWriteFault : tk::kFileReadFault;
    default: return err;
  }
}

// Ends a file operation early with its code.
struct Failure {
  int code;
};
[[noreturn]] void Fail(int err, bool writing) { throw Failure{CodeOf(err, writing)}; }

bool InGroup(gid_t gid) {
  if (gid == getegid()) return true;
  const int n = getgroups(0, nullptr);
  if (n <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(n));
  const int got = getgroups(n, groups.data());
  for (int i = 0; i < got; ++i)
    if (groups[static_cast<std::size_t>(i)] == gid) return true;
  return false;
}

// The write bit that applies to this process. Checked by hand because the
// system lets the administrator write any file, while a read-only file must
// stay protected for every player.
bool ModeAllowsWrite(const struct stat& st) {
  if (st.st_uid == geteuid()) return (st.st_mode & S_IWUSR) != 0;
  if (InGroup(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

// The temporary file of a replacement in progress: removed unless the
// replacement went through to the end.
class TempFile {
 public:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  ~TempFile() {
    if (fd_ >= 0) close(fd_);
    if (created_ && !kept_) unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void Create() {
    // A leftover of an interrupted save goes first (a folder stays and makes
    // the creation fail); O_EXCL and O_NOFOLLOW never write through a link.
    unlink(path_.c_str());
    fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) Fail(errno, true);
    created_ = true;
  }
  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(errno, true);
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  void FlushAndClose() {
    if (fsync(fd_) != 0 && errno != EINVAL) Fail(errno, true);
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) Fail(errno, true);
  }
  void ReplaceWith(const std::string& target) {
    if (rename(path_.c_str(), target.c_str()) != 0) Fail(errno, true);
    kept_ = true;
  }
  int Fd() const { return fd_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool created_ = false;
  bool kept_ = false;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename itself reaches the disk only with the folder.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::uint64_t> RegularFileSize(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

int ReadFileStart(const std::string& path, std::size_t limit, std::string& out) try {
  out.clear();
  // Non-blocking, so that a pipe named like the file cannot hang the game.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail(errno, false);
  const Descriptor file(fd);
  struct stat st {};
  if (fstat(fd, &st) != 0) Fail(errno, false);
  if (S_ISDIR(st.st_mode)) Fail(EISDIR, false);
  if (!S_ISREG(st.st_mode)) Fail(EACCES, false);
  char chunk[4096];
  while (out.size() < limit) {
    const ssize_t n = read(fd, chunk, std::min(sizeof chunk, limit - out.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno, false);
    }
    if (n == 0) break;
    out.append(chunk, static_cast<std::size_t>(n));
  }
  return tk::kFileDone;
} catch (const Failure& f) {
  out.clear();
  return f.code;
}

int ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view bytes) try {
  struct stat old {};
  const bool exists = lstat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(errno, true);
  if (exists && S_ISREG(old.st_mode) && !ModeAllowsWrite(old)) Fail(EACCES, true);

  TempFile temp(tempPath);
  temp.Create();
  if (exists && S_ISREG(old.st_mode)) fchmod(temp.Fd(), old.st_mode & 07777);  // the file keeps its mode
  temp.Write(bytes);
  temp.FlushAndClose();
  temp.ReplaceWith(path);
  SyncFolder(FolderOf(path));
  return tk::kFileDone;
} catch (const Failure& f) {
  return f.code;
}

std::FILE* OpenStream(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

void SurviveClosedPipes() { signal(SIGPIPE, SIG_IGN); }

}  // namespace platform
