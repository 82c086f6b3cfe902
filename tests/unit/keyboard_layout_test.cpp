// The top row's digit keys on every keyboard layout: on a screen steered by
// keys, a key 1 to 6 pressed alone that types something else than a digit
// (a French keyboard's & é " ' ( -) types its digit; everything else types
// what the layout gives, as before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "case_name.h"
#include "headless_app.h"
#include "platform/keyboard_input.h"
#include "toolkit/screen.h"
#include "toolkit/text_layout.h"

namespace {

class KeysScreen : public tk::Screen {
 public:
  explicit KeysScreen(bool steered) : tk::Screen("Teclas", {"Teclas", {0, 0, 100, 100}}) {
    OnKeyPress = [this](char32_t c) { typed += c; };
    if (steered) PadKey = [](tk::PadButton) { return U'\0'; };
  }
  std::u32string typed;
};

struct Case {
  const char* what;
  bool steered;  // a flight
  SDL_Scancode scancode;
  Uint16 mod;
  const char* text;  // what the layout types
  const char32_t* expected;
};

const Case kCases[] = {
    {"azerty_1_ampersand", true, SDL_SCANCODE_1, KMOD_NONE, "&", U"1"},
    {"azerty_2_eacute", true, SDL_SCANCODE_2, KMOD_NONE, "\xc3\xa9", U"2"},
    {"azerty_3_quote", true, SDL_SCANCODE_3, KMOD_NONE, "\"", U"3"},
    {"azerty_6_minus", true, SDL_SCANCODE_6, KMOD_NONE, "-", U"6"},
    {"azerty_num_lock_on", true, SDL_SCANCODE_5, KMOD_NUM, "(", U"5"},
    {"azerty_shift_types_the_digit", true, SDL_SCANCODE_4, KMOD_LSHIFT, "4", U"4"},
    {"qwerty_digit", true, SDL_SCANCODE_3, KMOD_NONE, "3", U"3"},
    {"qwerty_shift_symbol_stays", true, SDL_SCANCODE_1, KMOD_LSHIFT, "!", U"!"},
    {"altgr_stays", true, SDL_SCANCODE_2, KMOD_MODE, "~", U"~"},
    {"seventh_key_stays", true, SDL_SCANCODE_7, KMOD_NONE, "\xc3\xa8", U"\u00e8"},
    {"capital_a_stays", true, SDL_SCANCODE_Q, KMOD_CAPS, "A", U"A"},
    {"not_in_flight_eacute_stays", false, SDL_SCANCODE_2, KMOD_NONE, "\xc3\xa9", U"\u00e9"},
};

class KeyboardLayout : public testing::TestWithParam<Case> {};

TEST_P(KeyboardLayout, TopRowKey) {
  const Case& c = GetParam();
  testing_support::HeadlessApp h;
  KeysScreen screen(c.steered);
  screen.Show();
  platform::KeyboardInput keyboard(h.app());
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.scancode = c.scancode;
  down.key.keysym.sym = SDL_GetKeyFromScancode(c.scancode);
  down.key.keysym.mod = c.mod;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strncpy(text.text.text, c.text, sizeof text.text.text - 1);
  keyboard.Handle(down);
  keyboard.Handle(text);
  EXPECT_EQ(tk::ToUtf8(screen.typed), tk::ToUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardLayout, testing::ValuesIn(kCases), testing_support::NamedByWhat());

}  // namespace
