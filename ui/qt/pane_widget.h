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

// Lines are written in one insert each time the shell's batch hands them over.
class PaneWidget : public QPlainTextEdit, public FrontEndPane {
 public:
  explicit PaneWidget(QWidget* parent = nullptr);

  // Throws PaneFull when the line and its line break do not fit into the capacity left.
  void Reserve(const std::string& line) override;
  void Write(const std::string& lines) override;
  void Clear() override;
  void Show() override;
  void Hide() override;

  // Every line the pane holds.
  QStringList Lines() const;
  // Has a screen reader say `report`, unless it is empty.
  void Announce(const std::string& report);
  // The last report said, as the accessibility tree holds it; empty after none.
  QString LastReportSaid() const { return voice_.Texts().value(0); }

  // How many characters, each line counting one more for its break, the pane takes.
  void SetCapacity(size_t characters) { capacity_ = characters; }

 private:
  size_t lines_in_widget_ = 0;
  size_t used_ = 0;  // characters taken, reserved lines included
  size_t capacity_ = std::numeric_limits<size_t>::max();
  Announcer voice_;  // in the window, since the pane may be hidden
};

}  // namespace zolt::qt
