/*
 * Answers backend calls from maps and sets that a test fills, and paints onto pixels held in
 * memory. The drawing methods log the operation first and then colour pixels through Plot, which
 * applies the clip, so the log also holds operations that were clipped away. Loaded pictures carry
 * just a size and a colour, which DrawPicture turns into a fill. Text is measured and drawn with
 * the same fixed cell width, so layout and pixels agree.
 */
#include "toolkit/null_backend.h"

#include <algorithm>

#include "toolkit/error.h"
#include "toolkit/quote.h"
#include "toolkit/text_layout.h"

namespace tk {

namespace {

std::string Where(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

class DeclaredPicture : public Picture {
 public:
  DeclaredPicture(Size size, Color color) : size_(size), color_(color) {}
  int Width() const override { return size_.width; }
  int Height() const override { return size_.height; }
  Color Fill() const { return color_; }

 private:
  Size size_;
  Color color_;
};

// Writes its plays into the list it was given by reference, which belongs to the backend, so a
// clip must not outlive the backend that opened it.
class TimedClip : public SoundClip {
 public:
  TimedClip(std::string path, std::int64_t ms, std::vector<std::string>& plays)
      : path_(std::move(path)), ms_(ms), plays_(plays) {}
  std::int64_t DurationMs() const override { return ms_; }
  void Play(std::int64_t fromMs) override { plays_.push_back(path_ + " from " + std::to_string(fromMs)); }

 private:
  std::string path_;
  std::int64_t ms_;
  std::vector<std::string>& plays_;
};

// The bytes are joined unsigned and converted at the end, so negative values survive: 9C FF FF FF
// gives -100.
std::int32_t LittleEndian32(const unsigned char* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

// ---------------------------------------------------------------- canvas

RecordingCanvas::RecordingCanvas(Size extent, Color background)
    : extent_(extent),
      clip_{0, 0, extent.width, extent.height},
      pixels_(static_cast<std::size_t>(std::max(0, extent.width * extent.height)), background) {}

// Cutting the clip to the canvas is what keeps Plot's index inside the pixel vector, since Plot
// checks the clip alone.
void RecordingCanvas::SetClip(const Rect& clip) { clip_ = clip.Intersect({0, 0, extent_.width, extent_.height}); }

void RecordingCanvas::Plot(int x, int y, Color c) {
  if (clip_.Contains({x, y})) pixels_[static_cast<std::size_t>(y * extent_.width + x)] = c;
}

void RecordingCanvas::FillRect(const Rect& r, Color c) {
  drawn.push_back("fill " + Where(r) + " " + c.Hex());
  const Rect area = r.Intersect(clip_);
  for (int y = area.top; y < area.Bottom(); ++y)
    for (int x = area.left; x < area.Right(); ++x) Plot(x, y, c);
}

void RecordingCanvas::FillEllipse(const Rect& bounds, Color c) {
  drawn.push_back("ellipse " + Where(bounds) + " " + c.Hex());
  // Empty bounds are logged but not drawn; a zero radius would otherwise be a divisor below.
  if (bounds.Empty()) return;
  // Pixel centres inside the ellipse that fills the bounds.
  const double rx = bounds.width / 2.0, ry = bounds.height / 2.0;
  for (int y = bounds.top; y < bounds.Bottom(); ++y)
    for (int x = bounds.left; x < bounds.Right(); ++x) {
      // Offsets are scaled so that the ellipse becomes a unit circle. In a 4x4 box the corner
      // pixel has dx = dy = -0.75, sum 1.125, and stays unpainted; its neighbour at x = 1 has
      // 0.0625 + 0.5625 and is painted.
      const double dx = (x + 0.5 - bounds.left - rx) / rx, dy = (y + 0.5 - bounds.top - ry) / ry;
      if (dx * dx + dy * dy <= 1.0) Plot(x, y, c);
    }
}

void RecordingCanvas::FillRoundRect(const Rect& bounds, int radius, Color c) {
  drawn.push_back("roundrect " + Where(bounds) + " " + std::to_string(radius) + " " + c.Hex());
  for (int y = bounds.top; y < bounds.Bottom(); ++y)
    for (int x = bounds.left; x < bounds.Right(); ++x) {
      // Outside a corner's quarter circle stays unpainted.
      const int cx = std::clamp(x, bounds.left + radius, bounds.Right() - 1 - radius);
      const int cy = std::clamp(y, bounds.top + radius, bounds.Bottom() - 1 - radius);
      // (cx, cy) is the nearest point of the bounds shrunk by the radius. With radius 4 at the
      // origin, pixel (0, 0) is measured from (4, 4): 32 > 16, unpainted. Pixel (0, 10) on a
      // straight edge gives 16 and is painted.
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) Plot(x, y, c);
    }
}

void RecordingCanvas::DrawPicture(const Picture& p, const Rect& dst) {
  // A picture of another class has no declared colour and is drawn grey.
  const auto* declared = dynamic_cast<const DeclaredPicture*>(&p);
  const Color c = declared != nullptr ? declared->Fill() : Color::Grey();
  drawn.push_back("picture " + Where(dst) + " " + c.Hex());
  const Rect area = dst.Intersect(clip_);
  for (int y = area.top; y < area.Bottom(); ++y)
    for (int x = area.left; x < area.Right(); ++x) Plot(x, y, c);
}

void RecordingCanvas::DrawText(int x, int y, std::string_view utf8, const Font& font, Color c) {
  drawn.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + Quote(utf8) + " " + c.Hex());
  const int cellHeight = font.pixels + NullBackend::kLineGap;
  int left = x;
  for (char32_t ch : ToUtf32(utf8)) {
    // A one pixel margin keeps neighbouring cells apart: columns 1 to 5 of the 7 are filled. A
    // space paints nothing but still advances.
    if (ch != U' ')
      for (int py = y + 1; py < y + cellHeight - 1; ++py)
        for (int px = left + 1; px < left + NullBackend::kCharWidth - 1; ++px) Plot(px, py, c);
    left += NullBackend::kCharWidth;
  }
}

Color RecordingCanvas::PixelAt(int x, int y) const {
  // Points off the canvas give a default colour instead of an index outside the vector.
  if (x < 0 || y < 0 || x >= extent_.width || y >= extent_.height) return {};
  return pixels_[static_cast<std::size_t>(y * extent_.width + x)];
}

// ---------------------------------------------------------------- backend

void NullBackend::DeclarePicture(const std::string& path, Size size, Color color) { pictures_[path] = {size, color}; }

std::shared_ptr<Picture> NullBackend::LoadPicture(const std::string& path, const std::string& pathAsNamed) {
  const auto it = pictures_.find(path);
  // The lookup uses the full path, while the message shows the path as the caller named it.
  if (it == pictures_.end()) throw Error("Cannot open file " + pathAsNamed);
  return std::make_shared<DeclaredPicture>(it->second.size, it->second.color);
}

std::shared_ptr<Picture> NullBackend::PictureFromMemory(const unsigned char* data, std::size_t size) {
  constexpr std::size_t kWidthAt = 18, kHeightAt = 22;
  // The null check comes first because the later tests read the data. The height is the last field
  // needed, in bytes 22 to 25, so 26 bytes are enough.
  if (data == nullptr || size < kHeightAt + 4 || data[0] != 'B' || data[1] != 'M')
    throw Error("Bitmap image is not valid");
  const std::int32_t height = LittleEndian32(data + kHeightAt);
  // A negative height in a BMP marks rows stored top-down, so the size is its absolute value.
  return std::make_shared<DeclaredPicture>(Size{LittleEndian32(data + kWidthAt), height < 0 ? -height : height},
                                           Color::Grey());
}

std::unique_ptr<SoundClip> NullBackend::OpenSound(const std::string& path, std::string& error) {
  const auto it = sounds.find(path);
  // A missing sound is reported through the error text and a null result, whereas a missing
  // picture throws.
  if (it == sounds.end()) {
    error = "Cannot open sound file " + path;
    return nullptr;
  }
  return std::make_unique<TimedClip>(path, it->second, plays);
}

Size NullBackend::MeasureText(std::string_view utf8, const Font& font) {
  // Counts code points, not bytes: an accented letter of two UTF-8 bytes is still 7 pixels wide.
  return {static_cast<int>(ToUtf32(utf8).size()) * kCharWidth, LineHeight(font)};
}

bool NullBackend::ToWindows1252(std::string_view utf8, std::string& out) {
  out.clear();
  for (char32_t c : ToUtf32(utf8)) {
    // On refusal, out keeps the characters converted so far, so go by the result and not by out.
    if (c > 0xFF || (c >= 0x80 && c < 0xA0)) return false;
    out.push_back(static_cast<char>(c));
  }
  return true;
}

std::string NullBackend::FromWindows1252(std::string_view bytes) {
  std::u32string text;
  // The cast stops a signed char from being sign-extended: byte E9 must become U+00E9.
  for (char b : bytes) text.push_back(static_cast<unsigned char>(b));
  return ToUtf8(text);
}

int NullBackend::ReadFileStart(const std::string& path, std::size_t limit, std::string& out) {
  const auto it = files.find(path);
  // A missing file leaves out untouched.
  if (it == files.end()) return kFileNotFound;
  out = it->second.substr(0, limit);
  return kFileDone;
}

int NullBackend::ReplaceFile(const std::string& path, const std::string&, std::string_view bytes) {
  // A refused path keeps its old contents. The temporary path is ignored, as assigning the map
  // entry needs no intermediate file.
  if (readOnly.count(path) != 0) return kFileAccessDenied;
  files[path] = std::string(bytes);
  return kFileDone;
}

}  // namespace tk
