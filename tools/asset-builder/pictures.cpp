/*
 * Turns SVG drawings into 24-bit BMP files held in memory. ReadPictureList yields the entries;
 * RenderPicture takes one through a chain of SDL surfaces: drawn, converted to 32-bit ARGB,
 * stretched if its size is off, laid over white, converted to BGR24 and encoded. CheckBmp decodes
 * such bytes again to confirm size and format. Failures found on the way are thrown as
 * std::runtime_error, and owning pointers release the surfaces and streams when that happens.
 */
#include "pictures.h"

#include "list_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace tarnu_assets {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RwDeleter {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwDeleter>;

// SDL_GetError gives the latest message, so build this right after the failing call, before
// another SDL call can replace it.
std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

std::vector<PictureEntry> ReadPictureList(const std::filesystem::path& list) {
  std::vector<PictureEntry> entries;
  ReadListFile(list, "picture list", [&](const std::string& first, std::istringstream& words, int line_number) {
    PictureEntry entry;
    entry.name = first;
    entry.line = line_number;
    std::string source;
    std::string extra;
    // The read into `extra` has to fail: a fifth word makes the line malformed. Sizes of zero or
    // less are refused here because the surfaces and the output buffer are sized from them.
    if (!(words >> entry.width >> entry.height >> source) || (words >> extra) || entry.width <= 0 ||
        entry.height <= 0) {
      throw std::runtime_error(list.string() + ":" + std::to_string(line_number) +
                               ": expected NAME WIDTH HEIGHT SOURCE.svg");
    }
    // A relative source is taken from the list's folder; an absolute one replaces that folder, as
    // operator/ does for paths.
    entry.source = list.parent_path() / source;
    entries.push_back(entry);
  });
  return entries;
}

std::vector<unsigned char> RenderPicture(const PictureEntry& entry) {
  const std::string source = entry.source.string();
  if (!std::filesystem::is_regular_file(entry.source)) {
    throw std::runtime_error(source + ": picture source is missing");
  }
  RwPtr file(SDL_RWFromFile(source.c_str(), "rb"));
  if (!file) throw SdlFailure(source + ": cannot open");
  // IMG_isSVG puts the stream back where it found it, so the loader below still reads from the
  // start.
  if (!IMG_isSVG(file.get())) throw std::runtime_error(source + ": not an SVG file");

  // nanosvg keeps the drawing's proportions, so a source drawn at the output
  // size comes back at exactly that size.
  SurfacePtr drawn(IMG_LoadSizedSVG_RW(file.get(), entry.width, entry.height));
  if (!drawn) throw SdlFailure(source + ": does not render");
  if (drawn->w <= 0 || drawn->h <= 0) throw std::runtime_error(source + ": renders empty");

  // ARGB8888 keeps alpha in the top byte of each 32-bit pixel, which the visibility test relies
  // on.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!rgba) throw SdlFailure(source + ": cannot convert");
  // nanosvg quietly skips what it cannot parse, so a broken file comes back
  // as an empty canvas: treat a drawing without a single visible pixel as broken.
  bool visible = false;
  // Rows lie `pitch` bytes apart, which may be more than w * 4, so each row's address is worked
  // out in bytes. One pixel with alpha above 0 ends the search.
  for (int y = 0; y < rgba->h && !visible; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w && !visible; ++x) visible = (row[x] >> 24) != 0;
  }
  if (!visible) throw std::runtime_error(source + ": renders nothing (empty or broken SVG)");
  if (rgba->w != entry.width || rgba->h != entry.height) {
    // A drawing whose proportions differ from the wanted size is stretched to it.
    SurfacePtr stretched(
        SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The linear stretch works on 32-bit surfaces of the same format, so it has to come after the
    // conversion to ARGB8888.
    if (!stretched || SDL_SoftStretchLinear(rgba.get(), nullptr, stretched.get(), nullptr) != 0) {
      throw SdlFailure(source + ": cannot stretch to " + std::to_string(entry.width) + "x" +
                       std::to_string(entry.height));
    }
    rgba = std::move(stretched);
  }

  // Flatten over white: what the drawing leaves transparent becomes paper.
  SurfacePtr flat(
      SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_RGB888));
  if (!flat) throw SdlFailure(source + ": cannot make the canvas");
  // White must be there before the blit: a pixel of alpha 0 leaves it, 255 covers it and 128 mixes
  // about half and half.
  SDL_FillRect(flat.get(), nullptr, SDL_MapRGB(flat->format, 255, 255, 255));
  SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_BLEND);
  if (SDL_BlitSurface(rgba.get(), nullptr, flat.get(), nullptr) != 0) {
    throw SdlFailure(source + ": cannot flatten");
  }

  // Three bytes a pixel, no alpha: SDL writes such a surface as a plain 24-bit BMP.
  SurfacePtr bgr(SDL_ConvertSurfaceFormat(flat.get(), SDL_PIXELFORMAT_BGR24, 0));
  if (!bgr) throw SdlFailure(source + ": cannot convert to 24 bits");

  std::vector<unsigned char> bytes(static_cast<std::size_t>(entry.width * entry.height * 3 + 1024));
  // The stream writes straight into `bytes`, so the vector must not be resized until the BMP is
  // saved.
  RwPtr out(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!out || SDL_SaveBMP_RW(bgr.get(), out.get(), 0) != 0) {
    throw SdlFailure(source + ": cannot encode BMP");
  }
  // Saving leaves the stream just past the last byte, so its position is the file size. An 8 x 2
  // picture takes 54 + 2 * 24 = 102 of the 1072 bytes set aside.
  const Sint64 size = SDL_RWtell(out.get());
  if (size <= 0) throw SdlFailure(source + ": empty BMP");
  bytes.resize(static_cast<std::size_t>(size));
  return bytes;
}

// Loading back is not enough, since SDL also reads compressed BMPs. The raw header is therefore
// checked too: bytes 30 to 33 hold the compression field, where 0 means none.
void CheckBmp(const std::vector<unsigned char>& bmp, int width, int height, const std::string& what) {
  SurfacePtr loaded(SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())), 1));
  if (!loaded) throw SdlFailure(what + ": written BMP does not load back");
  if (loaded->w != width || loaded->h != height) {
    throw std::runtime_error(what + ": written BMP is " + std::to_string(loaded->w) + "x" +
                             std::to_string(loaded->h) + ", expected " + std::to_string(width) +
                             "x" + std::to_string(height));
  }
  if (loaded->format->BitsPerPixel != 24 || loaded->format->Amask != 0) {
    throw std::runtime_error(what + ": written BMP is not 24-bit without alpha");
  }
  // Uncompressed: the pixel data must fill the file after its headers.
  if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M' || bmp[30] != 0 || bmp[31] != 0 ||
      bmp[32] != 0 || bmp[33] != 0) {
    throw std::runtime_error(what + ": written BMP is not an uncompressed BMP");
  }
}

}  // namespace tarnu_assets
