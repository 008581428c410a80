// The few operations of the desktop that the commands use. Text is UTF-8 throughout.
#pragma once
#include <cstdint>
#include <string>

#include "ui/output_pane.h"

namespace zolt {

// A point of the window's client area, in whole pixels.
struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Modal prompt titled `caption`; a carriage return in `prompt` starts a new line.
  // Returns the edited text, or `default_text` unchanged when the prompt is cancelled.
  virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                               const std::string& default_text) = 0;
  // Modal message box with one "OK" button.
  virtual void ShowMessage(const std::string& text) = 0;

  virtual OutputPane& Pane() = 0;

  // Writes `text` with its top-left corner at (x, y) of the window's own surface,
  // beneath the child controls; it stays until the next Repaint. `alternative` says in words
  // what the drawing shows, for a screen reader to speak as it appears.
  virtual void TextOut(int x, int y, const std::string& text, const std::string& alternative) = 0;
  // Repaints the whole window, forgetting everything TextOut drew and its alternatives.
  virtual void Repaint() = 0;

  // Handles every pending window event, then returns; never waits for one.
  virtual void ProcessMessages() = 0;
  // A millisecond counter that wraps at 2^32.
  virtual uint32_t TickCount() = 0;

  // The user's decimal separator as FormatReal writes it.
  virtual std::string DecimalSeparator() const = 0;

  // A command has ended: the pane shows all it was given, and a screen reader hears `spoken`,
  // the report in words, unless it is empty.
  virtual void ReportDone(const std::string& spoken) = 0;
  // Ends the program once control is back in the event loop, so a running command goes on to
  // its end; a prompt opened from now on returns its default at once.
  virtual void Quit() = 0;
};

// A front end's own platform: its raw operations, the pane's two steps included. It writes
// what it is told when it is told; the shell batches the pane's lines on top of it.
class FrontEnd : public Platform {
 public:
  FrontEndPane& Pane() override = 0;
};

}  // namespace zolt
