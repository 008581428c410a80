// FormatReal over doubles of every size; the exact digits it takes, from its own integer
// arithmetic; and, beside them, the standard library's exact digits of the same doubles, which
// FormatReal took from std::to_chars before.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <vector>

#include "commands/exact_digits.h"
#include "commands/format_real.h"

namespace {

// From the smallest subnormal to the largest double, with the sizes reports show most.
const std::vector<double>& Doubles() {
  static const std::vector<double> doubles = {
      4.9e-324,  2.2250738585072014e-308, 1.5e-7, 0.1, 2.0 / 3.0, 6.25, 1234.5, 1e14, 1e20, 1e100,
      1.234e200, 1.7976931348623157e308};
  return doubles;
}

template <typename Work>
void OverEveryDouble(benchmark::State& state, Work work) {
  for (auto _ : state) {
    for (double value : Doubles()) work(value);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Doubles().size()));
}

void FormatReal(benchmark::State& state) {
  OverEveryDouble(state,
                  [](double value) { benchmark::DoNotOptimize(zolt::FormatReal(value, ",")); });
}
BENCHMARK(FormatReal);

void ExactLeadingDigits(benchmark::State& state) {
  OverEveryDouble(
      state, [](double value) { benchmark::DoNotOptimize(zolt::ExactLeadingDigits(value, 16)); });
}
BENCHMARK(ExactLeadingDigits);

#if defined(__cpp_lib_to_chars)
void StandardLibraryExactDigits(benchmark::State& state) {
  std::array<char, 800> buffer{};
  OverEveryDouble(state, [&buffer](double value) {
    benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                           std::chars_format::scientific, 770));
  });
}
BENCHMARK(StandardLibraryExactDigits);
#endif

}  // namespace

BENCHMARK_MAIN();
