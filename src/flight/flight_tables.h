// The three flight screens' tables: bottom bound, engine keys with the
// intervals of each timer group and the speed text, and the altitude texts
// for climbing and diving. The spacing inside the texts is the game's own.
#pragma once

#include "flight/flight_controls.h"

namespace tarnu {

// Training: one group, Timer1 to Timer19.
const FlightTable& TrainingFlightTable();
// Enemy lines: groups meta; Timer1-19; Timer20-36; Timer37-52 and timer1misil2-timer16misil2.
const FlightTable& LinesFlightTable();
// Canyon: groups motor and motor1; the 68 chain step timers.
const FlightTable& CanyonFlightTable();

}  // namespace tarnu
