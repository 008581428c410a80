// Every command a control can run, in one table: its name in words, as the test drivers name
// it, and what it runs. The compiler holds the table's rows to the enum's order, and a test
// holds every control's command to a row.
#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "ui/platform.h"

namespace zolt {

// The numbers cross to the page as they are, and come back with its clicks.
enum class Command {
  kNone,
  kClear,
  kDemo,
  kSum,
  kProduct,
  kPower,
  kGcd,
  kPermutations,
  kHanoi,
  kEnd,
  kToBase,
  kFromBase,
};

// Runs a command to its end on `platform`; only the demo asks `demo_origin`, as it starts.
using CommandRun = void (*)(Platform& platform, const std::function<Point()>& demo_origin);

struct CommandRow {
  Command command;
  std::string_view name;
  // Null for kNone, which runs nothing, and for kEnd, which the shell carries out itself.
  CommandRun run;
};

// One row a command, in the enum's order.
std::span<const CommandRow> CommandTable();
// The row of `command`; kNone's for a number outside the enum.
const CommandRow& RowOf(Command command);
// The command's name in words; empty for kNone.
std::string_view CommandName(Command command);

}  // namespace zolt
