// The set-up of the tests that build one small screen of their own on the
// real backend: a fresh headless application, then the screen. For a table
// of cases, `Base` is ::testing::TestWithParam<Case>: a fresh set-up each.
#pragma once

#include <gtest/gtest.h>

#include "headless_app.h"

namespace testing_support {

template <typename S, typename Base = ::testing::Test>
class HeadlessScreenTest : public Base {
 protected:
  HeadlessApp h;
  S s;
};

}  // namespace testing_support
