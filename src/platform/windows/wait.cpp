#include "platform/wait.h"

#include <windows.h>

namespace platform {

namespace {

// One timer for every wait of the thread. A high-resolution timer wakes to
// a fraction of a millisecond (Windows 10 1803 and later); older systems get
// a plain one, which wakes on the system's timer tick.
HANDLE WaitTimer() {
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif
  static const HANDLE timer = [] {
    HANDLE t = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    return t != nullptr ? t : CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
  }();
  return timer;
}

}  // namespace

// The window system's connection on Windows is the thread's message queue
// (WindowSystemFd gives 0 for it): the wait ends with the first message or
// with the timer.
bool WaitForConnection(int /*connection*/, double ms) {
  HANDLE timer = WaitTimer();
  LARGE_INTEGER due{};
  due.QuadPart = -static_cast<LONGLONG>(ms * 10000.0);  // relative, in 100 ns
  if (timer == nullptr || !SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
    const DWORD whole = static_cast<DWORD>(ms);
    return MsgWaitForMultipleObjectsEx(0, nullptr, whole, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0;
  }
  const DWORD woke = MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  CancelWaitableTimer(timer);
  return woke == WAIT_OBJECT_0 + 1;
}

}  // namespace platform
