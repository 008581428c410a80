#include "algorithms/permutations.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "commands/command_run.h"

namespace zolt {
namespace {

constexpr int32_t kMaxElements = 255;

// The elements and the pane of one listing; its inner routines share them.
class PermutationListing {
 public:
  PermutationListing(OutputPane& pane, int32_t n) : pane_(pane), n_(n) {}

  void Run() {
    FillElements(n_);
    const int32_t total = Factorial(n_);
    pane_.Show();
    pane_.Clear();
    pane_.Add(" ");
    pane_.Add(" Permutationen von " + std::to_string(n_) + " Elementen = " + std::to_string(total));
    pane_.Add(" ");
    Permute(n_);
  }

 private:
  // Elements 1..count become a, b, c, ...
  void FillElements(int32_t count) {
    for (int32_t i = 1; i <= count; ++i) elements_[i] = static_cast<char>(96 + i);
  }

  // k! with the low 32 bits kept.
  static int32_t Factorial(int32_t k) {
    if (k <= 1) return 1;
    return static_cast<int32_t>(static_cast<uint32_t>(k) * static_cast<uint32_t>(Factorial(k - 1)));
  }

  // Lists every arrangement of elements 1..k, leaving them as it found them.
  void Permute(int32_t k) {
    if (k == 1) {
      PrintPermutation(n_);
      return;
    }
    Permute(k - 1);
    for (int32_t j = 1; j < k; ++j) {
      SwapElements(elements_[j], elements_[k]);
      Permute(k - 1);
      SwapElements(elements_[j], elements_[k]);
    }
  }

  // Adds a tab followed by elements 1..count.
  void PrintPermutation(int32_t count) {
    std::string line = "\t";
    line.append(&elements_[1], static_cast<size_t>(count));
    pane_.Add(line);
  }

  static void SwapElements(char& a, char& b) { std::swap(a, b); }

  OutputPane& pane_;
  const int32_t n_;
  std::array<char, kMaxElements + 1> elements_{};  // index 0 is unused
};

}  // namespace

void ListPermutations(OutputPane& pane, int32_t n) {
  if (n < 1 || n > kMaxElements) throw std::out_of_range("Elemente-Anzahl");
  PermutationListing(pane, n).Run();
}

void PermutationsCommand(Platform& platform) {
  CommandRun run(platform);
  const int32_t n =
      run.Ask(IntegerRow{"Rekursive Permutationen", "Elemente-Anzahl von 1 bis 8", "4", 1, 8, 4});
  run.Guarded([&] { ListPermutations(platform.Pane(), n); });
}

}  // namespace zolt
