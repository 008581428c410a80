// What a screen reader says of a report: its lines in order, without the spacer lines, and a
// long listing as its count instead of its thousands of lines.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zolt {

class ReportSpeech {
 public:
  // A run of more lines than this between two spacer lines is said as "N Zeilen".
  static constexpr size_t kLongestSpokenRun = 8;

  // Takes the next line of the pane.
  void Add(const std::string& line);
  // Forgets every line taken since the last Take.
  void Clear();
  // The lines taken since the last Take, each without its leading and trailing blanks and
  // tabs, joined by ". "; empty when only spacer lines came. Starts afresh.
  std::string Take();

 private:
  void CloseRun();

  std::vector<std::string> said_;
  std::vector<std::string> run_;  // the lines of the open run, while it is short enough
  size_t run_length_ = 0;
};

}  // namespace zolt
