/*
 * A command's number is the index of its row, so lookup is a plain array access and relies on the
 * row order checked at compile time. The rows hold bare function pointers of one signature, and
 * small adapters fit the commands' differing parameters to it.
 */
#include "shell/command_table.h"

#include <array>

#include "algorithms/arithmetic_commands.h"
#include "algorithms/base_conversion_commands.h"
#include "algorithms/demo.h"
#include "algorithms/hanoi.h"
#include "algorithms/permutations.h"
#include "commands/clear_all.h"

namespace zolt {
namespace {

// A command that needs nothing but the platform.
template <void (*kCommand)(Platform&)>
void RunOn(Platform& platform, const std::function<Point()>& /*demo_origin*/) {
  kCommand(platform);
}

void RunDemo(Platform& platform, const std::function<Point()>& demo_origin) {
  // The origin is asked for here, not when the click is wired; an empty function would throw
  // std::bad_function_call.
  DemoCommand(platform, demo_origin());
}

constexpr std::array kRows{
    CommandRow{Command::kNone, "", nullptr},
    CommandRow{Command::kClear, "clear", &RunOn<ClearAll>},
    CommandRow{Command::kDemo, "demo", &RunDemo},
    CommandRow{Command::kSum, "sum", &RunOn<SumCommand>},
    CommandRow{Command::kProduct, "product", &RunOn<ProductCommand>},
    CommandRow{Command::kPower, "power", &RunOn<PowerCommand>},
    CommandRow{Command::kGcd, "gcd", &RunOn<GcdCommand>},
    CommandRow{Command::kPermutations, "permutations", &RunOn<PermutationsCommand>},
    CommandRow{Command::kHanoi, "hanoi", &RunOn<HanoiCommand>},
    CommandRow{Command::kEnd, "end", nullptr},
    CommandRow{Command::kToBase, "to_base", &RunOn<ToBaseCommand>},
    CommandRow{Command::kFromBase, "from_base", &RunOn<FromBaseCommand>},
};

// A row inserted, swapped or left out in the middle shifts an index away from its enum value and
// stops the build.
constexpr bool InTheEnumsOrder() {
  for (size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].command != static_cast<Command>(i)) return false;
  }
  return true;
}
static_assert(InTheEnumsOrder(), "the table's rows follow the enum, one row a command");

}  // namespace

std::span<const CommandRow> CommandTable() { return kRows; }

const CommandRow& RowOf(Command command) {
  // A negative number converts to a huge index, so one comparison covers both ends: with 12 rows,
  // 12 and -1 both yield the front row, whose null `run` does nothing.
  const auto index = static_cast<size_t>(command);
  return index < kRows.size() ? kRows[index] : kRows.front();
}

std::string_view CommandName(Command command) { return RowOf(command).name; }

}  // namespace zolt
