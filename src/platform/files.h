// The operating system's files, behind a few small functions. Each system has
// its own implementation of them (posix/, windows/); the rest of the game
// reaches them through the toolkit's backend.
//
// A failure is returned as a number of tk::FileCode (0: done).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The size of the regular file at `path`; nothing when there is no such
// file or it is something else (a folder, a device, a pipe).
std::optional<std::uint64_t> RegularFileSize(const std::string& path);

// Up to `limit` bytes from the start of the regular file at `path`. Any other
// kind of file is refused without waiting on it (a pipe with no writer).
int ReadFileStart(const std::string& path, std::size_t limit, std::string& out);

// Replaces the file at `path` by one holding `bytes`. They are written to
// `tempPath` first (a file beside it, removed again on failure), flushed to
// the disk and renamed over `path`, so on every failure the old file stays
// whole. The new file keeps the old one's permissions; a read-only file is
// refused even where the system would let the process write it anyway (the
// administrator); a link named `path` is replaced, never written through.
int ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view bytes);

// Whether `path` names the file or folder `own`, or lies inside that folder:
// by any spelling of it ("./", "..", a link, another name of the same file),
// whether it exists yet or not.
bool SameFileOrInside(const std::string& path, const std::string& own);

// A write into a pipe whose reader has gone fails (EPIPE) instead of ending
// the program (a trace piped into `head`).
void SurviveClosedPipes();

// std::fopen for a UTF-8 name on every system (Windows' own fopen reads the
// name in the ANSI code page): null, with errno set, when it cannot be opened.
std::FILE* OpenStream(const std::string& path, const char* mode);

}  // namespace platform
