// The records window on the real game screens: it reads the record on every
// activation, and a failed read leaves the box as it was.
#include <gtest/gtest.h>

#include "record_bytes.h"
#include "game_in_folder.h"
#include "records/records_screen.h"
#include "shell/main_menu.h"
#include "shell/screens.h"

namespace {

using tarnu::Records;

using testing_support::kNewRecord;

// The tests put RECORD.TXT into the folder themselves, before the Show or activation that reads
// it.
class RecordsWindow : public ::testing::Test, public testing_support::GameInFolder {
 protected:
  void SetUp() override { game.Start(); }
  // Hides the window through its own button and shows it again, which activates it anew and so
  // makes it read the file once more.
  void Reopen() {
    Click(Records->Button1);
    Records->Show();
  }
};

TEST_F(RecordsWindow, AnEmptyRecordShowsAnEmptyBoxWithoutAnError) {
  testing_support::WriteBytes(folder / "RECORD.TXT", "");
  Records->Show();
  EXPECT_FALSE(app().BoxOpen());
  EXPECT_EQ(Records->Edit2.Text(), "");
}

TEST_F(RecordsWindow, AFailedReadKeepsTheLineShownBefore) {
  testing_support::WriteBytes(folder / "RECORD.TXT", kNewRecord);
  Records->Show();
  // Taking the file away after a good read makes the next one fail while Edit2 still holds a line
  // to lose.
  std::filesystem::remove(folder / "RECORD.TXT");
  Reopen();
  EXPECT_TRUE(Traced("error \"File not found.\""));
  EXPECT_EQ(Records->Edit2.Text(), "Ana Estrella Púrpura");
  app().PressOk();
  EXPECT_TRUE(Records->Visible());
  Click(Records->Button1);
  EXPECT_FALSE(Records->Visible());
}

TEST_F(RecordsWindow, ARecordChangedMeanwhileShowsWhenTheWindowComesBackToTheFront) {
  testing_support::WriteBytes(folder / "RECORD.TXT", kNewRecord);
  Records->Show();
  // No Show here: moving Form1 to the front and then Records back is the activation that must read
  // the new bytes.
  app().BringToFront(*tarnu::Form1);
  testing_support::WriteBytes(folder / "RECORD.TXT", "Luis\r\n");
  app().BringToFront(*Records);
  EXPECT_EQ(Records->Edit2.Text(), "Luis");
}

TEST_F(RecordsWindow, TheBoxIsReadOnlyAndFittedToOneLine) {
  testing_support::WriteBytes(folder / "RECORD.TXT", kNewRecord);
  Records->Show();
  Click(Records->Edit2);
  Type(U"xyz");
  app().PressKey(tk::Key::Backspace);
  EXPECT_EQ(Records->Edit2.Text(), "Ana Estrella Púrpura");
  EXPECT_EQ(Records->Edit2.Width(), 177);
  // One line of the window's font, not the layout's 153 pixels.
  const int line = app().GetBackend().LineHeight(Records->DefaultFont());
  // Bounds rather than an exact height, since the line height depends on the font: with a line of
  // 13 the height must be 14 to 25.
  EXPECT_GT(Records->Edit2.Height(), line);
  EXPECT_LT(Records->Edit2.Height(), 2 * line);
}

}  // namespace
