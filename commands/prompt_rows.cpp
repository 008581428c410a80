/*
 * Each overload of Ask makes one pass from dialog to value: Prompt shows the row's texts, a parser
 * reads the answer, and a failed parse gives the fallback without asking again.
 */
#include "commands/prompt_rows.h"

#include <optional>

#include "commands/parse_integer.h"
#include "commands/parse_real.h"
#include "commands/round_to_double.h"

namespace zolt {
namespace {

std::string Prompt(Platform& platform, const auto& row) {
  return platform.InputBox(row.caption, row.prompt, row.default_text);
}

}  // namespace

int32_t Ask(Platform& platform, const IntegerRow& row) {
  const std::optional<int32_t> value = ParseInteger(Prompt(platform, row));
  // The fallback itself is not held against min and max.
  if (!value || *value < row.min || *value > row.max) return row.fallback;
  return *value;
}

double Ask(Platform& platform, const RealRow& row) {
  const std::optional<ExtendedReal> value = ParseReal(Prompt(platform, row));
  if (!value) return row.fallback;
  return RoundToDouble(*value);
}

std::string Ask(Platform& platform, const TextRow& row) { return Prompt(platform, row); }

}  // namespace zolt
