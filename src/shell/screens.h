// The eleven screens of the game, each reachable through its global
// instance. Every global is set before its screen's own construction runs.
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

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TAbout* About;
extern Tmision* mision;
extern Tmisionlineas* misionlineas;
extern Tmisionlineas1* misionlineas1;
extern Tbomba* bomba;
extern TRecords* Records;
extern Tmisioncanon* misioncanon;
extern Tmisioncanon1* misioncanon1;

// Posts the quit request: the current handler runs to its end, then the
// program ends with code 0.
void QuitGame();

}  // namespace tarnu
