// Limits for the game started by a test, inherited by the processes the test
// starts while the object lives: an address space of `megabytes` (a huge
// allocation fails instead of taking the machine) and `cpuSeconds` of
// processor time (a hang is killed). Under AddressSanitizer, which reserves
// terabytes of address space for itself, the address space stays open and
// the sanitizer itself stops the program at any single allocation larger
// than `megabytes`; `checkLeaks` false spares the leak check at its end,
// which costs most of a short run's time there.
#pragma once

#include <sys/resource.h>

#include <cstdlib>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNU_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARNU_TEST_UNDER_ASAN 1
#endif

namespace testing_support {

inline constexpr bool kUnderAddressSanitizer =
#ifdef TARNU_TEST_UNDER_ASAN
    true;
#else
    false;
#endif

class ChildLimits {
 public:
  ChildLimits(long megabytes, long cpuSeconds, bool checkLeaks = true) {
    getrlimit(RLIMIT_AS, &savedAs_);
    getrlimit(RLIMIT_CPU, &savedCpu_);
    // The test's own processor time counts against the limit too.
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    rlimit cpu = savedCpu_;
    cpu.rlim_cur = static_cast<rlim_t>(self.ru_utime.tv_sec + self.ru_stime.tv_sec + cpuSeconds + 1);
    setrlimit(RLIMIT_CPU, &cpu);
    if (kUnderAddressSanitizer) {
      const char* options = std::getenv("ASAN_OPTIONS");
      savedAsanOptions_ = options != nullptr ? options : "";
      hadAsanOptions_ = options != nullptr;
      const std::string limited = savedAsanOptions_ + (savedAsanOptions_.empty() ? "" : ":") +
                                  "max_allocation_size_mb=" + std::to_string(megabytes) +
                                  (checkLeaks ? "" : ":detect_leaks=0");
      setenv("ASAN_OPTIONS", limited.c_str(), 1);
    } else {
      rlimit as = savedAs_;
      as.rlim_cur = static_cast<rlim_t>(megabytes) * 1024 * 1024;
      setrlimit(RLIMIT_AS, &as);
    }
  }
  ~ChildLimits() {
    setrlimit(RLIMIT_AS, &savedAs_);
    setrlimit(RLIMIT_CPU, &savedCpu_);
    if (kUnderAddressSanitizer) {
      if (hadAsanOptions_)
        setenv("ASAN_OPTIONS", savedAsanOptions_.c_str(), 1);
      else
        unsetenv("ASAN_OPTIONS");
    }
  }
  ChildLimits(const ChildLimits&) = delete;
  ChildLimits& operator=(const ChildLimits&) = delete;

 private:
  rlimit savedAs_{};
  rlimit savedCpu_{};
  std::string savedAsanOptions_;
  bool hadAsanOptions_ = false;
};

// The largest resident size, in megabytes, of any process this test started
// and has seen end.
inline long PeakChildMegabytes() {
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  return children.ru_maxrss / 1024;
}

}  // namespace testing_support
