/*
 * Holds the numbers and texts that set the flight screens apart, for the controls they share. A
 * key press picks an engine row by its character and hands its intervals, column by column, to the
 * timer groups; a climb or dive looks up the new plane position for an exact match. A position
 * without a row shows plain "Ascenso" or "Descenso", so gaps are allowed. Rows run from slow to
 * fast because the shoulder buttons step through them in order.
 */
#include "flight/flight_tables.h"

namespace tarnu {

namespace {

// The rows keep bare pointers, so a text has to outlive the tables, as a literal does.
const char* const kMaxAltitude = "¡Altura máxima!";
const char* const kMinAltitude = "¡Altura mínima!";

}  // namespace

// Climbing from 80 to 75 shows "35000  m"; the next press, to 70, finds no row and shows
// "Ascenso".
const FlightTable& TrainingFlightTable() {
  static const FlightTable table{
      300,
      {
          {U'1', {800}, "800 km/h"},
          {U'2', {600}, "1000 km/h"},
          {U'3', {400}, "1500 km/h"},
          {U'4', {300}, "2000 km/h"},
          {U'5', {100}, "Match 3 Vel Máxima"},
      },
      {
          {50, kMaxAltitude}, {55, kMaxAltitude}, {60, "¡Peligro, altura!"}, {65, "35500  m"},
          {75, "35000  m"}, {80, "34500  m"}, {90, "30000   m"}, {95, "30000   m"},
          {100, "30000   m"}, {105, "30000   m"}, {110, "30000   m"},
      },
      {
          {250, "15000   m"}, {255, "15000   m"}, {260, "15000  m"}, {265, "13000   m"},
          {270, "13000   m"}, {275, "12000   m"}, {280, "12000   m"}, {285, "Peligro,vuelo bajo"},
          {290, "¡Peligro,vuelas bajo!"}, {295, kMinAltitude}, {300, kMinAltitude},
      },
  };
  return table;
}

namespace {
// Enemy lines and canyon climb alike.
const std::vector<AltitudeText> kCombatClimb{
    {50, kMaxAltitude}, {55, kMaxAltitude}, {60, "¡Peligro, altura!"}, {65, "35500  m"},
    {75, "35000  m"}, {80, "34500  m"}, {85, "34500  m"}, {90, "30000   m"},
    {95, "30000   m"}, {100, "30000   m"}, {105, "30000   m"}, {110, "28000   m"},
    {265, "13000   m"}, {270, "13000   m"}, {275, "12000   m"}, {280, "12000   m"},
};
}  // namespace

const FlightTable& LinesFlightTable() {
  // The shared climb rows are copied in on the first call, which therefore has to come after this
  // file's globals are constructed.
  static const FlightTable table{
      300,
      {
          {U'1', {2000, 800, 750, 100}, "800 km/h"},
          {U'2', {1800, 600, 550, 70}, "1000 km/h"},
          {U'3', {1500, 400, 350, 50}, "1500 km/h"},
          {U'4', {1200, 300, 250, 30}, "2000 km/h"},
          {U'5', {1000, 100, 75, 15}, "2500  km/h"},
          {U'6', {800, 50, 40, 5}, "3000  km/h"},
      },
      kCombatClimb,
      {
          {80, "34500  m"}, {85, "34500  m"}, {250, "15000   m"}, {255, "15000   m"},
          {260, "15000  m"}, {265, "13000   m"}, {270, "13000   m"}, {275, "12000   m"},
          {280, "12000   m"}, {285, "Peligro,vuelo bajo"}, {290, "¡Peligro,vuelas bajo!"}, {295, kMinAltitude},
          {300, kMinAltitude},
      },
  };
  return table;
}

const FlightTable& CanyonFlightTable() {
  // The second interval is twice the first in every row, so both groups keep their ratio at each
  // engine setting. The bound of 350 lets the plane sink 50 lower than on the other screens.
  static const FlightTable table{
      350,
      {
          {U'1', {500, 1000}, "1000 km/h"},
          {U'2', {400, 800}, "1200 km/h"},
          {U'3', {300, 600}, "1600 km/h"},
          {U'4', {200, 400}, "2000 km/h"},
          {U'5', {100, 200}, "2500 km/h"},
          {U'6', {50, 100}, "3500 km/h"},
      },
      kCombatClimb,
      {
          {80, "34500  m"}, {85, "34500  m"}, {250, "15000   m"}, {255, "15000   m"},
          {260, "15000  m"}, {265, "13000   m"}, {270, "13000   m"}, {275, "12000   m"},
          {280, "12000   m"}, {285, "11000   m"}, {290, "11000    m"}, {310, "9000   m"},
          {315, "9000   m"}, {320, "¡Vuelas muy bajo!"}, {325, "8000  m"}, {330, "8000  m"},
          {335, "¡Vuelas muy bajo!"}, {340, kMinAltitude}, {345, kMinAltitude},
      },
  };
  return table;
}

}  // namespace tarnu
