// The set-up the records tests share: the headless application (the record
// is written in its character set) and a fresh folder of the test's own for
// RECORD.TXT. For a table of cases, `Base` is ::testing::TestWithParam<Case>.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "headless_app.h"
#include "records/records_file.h"
#include "scratch_folder.h"

namespace testing_support {

template <typename Base = ::testing::Test>
class RecordFolderTest : public Base {
 protected:
  std::string Dir() const { return folder.Path().string(); }
  std::string Record() const { return folder / "RECORD.TXT"; }
  void Save(const std::string& name) { tarnu::SaveRecordLine(name, Dir()); }
  std::string Load() { return tarnu::LoadRecordLine(Dir()); }

  HeadlessApp headless;
  ScratchFolder folder;
};

}  // namespace testing_support
