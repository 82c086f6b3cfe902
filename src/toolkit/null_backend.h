// A backend with no machine under it, for the toolkit's own tests: text of
// fixed-width characters, pictures of declared sizes, sound clips of set
// lengths, files kept in memory, and a canvas that keeps its pixels and
// writes down every drawing operation.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "toolkit/backend.h"

namespace tk {

// A canvas of plain pixels. Text is drawn as one filled cell per visible
// character, a picture as a fill of its declared colour.
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(Size extent, Color background = Color::White());

  Size Extent() const override { return extent_; }
  void SetClip(const Rect& clip) override;
  Rect Clip() const override { return clip_; }
  void FillRect(const Rect& r, Color c) override;
  void FillEllipse(const Rect& bounds, Color c) override;
  void FillRoundRect(const Rect& bounds, int radius, Color c) override;
  void DrawPicture(const Picture& p, const Rect& dst) override;
  void DrawText(int x, int y, std::string_view utf8, const Font& font, Color c) override;
  Color PixelAt(int x, int y) const override;

  // One line per operation, in order: "fill 0,0 10x10 #ffffff", "text 4,2 "Hola" #000000" ...
  std::vector<std::string> drawn;

 private:
  void Plot(int x, int y, Color c);

  Size extent_;
  Rect clip_;
  std::vector<Color> pixels_;
};

class NullBackend : public Backend {
 public:
  // Every character of every font is this wide; a line is the font's pixel
  // height and this much more.
  static constexpr int kCharWidth = 7;
  static constexpr int kLineGap = 2;

  // A picture file at `path`, of this size, drawn in this colour.
  void DeclarePicture(const std::string& path, Size size, Color color = Color::Grey());

  std::shared_ptr<Picture> LoadPicture(const std::string& path, const std::string& pathAsNamed) override;
  // The size is read from a BMP file's header.
  std::shared_ptr<Picture> PictureFromMemory(const unsigned char* data, std::size_t size) override;
  std::unique_ptr<SoundClip> OpenSound(const std::string& path, std::string& error) override;
  Size MeasureText(std::string_view utf8, const Font& font) override;
  int LineHeight(const Font& font) override { return font.pixels + kLineGap; }
  // Windows-1252 as far as it is Latin-1: the characters of 0x80 to 0x9F are
  // refused here and left to the real backend.
  bool ToWindows1252(std::string_view utf8, std::string& out) override;
  std::string FromWindows1252(std::string_view bytes) override;
  int ReadFileStart(const std::string& path, std::size_t limit, std::string& out) override;
  int ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view bytes) override;

  // The sound files, by path, with the length of their clips in ms.
  std::map<std::string, std::int64_t> sounds;
  // Every clip's play, in order: "sfx/pic.wav from 0".
  std::vector<std::string> plays;
  // The files, by path; a path in readOnly refuses to be replaced.
  std::map<std::string, std::string> files;
  std::set<std::string> readOnly;

 private:
  struct Declared {
    Size size;
    Color color;
  };
  std::map<std::string, Declared> pictures_;
};

}  // namespace tk
