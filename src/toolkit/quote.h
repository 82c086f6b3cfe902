// Texts inside quotes in the trace: \ and " escaped, CR LF TAB as \r \n \t,
// other control characters as \xNN; everything else as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tk {

std::string Quote(std::string_view utf8);

}  // namespace tk
