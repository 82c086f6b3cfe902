// Sounds: short effects synthesised from the recipes in assets/sounds/ and
// kept as 16-bit PCM mono WAV files. The recipe format is described at the top
// of assets/sounds/sounds.txt; everything random uses the recipe's seed, so a
// rebuild gives the very same bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarnu_assets {

// A value that moves during a layer: "A" (fixed) or "A..B..C" (evenly spaced
// points over the layer's length). Frequencies glide on a log scale.
struct Path {
  std::vector<double> points;
  bool empty() const { return points.empty(); }
  double At(double fraction) const;  // fraction of the layer, 0..1
};

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise, kCrackle };

struct Layer {
  Wave wave = Wave::kSine;
  Path freq;       // Hz, for the tones
  Path lowpass;    // Hz, optional
  Path highpass;   // Hz, optional
  double q = 0.707;
  double start = 0.0;   // s from the start of the sound
  double length = -1;   // s; negative means "to the end of the sound"
  double attack = 0.0;  // s, linear rise
  double hold = 0.0;    // s at full level after the attack
  double decay = 0.0;   // s, time constant of the exponential fall; 0 = none
  double level = 1.0;
  double density = 200.0;  // crackle: pops per second
  int line = 0;
};

struct SoundRecipe {
  std::string output;  // path below the runtime folder, e.g. "sfx/pic.wav"
  int rate = 44100;
  double length = 1.0;  // s
  unsigned long long seed = 1;
  double peak = 0.85;   // the loudest sample, as a fraction of full scale
  std::vector<Layer> layers;
  int line = 0;
};

// Reads a recipe file. Throws std::runtime_error naming the file and line.
std::vector<SoundRecipe> ReadSoundRecipes(const std::filesystem::path& file);

// Mixes the recipe and returns the bytes of a 16-bit PCM mono WAV file.
std::vector<unsigned char> SynthesiseSound(const SoundRecipe& recipe);

// Loads the WAV bytes back with SDL and checks format, channels and rate.
void CheckWav(const std::vector<unsigned char>& wav, const SoundRecipe& recipe);

}  // namespace tarnu_assets
