// The "Permutationen" command: every arrangement of the first n letters, by exchanges.
#pragma once
#include <cstdint>

#include "ui/output_pane.h"
#include "ui/platform.h"

namespace zolt {

// Shows and clears the pane, writes a heading with n! and then one line per arrangement of
// the letters a, b, c, ... (a tab, then the letters). Throws PaneFull when the pane runs out
// of room, keeping what it wrote; throws std::out_of_range for n outside 1..255, touching
// nothing.
void ListPermutations(OutputPane& pane, int32_t n);

// Asks for n (1..8, otherwise 4) and lists its permutations under the error guard.
void PermutationsCommand(Platform& platform);

}  // namespace zolt
