#include "commands/prompt_rows.h"

#include <cmath>
#include <optional>

#include "commands/failures.h"
#include "commands/parse_integer.h"
#include "commands/parse_real.h"

namespace zolt {
namespace {

std::string Prompt(Platform& platform, const auto& row) {
  return platform.InputBox(row.caption, row.prompt, row.default_text);
}

double StoreAsDouble(long double value) {
  const double stored = static_cast<double>(value);
  if (std::isinf(stored) && !std::isinf(value)) throw FloatOverflow();
  return stored;
}

}  // namespace

int32_t Ask(Platform& platform, const IntegerRow& row) {
  const std::optional<int32_t> value = ParseInteger(Prompt(platform, row));
  if (!value || *value < row.min || *value > row.max) return row.fallback;
  return *value;
}

double Ask(Platform& platform, const RealRow& row) {
  const std::optional<long double> value = ParseReal(Prompt(platform, row));
  if (!value) return row.fallback;
  return StoreAsDouble(*value);
}

std::string Ask(Platform& platform, const TextRow& row) { return Prompt(platform, row); }

}  // namespace zolt
