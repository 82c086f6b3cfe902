// An application on the null backend and the virtual clock, for the
// toolkit's own tests: no SDL, no files. The trace is collected line by line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/null_backend.h"

namespace testing_support {

class ToolkitApp {
 public:
  ToolkitApp() : app_(backend_) {
    app_.SetTitle("Tarnu");
    app_.SetTraceSink([this](const std::string& line) { trace.push_back(line); });
  }
  tk::Application& app() { return app_; }
  tk::NullBackend& backend() { return backend_; }
  void Wait(std::int64_t ms) { app_.RunTimersUntil(app_.Now() + ms); }

  std::vector<std::string> trace;

 private:
  tk::NullBackend backend_;
  tk::Application app_;
};

}  // namespace testing_support
