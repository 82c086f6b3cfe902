/*
 * Turns text recipes into 16-bit mono WAV files held in memory. ReadSoundRecipes starts a recipe
 * at each `sound` line and attaches the `layer` lines after it; SynthesiseSound sums the layers
 * into one buffer of doubles through MixLayer, scales the sum to the wanted peak and writes header
 * and samples; CheckWav loads the result back through SDL. Each layer gets its own random
 * generator, filters and phase, so nothing carries over from one layer or sound to the next.
 */
#include "sounds.h"

#include "list_file.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace tarnu_assets {
namespace {

// ---------------------------------------------------------------- parsing

std::runtime_error RecipeError(const std::filesystem::path& file, int line, const std::string& what) {
  return std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

// stod stops at the first character it cannot use, so the count of used characters must match the
// whole text: "12k" uses 2 of 3 and is refused. Empty or out-of-range text makes stod throw, which
// ends in the same error.
double ParseNumber(const std::string& text, const std::filesystem::path& file, int line) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size()) throw RecipeError(file, line, "not a number: " + text);
  return value;
}

// "880..440" is cut at position 3 and goes on from 5. An empty piece, as in "880..", is refused by
// ParseNumber, so a returned path has at least one point.
Path ParsePath(const std::string& text, const std::filesystem::path& file, int line) {
  Path path;
  std::size_t from = 0;
  while (true) {
    const std::size_t dots = text.find("..", from);
    path.points.push_back(ParseNumber(text.substr(from, dots - from), file, line));
    if (dots == std::string::npos) break;
    from = dots + 2;
  }
  return path;
}

Wave ParseWave(const std::string& text, const std::filesystem::path& file, int line) {
  static const std::map<std::string, Wave> kWaves = {
      {"sine", Wave::kSine},   {"triangle", Wave::kTriangle}, {"square", Wave::kSquare},
      {"saw", Wave::kSaw},     {"noise", Wave::kNoise},       {"crackle", Wave::kCrackle}};
  const auto found = kWaves.find(text);
  if (found == kWaves.end()) throw RecipeError(file, line, "unknown wave: " + text);
  return found->second;
}

// Splits "key=value" words; returns false for a word without '='.
bool SplitSetting(const std::string& word, std::string& key, std::string& value) {
  // Splits at the first '='. An empty key is refused here, while an empty value passes and is left
  // to the value's own parser.
  const std::size_t eq = word.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  key = word.substr(0, eq);
  value = word.substr(eq + 1);
  return true;
}

// ---------------------------------------------------------------- synthesis

// splitmix64: small, fast and the same on every compiler.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    // Unsigned arithmetic wraps at 2^64 by definition, so the sequence depends on the seed alone.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Dropping 11 bits leaves 53, as many as a double holds exactly; the largest result is 1 -
  // 2^-53, so 1.0 is never reached.
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }  // [0, 1)
  double Signed() { return Uniform() * 2.0 - 1.0; }                            // [-1, 1)

 private:
  std::uint64_t state_;
};

// State-variable filter (trapezoidal form): stays well behaved while its
// cutoff sweeps from sample to sample.
class Filter {
 public:
  // Returns the low-pass and high-pass outputs for one input sample.
  void Run(double in, double cutoff, double q, double rate, double& low, double& high) {
    // tan shoots up as the cutoff nears half the sample rate, so it is held at 45% of the rate:
    // 19845 Hz at 44100.
    cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
    const double g = std::tan(std::numbers::pi * cutoff / rate);
    // Needs q above zero; ReadSoundRecipes refuses 0.05 and less.
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // These two values carry the filter from one sample to the next. Samples must therefore arrive
    // in order, and each signal needs a Filter of its own.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    low = v2;
    high = in - k * v1 - v2;
  }

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

double Envelope(const Layer& layer, double t, double length) {
  double amp = 1.0;
  if (layer.attack > 0.0 && t < layer.attack) amp = t / layer.attack;
  const double fall_from = layer.attack + layer.hold;
  if (layer.decay > 0.0 && t > fall_from) amp *= std::exp(-(t - fall_from) / layer.decay);
  const double tail = 0.004;  // a short fade at the layer's end avoids a click
  if (t > length - tail) amp *= std::max(0.0, (length - t) / tail);
  return amp;
}

void MixLayer(const Layer& layer, const SoundRecipe& recipe, std::size_t index, std::vector<double>& mix) {
  const double rate = recipe.rate;
  // A layer without a length runs to the end of the sound: starting at 0.25 in a sound of 1 s
  // gives 0.75.
  const double length = layer.length < 0 ? recipe.length - layer.start : layer.length;
  const auto first = static_cast<std::size_t>(std::lround(layer.start * rate));
  const auto count = static_cast<std::size_t>(std::lround(length * rate));
  // The layer's index is part of the seed so that two noise layers in one sound differ: seed 1
  // gives 1000003 for the first and 1000004 for the second. Reordering layers therefore changes
  // their noise.
  Random random(recipe.seed * 1000003ULL + index);
  Filter low_filter;
  Filter high_filter;
  double phase = 0.0;
  double brown = 0.0;
  // Samples that would fall past the end of the mix are dropped.
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Reaches exactly 1 at the last sample; a layer of one sample would otherwise divide by zero.
    const double fraction = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    double sample = 0.0;
    switch (layer.wave) {
      case Wave::kNoise:
        // A touch of brown noise under the white keeps low rumbles full.
        brown = std::clamp(brown * 0.98 + random.Signed() * 0.2, -1.0, 1.0);
        sample = random.Signed() * 0.7 + brown * 0.6;
        break;
      case Wave::kCrackle:
        // The chance of a pop per sample is density / rate: 441 pops a second at 44100 Hz is 1 in
        // 100. The pop's height is drawn only when there is one.
        sample = random.Uniform() < layer.density / rate ? random.Signed() * 2.0 : 0.0;
        break;
      default: {
        const double freq = layer.freq.empty() ? 440.0 : layer.freq.At(fraction);
        // The phase is summed step by step because the frequency may glide; freq * t would make it
        // jump. Taking off the whole part keeps it in [0, 1), the range the wave shapes below
        // expect.
        phase += freq / rate;
        phase -= std::floor(phase);
        switch (layer.wave) {
          case Wave::kSine: sample = std::sin(2.0 * std::numbers::pi * phase); break;
          // Runs from -1 at phase 0 up to 1 at 0.5 and back.
          case Wave::kTriangle: sample = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
          case Wave::kSquare: sample = phase < 0.5 ? 0.8 : -0.8; break;
          case Wave::kSaw: sample = 2.0 * phase - 1.0; break;
          default: break;
        }
      }
    }
    double low = 0.0;
    double high = 0.0;
    // The filters work in series, the high-pass on what the low-pass left, so giving both yields a
    // band. Each keeps one output and ignores the other.
    if (!layer.lowpass.empty()) {
      low_filter.Run(sample, layer.lowpass.At(fraction), layer.q, rate, low, high);
      sample = low;
    }
    if (!layer.highpass.empty()) {
      high_filter.Run(sample, layer.highpass.At(fraction), layer.q, rate, low, high);
      sample = high;
    }
    mix[first + i] += sample * layer.level * Envelope(layer, t, length);
  }
}

// Lowest byte first, as WAV wants it: 44100 is 0xAC44 and goes out in 4 bytes as 44 AC 00 00.
void PutLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

// The path must not be empty; MixLayer checks that before each call. For 880..440..220 at 0.25,
// spot is 0.5, so i = 0, f = 0.5 and the result is 880 * sqrt(0.5), about 622: halfway in pitch,
// where a straight line would give 660.
double Path::At(double fraction) const {
  if (points.size() == 1) return points[0];
  const double spot = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(points.size() - 1);
  // At fraction 1 this stays on the last pair, with f = 1, instead of reading past the end.
  const auto i = std::min(static_cast<std::size_t>(spot), points.size() - 2);
  const double f = spot - static_cast<double>(i);
  const double a = points[i];
  const double b = points[i + 1];
  if (a > 0.0 && b > 0.0) return a * std::pow(b / a, f);  // glide evenly in pitch
  return a + (b - a) * f;
}

std::vector<SoundRecipe> ReadSoundRecipes(const std::filesystem::path& file) {
  std::vector<SoundRecipe> recipes;
  ReadListFile(file, "sound recipes", [&](const std::string& kind, std::istringstream& words, int line) {
    std::string word;
    std::string key;
    std::string value;
    if (kind == "sound") {
      SoundRecipe recipe;
      recipe.line = line;
      // An '=' here means the output name was left out and a setting stands in its place.
      if (!(words >> recipe.output) || recipe.output.find('=') != std::string::npos) {
        throw RecipeError(file, line, "expected: sound OUTPUT.wav key=value ...");
      }
      while (words >> word) {
        if (!SplitSetting(word, key, value)) throw RecipeError(file, line, "expected key=value: " + word);
        if (key == "rate") recipe.rate = static_cast<int>(ParseNumber(value, file, line));
        else if (key == "length") recipe.length = ParseNumber(value, file, line);
        else if (key == "seed") recipe.seed = static_cast<unsigned long long>(ParseNumber(value, file, line));
        else if (key == "peak") recipe.peak = ParseNumber(value, file, line);
        else throw RecipeError(file, line, "unknown sound setting: " + key);
      }
      if (recipe.rate != 22050 && recipe.rate != 44100) throw RecipeError(file, line, "rate must be 22050 or 44100");
      if (recipe.length <= 0.0 || recipe.length > 10.0) throw RecipeError(file, line, "length must be 0..10 s");
      recipes.push_back(recipe);
    } else if (kind == "layer") {
      // The layer is added to recipes.back(), which needs at least one recipe.
      if (recipes.empty()) throw RecipeError(file, line, "a layer needs a sound line before it");
      Layer layer;
      layer.line = line;
      while (words >> word) {
        if (!SplitSetting(word, key, value)) throw RecipeError(file, line, "expected key=value: " + word);
        if (key == "wave") layer.wave = ParseWave(value, file, line);
        else if (key == "freq") layer.freq = ParsePath(value, file, line);
        else if (key == "lowpass") layer.lowpass = ParsePath(value, file, line);
        else if (key == "highpass") layer.highpass = ParsePath(value, file, line);
        else if (key == "q") layer.q = ParseNumber(value, file, line);
        else if (key == "start") layer.start = ParseNumber(value, file, line);
        else if (key == "length") layer.length = ParseNumber(value, file, line);
        else if (key == "attack") layer.attack = ParseNumber(value, file, line);
        else if (key == "hold") layer.hold = ParseNumber(value, file, line);
        else if (key == "decay") layer.decay = ParseNumber(value, file, line);
        else if (key == "level") layer.level = ParseNumber(value, file, line);
        else if (key == "density") layer.density = ParseNumber(value, file, line);
        else throw RecipeError(file, line, "unknown layer setting: " + key);
      }
      if (layer.q <= 0.05) throw RecipeError(file, line, "q must be above 0.05");
      recipes.back().layers.push_back(layer);
    } else {
      throw RecipeError(file, line, "expected a 'sound' or 'layer' line, found: " + kind);
    }
  });
  // Can only be checked after the whole file is read, since layers come after their sound line.
  for (const SoundRecipe& recipe : recipes) {
    if (recipe.layers.empty()) throw RecipeError(file, recipe.line, recipe.output + " has no layers");
  }
  return recipes;
}

std::vector<unsigned char> SynthesiseSound(const SoundRecipe& recipe) {
  const auto frames = static_cast<std::size_t>(std::lround(recipe.length * recipe.rate));
  std::vector<double> mix(frames, 0.0);
  for (std::size_t i = 0; i < recipe.layers.size(); ++i) MixLayer(recipe.layers[i], recipe, i, mix);

  // The layers' sum may exceed 1, so the loudest sample is scaled to the peak: 2.5 with peak 0.85
  // gives a gain of 0.34. Layer levels thus matter only relative to each other. Silence is refused
  // before it becomes a divisor.
  double loudest = 0.0;
  for (double s : mix) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0.0) throw std::runtime_error(recipe.output + ": the recipe makes silence");
  const double gain = recipe.peak / loudest;

  const auto data_bytes = static_cast<std::uint32_t>(frames * 2);
  std::vector<unsigned char> wav;
  wav.reserve(44 + data_bytes);
  const auto rate = static_cast<std::uint32_t>(recipe.rate);
  wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
  // Counts the bytes after this field: the 44 of the header less the first 8, plus the samples.
  PutLe(wav, 36 + data_bytes, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(wav, 16, 4);        // fmt chunk size
  PutLe(wav, 1, 2);         // PCM
  PutLe(wav, 1, 2);         // mono
  PutLe(wav, rate, 4);      // sample rate
  PutLe(wav, rate * 2, 4);  // bytes per second
  PutLe(wav, 2, 2);         // bytes per frame
  PutLe(wav, 16, 2);        // bits per sample
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  PutLe(wav, data_bytes, 4);
  for (double s : mix) {
    // The clamp holds samples within 16 bits even if the recipe asks for a peak above 1. The casts
    // keep the two's complement bits, so -1 is written as FF FF.
    const long value = std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0);
    PutLe(wav, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))), 2);
  }
  return wav;
}

void CheckWav(const std::vector<unsigned char>& wav, const SoundRecipe& recipe) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &buffer, &length)) {
    throw std::runtime_error(recipe.output + ": written WAV does not load back: " + SDL_GetError());
  }
  // Only the format and the length are compared, so the samples can go at once.
  SDL_FreeWAV(buffer);
  if (spec.format != AUDIO_S16LSB || spec.channels != 1 || spec.freq != recipe.rate) {
    throw std::runtime_error(recipe.output + ": written WAV is not 16-bit mono at " + std::to_string(recipe.rate) + " Hz");
  }
  // 44 is the header SynthesiseSound writes: 4410 samples make 8820 bytes of data in a file of
  // 8864.
  if (length != wav.size() - 44) throw std::runtime_error(recipe.output + ": written WAV has the wrong length");
}

}  // namespace tarnu_assets
