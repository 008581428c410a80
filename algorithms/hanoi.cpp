#include "algorithms/hanoi.h"

#include <stdexcept>

#include "commands/command_run.h"

namespace zolt {
namespace {

constexpr size_t kLabelCharacters = 6;
constexpr int32_t kMaxDiscs = 31;

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The move counter and the pane of one listing; its inner routines share them.
class HanoiListing {
 public:
  explicit HanoiListing(OutputPane& pane) : pane_(pane) {}

  void Run(int32_t n) {
    pane_.Show();
    pane_.Clear();
    move_count_ = 0;
    pane_.Add(" ");
    pane_.Add(" Türme von Hanoi ");
    pane_.Add(" ");
    pane_.Add(" Anzahl der Turmscheiben: " + std::to_string(n));
    pane_.Add(" ");
    Hanoi(n, PegLabel("Links "), PegLabel("Mitte "), PegLabel("Rechts"));
    pane_.Add(" ");
    pane_.Add(" Anzahl der Umlegungen: " + std::to_string(move_count_));
    pane_.Add(" ");
  }

 private:
  // Carries the top k discs from `from` to `to`, parking the smaller ones on `via`.
  void Hanoi(int32_t k, const PegLabel& from, const PegLabel& via, const PegLabel& to) {
    if (k == 1) {
      MoveDisc(1, from, to);
      return;
    }
    Hanoi(k - 1, from, to, via);
    MoveDisc(k, from, to);
    Hanoi(k - 1, via, from, to);
  }

  // Counts the move and adds its line, the number right-aligned in three characters.
  void MoveDisc(int32_t disc, const PegLabel& from, const PegLabel& to) {
    ++move_count_;
    std::string number = std::to_string(move_count_);
    if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
    pane_.Add(" [" + number + "]   " + std::to_string(disc) + ".Scheibe:   " + from.text() +
              "  -->  " + to.text());
  }

  OutputPane& pane_;
  int32_t move_count_ = 0;
};

}  // namespace

PegLabel::PegLabel(std::string_view text) {
  size_t characters = 0;
  size_t end = 0;
  for (; end < text.size(); ++end) {
    if (StartsCharacter(text[end]) && ++characters > kLabelCharacters) break;
  }
  text_ = text.substr(0, end);
}

void ListHanoiMoves(OutputPane& pane, int32_t n) {
  if (n < 1 || n > kMaxDiscs) throw std::out_of_range("Turmscheiben");
  HanoiListing(pane).Run(n);
}

void HanoiCommand(Platform& platform) {
  CommandRun run(platform);
  const int32_t n =
      run.Ask(IntegerRow{"Rekursive Türme von Hanoi", "Elemente-Anzahl von 1 bis 8", "4", 1, 8, 4});
  run.Guarded([&] { ListHanoiMoves(platform.Pane(), n); });
}

}  // namespace zolt
