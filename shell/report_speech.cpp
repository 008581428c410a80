/*
 * Lines collect in an open run until a spacer line or Take closes it; closing moves either the
 * lines themselves or just their count to said_.
 */
#include "shell/report_speech.h"

#include <string_view>

namespace zolt {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view line) {
  const size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void ReportSpeech::Add(const std::string& line) {
  const std::string_view text = Trimmed(line);
  if (text.empty()) {
    CloseRun();
    return;
  }
  ++run_length_;
  // From the ninth line on only the count grows, so a huge listing takes no memory here.
  if (run_length_ <= kLongestSpokenRun) run_.emplace_back(text);
}

void ReportSpeech::CloseRun() {
  if (run_length_ > kLongestSpokenRun) {
    said_.push_back(std::to_string(run_length_) + " Zeilen");
  } else {
    // An empty run adds nothing, so several spacer lines in a row do no harm.
    said_.insert(said_.end(), run_.begin(), run_.end());
  }
  run_.clear();
  run_length_ = 0;
}

void ReportSpeech::Clear() {
  said_.clear();
  run_.clear();
  run_length_ = 0;
}

std::string ReportSpeech::Take() {
  // The last lines need no spacer after them, so their run is closed here.
  CloseRun();
  std::string text;
  for (const std::string& part : said_) {
    if (!text.empty()) text += ". ";
    text += part;
  }
  said_.clear();
  return text;
}

}  // namespace zolt
