// What the toolkit asks of the machine underneath: pictures, text, sound and
// a surface to paint on. The SDL2 backend implements it; the toolkit itself
// never sees SDL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/geometry.h"

namespace tk {

// A decoded picture, opaque to the toolkit.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// A frame buffer being painted. Coordinates are window client pixels; every
// operation is clipped to the clip rectangle.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual Size Extent() const = 0;
  virtual void SetClip(const Rect& clip) = 0;
  virtual Rect Clip() const = 0;
  virtual void FillRect(const Rect& r, Color c) = 0;
  virtual void FillEllipse(const Rect& bounds, Color c) = 0;
  virtual void FillRoundRect(const Rect& bounds, int radius, Color c) = 0;
  // Draws the picture scaled into dst (dst the picture's own size: unscaled).
  virtual void DrawPicture(const Picture& p, const Rect& dst) = 0;
  // Draws one line of text, top-left of its line box at (x, y).
  virtual void DrawText(int x, int y, std::string_view utf8, const Font& font, Color c) = 0;
  // Reads one pixel back (tests and screenshots).
  virtual Color PixelAt(int x, int y) const = 0;
};

// A sound file opened for one player.
class SoundClip {
 public:
  virtual ~SoundClip() = default;
  virtual std::int64_t DurationMs() const = 0;
  // Sounds the clip from the given offset; returns at once.
  virtual void Play(std::int64_t fromMs) = 0;
};

// How a file operation ended. The numbers are those the game's messages know
// ("File not found" ...); any other number is the system's own error number.
enum FileCode : int {
  kFileDone = 0,
  kFileNotFound = 2,
  kFileNameInvalid = 3,
  kFileTooManyOpen = 4,
  kFileAccessDenied = 5,
  kFileWriteFault = 29,
  kFileReadFault = 30,
  kFileDiskFull = 101,
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Loads a BMP file; path already uses "/" as separator. Throws tk::Error
  // ("Cannot open file …" / "Bitmap image is not valid").
  virtual std::shared_ptr<Picture> LoadPicture(const std::string& path, const std::string& pathAsNamed) = 0;
  virtual std::shared_ptr<Picture> PictureFromMemory(const unsigned char* data, std::size_t size) = 0;
  // Opens a WAV file. On failure returns null and sets error to the reason.
  virtual std::unique_ptr<SoundClip> OpenSound(const std::string& path, std::string& error) = 0;
  // Opens every font the screens may use, before any screen is made: a
  // missing or damaged font file is a start-up fault (throws StartupError).
  virtual void OpenFonts() {}
  virtual Size MeasureText(std::string_view utf8, const Font& font) = 0;
  virtual int LineHeight(const Font& font) = 0;
  // Windows-1252, the character set of the game's text files. Encoding
  // fails (false) when a character has no byte in it.
  virtual bool ToWindows1252(std::string_view utf8, std::string& out) = 0;
  virtual std::string FromWindows1252(std::string_view bytes) = 0;
  // Up to `limit` bytes from the start of a regular file; another kind of
  // file is refused. Returns a FileCode.
  virtual int ReadFileStart(const std::string& path, std::size_t limit, std::string& out) = 0;
  // Replaces a file by one holding `bytes`, through `tempPath` beside it, so
  // that a failure leaves the old file whole; a read-only file is refused and
  // a link is replaced, never written through. Returns a FileCode.
  virtual int ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view bytes) = 0;
};

}  // namespace tk
