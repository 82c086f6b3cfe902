#include "records/records_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/text_layout.h"

namespace tarnu {

namespace {

// " Estrella Púrpura" and CR LF, in Windows-1252.
constexpr char kRecordTail[] = " Estrella P\xFArpura\r\n";
// A line ends at CR or at the end-of-file mark Ctrl-Z; a lone LF is text.
constexpr char kLineEnds[] = {'\x0D', '\x1A'};

// The game's own error codes, as its messages know them.
int IoCode(int err, bool writing) {
  switch (err) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
    case EBUSY: return 5;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return 101;
    case EIO: return writing ? 29 : 30;  // write fault / read fault
    default: return err;
  }
}

[[noreturn]] void Fail(int err, bool writing) { throw tk::Error(IoErrorMessage(IoCode(err, writing))); }

std::string PathIn(const std::string& folder, const char* name) { return folder + "/" + name; }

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
// system lets the administrator write any file, while a read-only record
// must stay protected for every player.
bool ModeAllowsWrite(const struct stat& st) {
  if (st.st_uid == geteuid()) return (st.st_mode & S_IWUSR) != 0;
  if (InGroup(st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

// The temporary file of a save in progress: removed unless the save went
// through to the end.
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

// The rename itself reaches the disk only with the folder.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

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
  if (!tk::App().GetBackend().ToWindows1252(name, line)) Fail(EILSEQ, true);
  line += kRecordTail;

  const std::string target = PathIn(folder, kRecordFileName);
  struct stat old {};
  const bool exists = lstat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(errno, true);
  if (exists && S_ISREG(old.st_mode) && !ModeAllowsWrite(old)) Fail(EACCES, true);

  TempFile temp(PathIn(folder, kRecordTempName));
  temp.Create();
  if (exists && S_ISREG(old.st_mode)) fchmod(temp.Fd(), old.st_mode & 07777);  // the record keeps its mode
  temp.Write(line);
  temp.FlushAndClose();
  temp.ReplaceWith(target);
  SyncFolder(folder);
}

std::string LoadRecordLine(const std::string& folder) {
  const std::string path = PathIn(folder, kRecordFileName);
  // Non-blocking, so that a pipe named like the record cannot hang the game.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail(errno, false);
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat st {};
  if (fstat(fd, &st) != 0) Fail(errno, false);
  if (S_ISDIR(st.st_mode)) Fail(EISDIR, false);
  if (!S_ISREG(st.st_mode)) Fail(EACCES, false);

  // Up to the first line end or the end of the file; what follows is never read.
  std::string line;
  char chunk[512];
  while (line.size() < kRecordLineLimit) {
    const std::size_t want = std::min(sizeof chunk, kRecordLineLimit - line.size());
    const ssize_t n = read(fd, chunk, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno, false);
    }
    if (n == 0) break;
    const std::string_view got(chunk, static_cast<std::size_t>(n));
    const std::size_t end = got.find_first_of(std::string_view(kLineEnds, sizeof kLineEnds));
    line.append(got.substr(0, end));
    if (end != std::string_view::npos) break;
  }
  return tk::App().GetBackend().FromWindows1252(line);
}

}  // namespace tarnu
