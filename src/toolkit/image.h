// An image control: shows a picture stretched, centred, or at its own size
// from the top-left corner (clipped); with AutoSize it takes the picture's size.
#pragma once

#include <memory>
#include <string>

#include "toolkit/control.h"

namespace tk {

struct ImageSettings {
  bool stretch = false;
  bool center = false;
  bool autoSize = false;
};

class Image : public Control {
 public:
  Image(Container& parent, std::string name, Rect bounds, ImageSettings s = {});

  // Reads a BMP file by a path relative to the working directory and
  // replaces the picture; a failed load throws and keeps the old one.
  void LoadPictureFile(const std::string& path);
  // A picture held in the layout itself.
  void SetStoredPicture(const unsigned char* data, std::size_t size);

  bool HasPicture() const { return picture_ != nullptr; }
  // "bmp/x.bmp" (last file loaded), "stored" or "none".
  const std::string& PictureSource() const { return source_; }
  ImageSettings Settings() const { return settings_; }

  void Paint(Canvas& canvas, const Rect& r) override;
  std::string Describe() const override;

 private:
  void Take(std::shared_ptr<Picture> p, std::string source);

  ImageSettings settings_;
  std::shared_ptr<Picture> picture_;
  std::string source_ = "none";
};

}  // namespace tk
