// The set-up most toolkit tests share: a fresh application on the null
// backend and one screen of the test's own kind that writes what happens to
// it into the test's log. A table of cases gets a fresh set-up for each case
// by using ::testing::TestWithParam<Case> as the base.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "toolkit_app.h"

namespace testing_support {

template <typename S, typename Base = ::testing::Test>
class ScreenTest : public Base {
 protected:
  ToolkitApp h;
  std::vector<std::string> log;
  S s{log};
};

}  // namespace testing_support
