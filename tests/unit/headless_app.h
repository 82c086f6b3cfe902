// A headless application on the virtual clock, for tests that build small
// screens of their own. The trace is collected line by line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "toolkit/application.h"

namespace testing_support {

class HeadlessApp {
 public:
  HeadlessApp() : sdl_(platform::Mode::Headless), backend_(false), app_(backend_) {
    app_.SetTitle("Tarnu");
    app_.SetTraceSink([this](const std::string& line) { trace.push_back(line); });
  }
  tk::Application& app() { return app_; }
  platform::SdlBackend& backend() { return backend_; }
  void Wait(std::int64_t ms) { app_.RunTimersUntil(app_.Now() + ms); }

  std::vector<std::string> trace;

 private:
  platform::SdlSystem sdl_;
  platform::SdlBackend backend_;
  tk::Application app_;
};

}  // namespace testing_support
