// The title every message box of the program carries, derived from the program file's name.
#pragma once
#include <string>
#include <string_view>

namespace zolt {

// The file name without its directory and without everything from its first point on,
// every character after the first in lower case: "/usr/bin/zolt" gives "zolt".
std::string ApplicationTitle(std::string_view program_path);

}  // namespace zolt
