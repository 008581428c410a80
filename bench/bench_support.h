// What the Qt benchmarks share: an application on a screen of their own, text for the
// widgets, and a reporter that prints how two measured cases compare.
#pragma once
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QString>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/offscreen.h"

namespace zolt::bench {

// 40,320 lines of a tab and eight letters, the size of the largest listing's body.
inline std::vector<std::string> TabAndEightLetters() {
  std::vector<std::string> lines;
  lines.reserve(40320);
  for (int i = 0; i < 40320; ++i) {
    std::string line = "\tabcdefgh";
    for (int j = 1, k = i; j <= 8; ++j, k /= 7) {
      auto& letter = line[static_cast<size_t>(j)];
      letter = static_cast<char>(letter + k % 7);
    }
    lines.push_back(line);
  }
  return lines;
}

inline QString Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  if (!text.empty()) text.pop_back();
  return QString::fromStdString(text);
}

// The settings the window gives its pane, so the baseline does the same work.
inline void SetUpLikeThePane(QPlainTextEdit& plain) {
  plain.setReadOnly(true);
  plain.setLineWrapMode(QPlainTextEdit::NoWrap);
  plain.setUndoRedoEnabled(false);
}

// Seconds taken by `work`, for manually timed benchmarks.
template <typename Work>
double SecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Prints the usual table, then the real time of `measured` over that of `baseline`.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::string measured, std::string baseline)
      : measured_(std::move(measured)), baseline_(std::move(baseline)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      for (const std::string& wanted : {measured_, baseline_}) {
        if (name.rfind(wanted, 0) == 0 && run.run_type == Run::RT_Iteration) {
          ms_[wanted] = run.GetAdjustedRealTime();  // every case here reports milliseconds
        }
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (!ms_.contains(measured_) || !ms_.contains(baseline_)) return;
    std::printf("%s: %.1f ms, %s: %.1f ms, ratio %.2f\n", measured_.c_str(), ms_[measured_],
                baseline_.c_str(), ms_[baseline_], ms_[measured_] / ms_[baseline_]);
  }

 private:
  std::string measured_;
  std::string baseline_;
  std::map<std::string, double> ms_;
};

}  // namespace zolt::bench
