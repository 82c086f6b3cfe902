// The processor time this process has used, for the replay driver's timing.
#pragma once

namespace platform {

double ProcessCpuMs();

}  // namespace platform
