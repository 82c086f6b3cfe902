#include "training/training_flight.h"

#include "flight/flight_tables.h"
#include "shell/globals.h"
#include "shell/stored_pictures.h"

namespace tarnu {

namespace {

// Left of the first and the second cloud set by each link of the loop.
struct CloudPositions {
  int timer;
  int first;
  int second;
};
constexpr CloudPositions kCloudLoop[] = {
    {3, 650, 150},  {4, 600, 100},  {5, 550, 50},   {6, 500, 0},    {7, 450, -50},  {8, 400, -100},
    {9, 350, -150}, {10, 300, 650}, {11, 250, 600}, {12, 200, 550}, {13, 150, 500}, {14, 100, 450},
    {15, 50, 400},  {16, 0, 350},   {17, -50, 300}, {18, -150, 250}, {19, -200, 200},
};

}  // namespace

TForm3::TForm3() : tk::Screen("Form3", layout::FullScreen("Form3")) {
  // The layout holds the second training plane until the briefing loads the chosen one.
  const StoredPicture plane = TrainingPlaneLancer();
  Image2.SetStoredPicture(plane.data, plane.size);

  RegisterGlobal("TrainingPlaneTop", TrainingPlaneTop);
  controls_ = std::make_unique<FlightControls>(TrainingFlightTable(), TrainingPlaneTop, [this] { SyncPlane(); },
                                               std::vector<std::vector<tk::Timer*>>{[this] {
                                                 auto all = smoke.Timers();
                                                 for (tk::Timer* t : clouds.Timers()) all.push_back(t);
                                                 return all;
                                               }()},
                                               velocidad, Altura);
  OnActivate = [this] { FormActivate(); };
  OnKeyPress = [this](char32_t c) { controls_->KeyPress(c); };
  PadKey = [this](tk::PadButton b) { return controls_->PadKey(b); };
  smoke.OnStep = [this](int n) { SmokeStep(n); };
  clouds.OnStep = [this](int n) { CloudStep(n); };
}

void TForm3::FormActivate() {
  Image1.LoadPictureFile("bmp/cuadro.bmp");
  Image3.LoadPictureFile("bmp/nube.bmp");
  Image4.LoadPictureFile("bmp/nube2.bmp");
}

// The strip is white on white: shown it masks the plane's tail, hidden it reveals it.
void TForm3::SmokeStep(int number) { Shape1.SetVisible(number == 2); }

void TForm3::CloudStep(int number) {
  const CloudPositions& p = kCloudLoop[number - 3];
  Image3.SetLeft(p.first);
  Image4.SetLeft(p.second);
}

void TForm3::SyncPlane() { Image2.SetTop(TrainingPlaneTop); }

}  // namespace tarnu
