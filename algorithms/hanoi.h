// The "Hanoi-Türme" command: the numbered moves that carry n discs from the left peg to the
// right one over the middle one.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/output_pane.h"
#include "ui/platform.h"

namespace zolt {

// A peg's name as a move line shows it: at most six characters; a longer text is cut to six.
class PegLabel {
 public:
  explicit PegLabel(std::string_view text);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Shows and clears the pane, writes a heading, one numbered line per move and the number of
// moves. Throws PaneFull when the pane runs out of room, keeping what it wrote; throws
// std::out_of_range for n outside 1..31 (the move count would leave 32 bits), touching nothing.
void ListHanoiMoves(OutputPane& pane, int32_t n);

// Asks for n (1..8, otherwise 4) and lists its moves under the error guard.
void HanoiCommand(Platform& platform);

}  // namespace zolt
