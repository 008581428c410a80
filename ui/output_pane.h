// The window's read-only text pane as the commands see it: an ordered list of lines.
#pragma once
#include <stdexcept>
#include <string>

namespace zolt {

// Raised by OutputPane::Add when the pane has no room left for the whole line.
class PaneFull : public std::runtime_error {
 public:
  PaneFull() : std::runtime_error("Das Ausgabefeld ist voll.") {}
};

class OutputPane {
 public:
  virtual ~OutputPane() = default;

  // Removes every line; the visibility stays as it is.
  virtual void Clear() = 0;
  // Appends one line at the end; throws PaneFull when the pane cannot take it.
  virtual void Add(const std::string& line) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace zolt
