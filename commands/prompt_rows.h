// One prompt of a command: what the dialog shows and how its answer is repaired.
#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "ui/platform.h"

namespace zolt {

struct IntegerRow {
  std::string caption;
  std::string prompt;
  std::string default_text;
  int32_t min = std::numeric_limits<int32_t>::min();
  int32_t max = std::numeric_limits<int32_t>::max();
  int32_t fallback = 0;
};

struct RealRow {
  std::string caption;
  std::string prompt;
  std::string default_text;
  double fallback = 0.0;
};

struct TextRow {
  std::string caption;
  std::string prompt;
  std::string default_text;
};

// Prompts and parses at once; a text that does not parse, or lies outside min..max,
// silently becomes the fallback. A cancelled prompt's default text is parsed the same way.
int32_t Ask(Platform& platform, const IntegerRow& row);
// Throws FloatOverflow for a finite value beyond the range of a double.
double Ask(Platform& platform, const RealRow& row);
std::string Ask(Platform& platform, const TextRow& row);

}  // namespace zolt
