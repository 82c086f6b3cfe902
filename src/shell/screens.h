// The eleven screens of the game, each reachable through its global
// instance, and the order they are created in. Every global is set before
// its screen's own construction runs.
#pragma once

namespace tarnu {

class TForm1;          // main menu (main window)
class TForm2;          // training briefing
class TForm3;          // training flight
class TAbout;          // About window
class Tmision;         // mission selection
class Tmisionlineas;   // enemy-lines briefing
class Tmisionlineas1;  // enemy-lines flight
class Tbomba;          // award screen
class TRecords;        // records window
class Tmisioncanon;    // canyon briefing
class Tmisioncanon1;   // canyon flight

inline TForm1* Form1 = nullptr;
inline TForm2* Form2 = nullptr;
inline TForm3* Form3 = nullptr;
inline TAbout* About = nullptr;
inline Tmision* mision = nullptr;
inline Tmisionlineas* misionlineas = nullptr;
inline Tmisionlineas1* misionlineas1 = nullptr;
inline Tbomba* bomba = nullptr;
inline TRecords* Records = nullptr;
inline Tmisioncanon* misioncanon = nullptr;
inline Tmisioncanon1* misioncanon1 = nullptr;

// Every screen's global, in the order the screens are created (the main
// menu first: it is the main window); they are destroyed in reverse. A new
// screen is added here, above, and its header included in game.cpp.
template <typename Visit>
void ForEachScreenGlobal(Visit&& visit) {
  visit(Form1);
  visit(Form2);
  visit(Form3);
  visit(About);
  visit(mision);
  visit(misionlineas);
  visit(misionlineas1);
  visit(bomba);
  visit(Records);
  visit(misioncanon);
  visit(misioncanon1);
}

// Posts the quit request: the current handler runs to its end, then the
// program ends with code 0.
void QuitGame();
// A typed "s" ends the game, on every screen that takes keys.
void QuitOnKeyS(char32_t key);

}  // namespace tarnu
