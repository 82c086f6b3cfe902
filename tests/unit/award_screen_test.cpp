// The award screen as the player meets it: the falling bomb, the name box,
// "GUARDAR" and the quit key, on the real game screens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "record_bytes.h"
#include "game_in_folder.h"
#include "missions/lines_flight.h"
#include "platform/desktop_shot.h"
#include "records/award_screen.h"
#include "records/records_screen.h"
#include "shell/about_screen.h"
#include "shell/screens.h"
#include "toolkit/keys.h"
#include "toolkit/edit.h"
#include "toolkit/text_layout.h"
#include "toolkit/sound_player.h"

namespace {

using tarnu::bomba;

using testing_support::kRecordTail;

class AwardScreen : public ::testing::Test, public testing_support::GameInFolder {
 protected:
  static std::u32string LongName(std::size_t length) {
    std::u32string name;
    while (name.size() < length) name += U"Íñigo Peña ";
    return name.substr(0, length);
  }
  void Paste(const std::u32string& text) {
    app().clipboard = tk::ToUtf8(text);
    app().PressKey(tk::Key::V, false, true);
  }
  // The box holds `name`; "GUARDAR" saves it and the records window shows it whole.
  void ExpectSavedAndShown(const std::u32string& name) {
    ASSERT_EQ(tk::ToUtf32(bomba->Edit1.Text()), name);
    Click(bomba->Button1);
    const std::string record = Record();
    EXPECT_EQ(record.size(), name.size() + kRecordTail.size()) << "one byte a character";
    EXPECT_TRUE(record.ends_with(kRecordTail));
    tarnu::Records->Show();
    EXPECT_EQ(tarnu::Records->Edit2.Text(), tk::ToUtf8(name) + " Estrella Púrpura");
    EXPECT_FALSE(app().BoxOpen());
  }
  std::vector<bool> ChainEnabled() {
    return {bomba->Timer1.Enabled(), bomba->Timer2.Enabled(), bomba->Timer3.Enabled(), bomba->Timer4.Enabled(),
            bomba->Timer5.Enabled()};
  }
};

TEST_F(AwardScreen, ActivationLoadsTheBombStartsTheChainAndSwitchesOffTheLaunchSoundPlayer) {
  bomba->Show();
  EXPECT_TRUE(Traced("activate bomba"));
  EXPECT_TRUE(Traced("load bomba.Image1 bmp/b.bmp"));
  EXPECT_EQ(ChainEnabled(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_FALSE(tarnu::misionlineas1->MediaPlayer2.Enabled());
  EXPECT_EQ(bomba->FocusedControl(), &bomba->Edit1);
}

TEST_F(AwardScreen, WithoutTheBombPictureTheChainDoesNotStart) {
  std::filesystem::remove(folder / "bmp");
  std::filesystem::create_directory(folder / "bmp");
  bomba->Show();
  EXPECT_TRUE(Traced("error \"Cannot open file bmp/b.bmp.\""));
  EXPECT_EQ(ChainEnabled(), std::vector<bool>(5, false));
  EXPECT_TRUE(tarnu::misionlineas1->MediaPlayer2.Enabled());
  EXPECT_FALSE(bomba->Image1.HasPicture());
}

TEST_F(AwardScreen, TheBombFallsAHundredPixelsEvery800MsAndStopsBelowTheScreen) {
  bomba->Show();
  EXPECT_EQ(bomba->Image1.Top(), 0);
  for (int top : {100, 200, 300, 400, 500}) {
    Wait(799);
    EXPECT_EQ(bomba->Image1.Top(), top - 100) << "one ms early";
    Wait(1);
    EXPECT_EQ(bomba->Image1.Top(), top);
  }
  EXPECT_EQ(ChainEnabled(), std::vector<bool>(5, false));
  Wait(10000);
  EXPECT_EQ(bomba->Image1.Top(), 500);
  EXPECT_EQ(bomba->Image1.Left(), 72);
}

TEST_F(AwardScreen, ASecondActivationAfterTheChainEndedDropsTheBombFrom100Again) {
  bomba->Show();
  Wait(4000);
  tarnu::About->Show();  // another window takes the focus, then the award screen again
  app().BringToFront(*bomba);
  EXPECT_EQ(bomba->Image1.Top(), 500);
  EXPECT_TRUE(bomba->Timer1.Enabled());
  Wait(800);
  EXPECT_EQ(bomba->Image1.Top(), 100);
  Wait(3200);
  EXPECT_EQ(bomba->Image1.Top(), 500);
}

TEST_F(AwardScreen, AnActivationWhileTimer1WaitsKeepsItsCountdown) {
  bomba->Show();
  Wait(400);
  tarnu::About->Show();
  app().BringToFront(*bomba);
  Wait(400);
  EXPECT_EQ(bomba->Image1.Top(), 100);
}

TEST_F(AwardScreen, TypedCharactersGoIntoTheNameBoxAnSIncluded) {
  bomba->Show();
  Type(U"Sasha s");
  EXPECT_EQ(bomba->Edit1.Text(), "Sasha s");
  EXPECT_FALSE(app().QuitRequested());
}

TEST_F(AwardScreen, TheNameBoxRefusesWhatTheRecordCannotHold) {
  bomba->Show();
  Type(U"Peña中 €😀ž");
  EXPECT_EQ(bomba->Edit1.Text(), "Peña €ž");
}

TEST_F(AwardScreen, GuardarSavesTheNameAndTheScreenStaysAsItWas) {
  bomba->Show();
  Type(U"Ana");
  Click(bomba->Button1);
  EXPECT_EQ(Record(), "Ana" + kRecordTail);
  EXPECT_TRUE(bomba->Visible());
  EXPECT_TRUE(bomba->Active());
  EXPECT_EQ(bomba->Edit1.Text(), "Ana");
  EXPECT_FALSE(app().BoxOpen());
}

TEST_F(AwardScreen, GuardarWithAnEmptyBoxSavesTheLineWithoutAName) {
  bomba->Show();
  Click(bomba->Button1);
  EXPECT_EQ(Record(), kRecordTail);
}

TEST_F(AwardScreen, GuardarTwiceKeepsOnlyTheSecondName) {
  bomba->Show();
  Type(U"Ana");
  Click(bomba->Button1);  // the button now has the focus
  Click(bomba->Edit1);
  app().PressKey(tk::Key::A, false, true);
  Type(U"Íñigo");
  Click(bomba->Button1);
  EXPECT_EQ(Record(), "\xCD\xF1igo" + kRecordTail);
}

TEST_F(AwardScreen, TheFocusedButtonTakesSpaceAndEnterAndSIsNoQuitThere) {
  bomba->Show();
  Type(U"Luz");
  app().PressKey(tk::Key::Tab);
  ASSERT_EQ(bomba->FocusedControl(), &bomba->Button1);
  Type(U"s");
  EXPECT_FALSE(app().QuitRequested());
  Type(U" ");
  EXPECT_EQ(Record(), "Luz" + kRecordTail);
  std::filesystem::remove(folder / "RECORD.TXT");
  app().PressKey(tk::Key::Enter);
  EXPECT_EQ(Record(), "Luz" + kRecordTail);
}

TEST_F(AwardScreen, EnterInTheNameBoxDoesNothingElse) {
  bomba->Show();
  Type(U"Luz");
  app().PressKey(tk::Key::Enter);
  EXPECT_EQ(Record(), "<missing>");
  EXPECT_EQ(bomba->Edit1.Text(), "Luz");
}

// Only while neither the box nor the button has the focus does "s" quit.
TEST_F(AwardScreen, LowerCaseSQuitsWhenNoControlHasTheFocus) {
  bomba->Show();
  bomba->SetFocus(nullptr);
  Type(U"xS");
  EXPECT_FALSE(app().QuitRequested());
  Type(U"s");
  EXPECT_TRUE(app().QuitRequested());
  EXPECT_EQ(app().ExitCode(), 0);
}

TEST_F(AwardScreen, AFailedSaveShowsTheErrorAndKeepsTheOldRecord) {
  testing_support::WriteBytes(folder / "RECORD.TXT", "Viejo" + kRecordTail);
  chmod((folder / "RECORD.TXT").c_str(), 0444);
  bomba->Show();
  Type(U"Ana");
  Click(bomba->Button1);
  EXPECT_TRUE(Traced("error \"File access denied.\""));
  EXPECT_EQ(Record(), "Viejo" + kRecordTail);
  EXPECT_EQ(bomba->Edit1.Text(), "Ana");
  EXPECT_TRUE(bomba->Visible());
}

// The award screen closed while About or the records window is left open
// ends the game: nothing of the award goes on unseen behind the side window.
TEST_F(AwardScreen, ClosedBesideASideWindowTheGameEnds) {
  testing_support::WriteBytes(folder / "RECORD.TXT", "Ana" + kRecordTail);  // the records window opens without a box
  for (tk::Screen* side : {static_cast<tk::Screen*>(tarnu::About), static_cast<tk::Screen*>(tarnu::Records)})
    side->Show();
  bomba->Show();
  app().CloseWindow(*bomba);
  EXPECT_TRUE(app().QuitRequested());
  EXPECT_EQ(app().ExitCode(), 0);
}

// A record saved on the award screen shows the next time the records
// window becomes active.
TEST_F(AwardScreen, TheRecordsWindowShowsTheNewLineWhenOpenedAgain) {
  game.Start();
  tarnu::Records->Show();
  EXPECT_TRUE(Traced("error \"File not found.\""));
  app().PressOk();
  Click(tarnu::Records->Button1);
  bomba->Show();
  Type(U"Ana");
  Click(bomba->Button1);
  tarnu::Records->Show();
  EXPECT_EQ(tarnu::Records->Edit2.Text(), "Ana Estrella Púrpura");
}

// The longest name the box takes is saved and shown whole in the records
// window. The name has accented letters: the record holds one byte a
// character, the box and the window show UTF-8.
TEST_F(AwardScreen, ANameAtTheLimitReadsBackWholeInTheRecordsWindow) {
  const std::u32string name = LongName(tk::kEditMaxLength - 1);
  game.Start();
  bomba->Show();
  Paste(name);
  Type(U"z");
  Type(U"x");  // one over: refused
  ExpectSavedAndShown(name + U"z");
}

// A pasted text longer than the box keeps what fits.
TEST_F(AwardScreen, APastedNameLongerThanTheLimitKeepsWhatFits) {
  const std::u32string name = LongName(tk::kEditMaxLength + 100);
  game.Start();
  bomba->Show();
  Paste(name);
  ExpectSavedAndShown(name.substr(0, tk::kEditMaxLength));
}

// What the player sees: the star, the loop and the bar in their colours,
// the headlines, the name box and the button; the picture is kept when
// TARNU_SHOT_DIR names a folder.
TEST_F(AwardScreen, LooksAsLaidOut) {
  bomba->Show();
  Type(U"Ana");
  Wait(1600);
  SDL_Surface* frame = platform::CreateFrameBuffer(632, 449);
  platform::RenderScreen(*bomba, frame, headless.backend());
  platform::SurfaceCanvas canvas(frame, headless.backend().Text());
  struct Pixel {
    int x, y;
    tk::Color color;
    const char* what;
  } const pixels[] = {
      {480, 304, tk::Color::Purple(), "centre of the cross"},  {480, 260, tk::Color::Purple(), "upper arm"},
      {480, 350, tk::Color::Purple(), "lower arm"},            {434, 304, tk::Color::Purple(), "left arm"},
      {527, 304, tk::Color::Purple(), "right arm"},            {479, 196, tk::Color::White(), "inside the loop"},
      {460, 196, tk::Color::Black(), "the loop's outline"},    {272, 200, tk::Color::Grey(), "the bar"},
      {264, 200, tk::Color::Black(), "the bar's outline"},     {10, 10, tk::Color::White(), "the background"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(canvas.PixelAt(p.x, p.y), p.color) << p.what;
  SDL_FreeSurface(frame);

  const char* dir = std::getenv("TARNU_SHOT_DIR");
  std::string error;
  EXPECT_TRUE(platform::SaveDesktopShot(app(), headless.backend(),
                                        (dir != nullptr ? std::string(dir) : folder.Path().string()) + "/award_screen.png",
                                        error))
      << error;
}

}  // namespace
