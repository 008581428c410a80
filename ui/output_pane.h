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

// The pane as a front end supplies it, with its two raw steps of adding lines apart: Reserve
// measures a line against the room left as it is added, so that a full pane refuses it at
// once, and Write puts reserved lines into the pane. The shell's batch (shell/batched_platform.h)
// reserves each line as it comes and writes many at once, just before the user can see them.
class FrontEndPane : public OutputPane {
 public:
  // Takes room for `line` and its line break; throws PaneFull, taking none, when they do not
  // fit.
  virtual void Reserve(const std::string& line) = 0;
  // Appends `lines`: reserved lines, each ending in '\n'.
  virtual void Write(const std::string& lines) = 0;

  // One line, written at once.
  void Add(const std::string& line) override {
    Reserve(line);
    Write(line + '\n');
  }
};

}  // namespace zolt
