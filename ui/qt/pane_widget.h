// The output pane on a QPlainTextEdit: read-only, unwrapped, filled one line at a time.
#pragma once
#include <QPlainTextEdit>
#include <QStringList>
#include <cstddef>
#include <limits>
#include <string>

#include "ui/output_pane.h"
#include "ui/qt/announcer.h"

namespace zolt::qt {

// Lines handed to Add wait in a batch and reach the widget in one insert when Flush runs:
// the platform flushes before control can return to the event loop or a dialog opens, so
// what the user sees is the same as with one insert per line, at a fraction of the cost.
class PaneWidget : public QPlainTextEdit, public OutputPane {
 public:
  explicit PaneWidget(QWidget* parent = nullptr);

  // Throws PaneFull when the line and its line break do not fit into the capacity left.
  void Add(const std::string& line) override;
  void Clear() override;
  void Show() override;
  void Hide() override;

  // Hands the waiting lines to the widget.
  void Flush();
  // Every line the pane holds, the waiting ones included.
  QStringList Lines();
  // Has a screen reader say `report`, unless it is empty.
  void Announce(const std::string& report);
  // The last report said, as the accessibility tree holds it; empty after none.
  QString LastReportSaid() const { return voice_.Texts().value(0); }

  // How many characters, each line counting one more for its break, the pane takes.
  void SetCapacity(size_t characters) { capacity_ = characters; }

 private:
  std::string pending_;  // waiting lines, each ending in '\n'
  size_t lines_in_widget_ = 0;
  size_t used_ = 0;  // characters taken, waiting lines included
  size_t capacity_ = std::numeric_limits<size_t>::max();
  Announcer voice_;  // in the window, since the pane may be hidden
};

}  // namespace zolt::qt
