/*
 * Holds one shared picture with a note of its source and draws it by the settings. File and stored
 * pictures both go through Take, which swaps picture and source together.
 */
#include "toolkit/image.h"

#include "toolkit/application.h"
#include "toolkit/paths.h"
#include "toolkit/screen.h"

namespace tk {

Image::Image(Container& parent, std::string name, Rect bounds, ImageSettings s)
    : Control(parent, std::move(name), bounds), settings_(s) {}

void Image::LoadPictureFile(const std::string& path) {
  // The native path goes to the backend, while the path as given is kept for Describe and the
  // trace.
  Take(backend().LoadPicture(NativePath(path), path), path);
  App().Trace("load " + OwnerScreen().Name() + "." + Name() + " " + path);
}

void Image::SetStoredPicture(const unsigned char* data, std::size_t size) {
  Take(backend().PictureFromMemory(data, size), "stored");
}

void Image::Take(std::shared_ptr<Picture> p, std::string source) {
  picture_ = std::move(p);
  source_ = std::move(source);
  if (settings_.autoSize && picture_) SetBounds({Left(), Top(), picture_->Width(), picture_->Height()});
  // Needed even after SetBounds, which does nothing when the new picture has the old one's size.
  Invalidate();
}

void Image::Paint(Canvas& canvas, const Rect& r) {
  if (!picture_) return;
  const int w = picture_->Width();
  const int h = picture_->Height();
  // Stretch wins over center. A centred picture larger than the control starts outside it: 100
  // wide in 60 begins 20 pixels to the left.
  if (settings_.stretch)
    canvas.DrawPicture(*picture_, r);
  else if (settings_.center)
    canvas.DrawPicture(*picture_, {r.left + (r.width - w) / 2, r.top + (r.height - h) / 2, w, h});
  else
    canvas.DrawPicture(*picture_, {r.left, r.top, w, h});
}

std::string Image::Describe() const { return " picture=" + source_; }

}  // namespace tk
