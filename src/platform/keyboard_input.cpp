/*
 * Splits SDL's keyboard events into characters for TypeChar and keys for PressKey. A key press
 * arrives before the text it produces, so Handle leaves notes for that text at key down: digitKey_
 * holds the digit to type instead, and swallowSpace_ says a blank has already been used.
 */
#include "platform/keyboard_input.h"

#include <utility>

#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/text_layout.h"

namespace platform {

bool ToKey(SDL_Keycode k, tk::Key& out) {
  switch (k) {
    case SDLK_TAB: out = tk::Key::Tab; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = tk::Key::Enter; return true;
    case SDLK_ESCAPE: out = tk::Key::Escape; return true;
    case SDLK_SPACE: out = tk::Key::Space; return true;
    case SDLK_BACKSPACE: out = tk::Key::Backspace; return true;
    case SDLK_DELETE: out = tk::Key::Delete; return true;
    case SDLK_LEFT: out = tk::Key::Left; return true;
    case SDLK_RIGHT: out = tk::Key::Right; return true;
    case SDLK_UP: out = tk::Key::Up; return true;
    case SDLK_DOWN: out = tk::Key::Down; return true;
    case SDLK_HOME: out = tk::Key::Home; return true;
    case SDLK_END: out = tk::Key::End; return true;
    case SDLK_a: out = tk::Key::A; return true;
    case SDLK_c: out = tk::Key::C; return true;
    case SDLK_v: out = tk::Key::V; return true;
    case SDLK_x: out = tk::Key::X; return true;
    default: return false;
  }
}

namespace {

// The digit 1 to 6 of a top-row key pressed alone (its place, whatever the
// layout types there); 0 for every other key.
char32_t DigitRowKey(const SDL_Keysym& key) {
  // Caps Lock and Num Lock are left out, so the digits work with either on.
  constexpr Uint16 kModifiers = KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_GUI | KMOD_MODE;
  if ((key.mod & kModifiers) != 0 || key.scancode < SDL_SCANCODE_1 || key.scancode > SDL_SCANCODE_6) return 0;
  // Scancodes 1 to 6 are consecutive: the fourth key gives U'1' + 3, which is U'4'.
  return U'1' + (key.scancode - SDL_SCANCODE_1);
}

}  // namespace

bool KeyboardInput::Handle(const SDL_Event& e) {
  if (e.type == SDL_TEXTINPUT) {
    std::u32string text = tk::ToUtf32(e.text.text);
    const tk::Screen* active = app_.ActiveScreen();
    // Taken and cleared at once, so one press changes at most one text event. A character that is
    // already a digit stays as typed.
    const char32_t digit = std::exchange(digitKey_, 0);
    if (digit != 0 && text.size() == 1 && (text[0] < U'0' || text[0] > U'9') && active != nullptr &&
        active->SteeredByKeys() && !app_.BoxOpen())
      text[0] = digit;
    for (char32_t c : text) {
      if (c == U' ' && swallowSpace_) {
        swallowSpace_ = false;
        continue;
      }
      app_.TypeChar(c);
    }
    return true;
  }
  if (e.type != SDL_KEYDOWN) return e.type == SDL_KEYUP;
  digitKey_ = DigitRowKey(e.key.keysym);
  tk::Key k;
  const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
  const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
  const bool letter = e.key.keysym.sym == SDLK_a || e.key.keysym.sym == SDLK_c || e.key.keysym.sym == SDLK_v ||
                      e.key.keysym.sym == SDLK_x;
  // Without Ctrl these four letters are plain text and arrive as SDL_TEXTINPUT; passing them on
  // here as well would handle them twice.
  if (!ToKey(e.key.keysym.sym, k) || (letter && !ctrl)) return true;
  if (k == tk::Key::Space) {
    // A blank is also typed as text; with a box open it presses OK instead.
    if (app_.BoxOpen()) swallowSpace_ = true, app_.PressKey(k);
    return true;
  }
  // The system clipboard is copied in before the key acts, because pasting reads app_.clipboard;
  // copy and cut fill it, so they are copied out after PressKey.
  if (ctrl && k == tk::Key::V) {
    if (char* text = SDL_GetClipboardText()) {
      app_.clipboard = text;
      SDL_free(text);
    }
  }
  app_.PressKey(k, shift, ctrl);
  if (ctrl && (k == tk::Key::C || k == tk::Key::X)) SDL_SetClipboardText(app_.clipboard.c_str());
  return true;
}

}  // namespace platform
