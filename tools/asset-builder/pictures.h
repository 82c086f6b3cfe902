// Pictures: SVG sources rendered by SDL2_image at a fixed size, flattened
// onto an opaque background and kept as whole 24-bit BMP files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarnu_assets {

// One line of a picture list: "NAME WIDTH HEIGHT SOURCE.svg".
// NAME is the output path (runtime pictures) or a function name (stored ones).
struct PictureEntry {
  std::string name;
  int width = 0;
  int height = 0;
  std::filesystem::path source;  // already resolved against the list's folder
  int line = 0;
};

// Reads a picture list; blank lines and lines starting with '#' are skipped.
// Throws std::runtime_error naming the file and line on a malformed entry.
std::vector<PictureEntry> ReadPictureList(const std::filesystem::path& list);

// Renders the entry's SVG at exactly width x height over white and returns the
// bytes of a 24-bit uncompressed BMP file. Throws std::runtime_error naming the
// source when it is missing or does not render.
std::vector<unsigned char> RenderPicture(const PictureEntry& entry);

// Loads the BMP bytes back with SDL and checks the size and the 24-bit depth.
// Throws std::runtime_error (mentioning `what`) when they do not match.
void CheckBmp(const std::vector<unsigned char>& bmp, int width, int height, const std::string& what);

}  // namespace tarnu_assets
