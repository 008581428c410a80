// Reads a 32-bit integer as the user types it into a prompt.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace zolt {

// Leading spaces, an optional sign, then decimal digits or hexadecimal digits after
// "$", "x", "X", "0x" or "0X" (at most 8 significant, taken as a 32-bit pattern).
// Nothing may follow the digits. Empty when the text is not such a number.
std::optional<int32_t> ParseInteger(std::string_view text);

}  // namespace zolt
