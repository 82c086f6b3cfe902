// The toolkit's backend on SDL2: BMP pictures, fonts, sound clips.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/font_library.h"
#include "platform/picture_cache.h"
#include "platform/surface_canvas.h"
#include "platform/windows1252.h"
#include "toolkit/backend.h"

namespace platform {

class SdlBackend : public tk::Backend {
 public:
  // `audible`: sound clips play through the sound device while it is open.
  explicit SdlBackend(bool audible);

  std::shared_ptr<tk::Picture> LoadPicture(const std::string& path, const std::string& pathAsNamed) override;
  std::shared_ptr<tk::Picture> PictureFromMemory(const unsigned char* data, std::size_t size) override;
  std::unique_ptr<tk::SoundClip> OpenSound(const std::string& path, std::string& error) override;
  void OpenFonts() override { fonts_.OpenAll(); }
  tk::Size MeasureText(std::string_view utf8, const tk::Font& font) override;
  int LineHeight(const tk::Font& font) override;
  bool ToWindows1252(std::string_view utf8, std::string& out) override;
  std::string FromWindows1252(std::string_view bytes) override;
  int ReadFileStart(const std::string& path, std::size_t limit, std::string& out) override;
  int ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view bytes) override;

  FontLibrary& Fonts() { return fonts_; }
  TextCache& Text() { return text_; }

 private:
  const UpperHalf& Windows1252Table();

  bool audible_;
  bool haveWindows1252_ = false;
  UpperHalf windows1252_{};
  FontLibrary fonts_;
  TextCache text_{fonts_};
  PictureCache pictures_;
  // Measured text runs: the flight read-outs are laid out again at every
  // repaint, and shaping a run costs far more than looking it up.
  std::map<std::tuple<std::string, std::string, int, bool>, tk::Size> measured_;
};

}  // namespace platform
