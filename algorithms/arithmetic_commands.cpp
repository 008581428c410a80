/*
 * Each command hands its inputs to one recursive function inside Guarded, which fills a local
 * captured by reference. When Guarded returns false the command ends there, so the initial value
 * of that local is never reported. The prompts run outside the guard, so what they throw leaves
 * the command.
 */
#include "algorithms/arithmetic_commands.h"

#include <string>

#include "algorithms/arithmetic.h"
#include "commands/command_run.h"
#include "commands/format_real.h"

namespace zolt {

using std::to_string;

void SumCommand(Platform& platform) {
  CommandRun run(platform);
  // With n at most 1000 the sum reaches 500500, far below the point where RecursiveSum wraps.
  const int32_t n =
      run.Ask(IntegerRow{"Rekursive Summen-Bildung", "Zahlen von 1 bis 1000", "10", 1, 1000, 10});
  int32_t result = 0;
  if (!run.Guarded([&] { result = RecursiveSum(n); })) return;
  run.Report({" ", "  Rekursive Summe der ersten " + to_string(n) + " Zahlen", " ",
              "  1 + 2 + ... + " + to_string(n) + " = " + to_string(result), " "});
}

void ProductCommand(Platform& platform) {
  CommandRun run(platform);
  // The bound of 10 keeps the product exact: 10! is 3628800, while 13! would no longer fit in 32
  // bits.
  const int32_t n =
      run.Ask(IntegerRow{"Rekursive Produkt-Bildung", "Zahlen von 1 bis 10", "10", 1, 10, 10});
  int32_t result = 1;
  if (!run.Guarded([&] { result = RecursiveProduct(n); })) return;
  run.Report({" ", "  Rekursives Produkt der ersten " + to_string(n) + " Zahlen", " ",
              "  1 * 2 * ... * " + to_string(n) + " = " + to_string(result), " "});
}

void PowerCommand(Platform& platform) {
  CommandRun run(platform);
  // Unlike the integer rows, this one passes no bounds, so the range in the prompt text does not
  // limit x here.
  const double x =
      run.Ask(RealRow{"Rekursive Potenzbildung", "Reelle Grundzahl (1 ..10)", "2", 2.0});
  const int32_t n =
      run.Ask(IntegerRow{"Rekursive Potenzbildung", "Ganze Hochzahl (1 .. 10)", "3", 1, 10, 3});
  double power = 1.0;
  // RecursivePower can throw FloatOverflow, for instance for 1e200 with exponent 2, so it has to
  // run inside the guard.
  if (!run.Guarded([&] { power = RecursivePower(x, n); })) return;
  const std::string separator = platform.DecimalSeparator();
  run.Report(
      {" ", "  Rekursive Potenzbildung ", " ",
       "  " + FormatReal(x, separator) + "^" + to_string(n) + " = " + FormatReal(power, separator),
       " "});
}

void GcdCommand(Platform& platform) {
  CommandRun run(platform);
  const int32_t a = run.Ask(
      IntegerRow{"Rekursive GGT-Bildung", "Erste ganze Zahl", "12", INT32_MIN, INT32_MAX, 12});
  const int32_t b = run.Ask(
      IntegerRow{"Rekursive GGT-Bildung", "Zweite ganze Zahl", "18", INT32_MIN, INT32_MAX, 18});
  int32_t result = 0;
  if (!run.Guarded([&] { result = RecursiveGcd(a, b); })) return;
  run.Report({" ", "  Rekursive GGT-Bildung ", " ",
              "  GGT(" + to_string(a) + "," + to_string(b) + ") = " + to_string(result), " "});
}

}  // namespace zolt
