// The failures a command can raise besides PaneFull. Their texts name them for the user.
#pragma once
#include <stdexcept>

namespace zolt {

// A real value beyond the range of its format: while parsing, storing or computing.
class FloatOverflow : public std::overflow_error {
 public:
  FloatOverflow() : std::overflow_error("Gleitkommaüberlauf.") {}
};

}  // namespace zolt
