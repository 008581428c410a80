#include "ui/qt/pane_widget.h"

#include <algorithm>

#include "ui/qt/text.h"

namespace zolt::qt {
namespace {

// Characters as the widget counts them: UTF-16 code units.
size_t Utf16Length(const std::string& utf8) {
  size_t length = 0;
  for (const char byte : utf8) {
    const auto c = static_cast<unsigned char>(byte);
    if ((c & 0xC0) != 0x80) ++length;  // lead byte or ASCII
    if ((c & 0xF8) == 0xF0) ++length;  // a four-byte character needs a surrogate pair
  }
  return length;
}

}  // namespace

PaneWidget::PaneWidget(QWidget* parent)
    : QPlainTextEdit(parent), voice_(parent != nullptr ? *parent : *this, 1) {
  setAccessibleName("Ausgabe");
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setUndoRedoEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Opaque to its frame's edge, so nothing drawn on the window shows through.
  setAutoFillBackground(true);
  hide();
}

void PaneWidget::Add(const std::string& line) {
  const size_t needed = Utf16Length(line) + 1;
  if (needed > capacity_ - used_) throw PaneFull();
  // Whoever forgets to flush, the event loop does it before it handles anything else.
  if (pending_.empty()) {
    QMetaObject::invokeMethod(
        this, [this] { Flush(); }, Qt::QueuedConnection);
  }
  pending_ += line;
  pending_ += '\n';
  used_ += needed;
}

void PaneWidget::Clear() {
  pending_.clear();
  used_ = 0;
  lines_in_widget_ = 0;
  clear();
}

void PaneWidget::Show() {
  Flush();
  show();
}

void PaneWidget::Hide() {
  Flush();
  hide();
}

void PaneWidget::Flush() {
  if (pending_.empty()) return;
  const auto new_lines = static_cast<size_t>(std::count(pending_.begin(), pending_.end(), '\n'));
  pending_.pop_back();  // appendPlainText starts the new lines itself
  // A widget holding one empty line counts as empty and would give that line to the next one.
  if (lines_in_widget_ > 0 && document()->isEmpty()) pending_.insert(pending_.begin(), '\n');
  lines_in_widget_ += new_lines;
  appendPlainText(ToQt(pending_));
  pending_.clear();
}

void PaneWidget::Announce(const std::string& report) {
  if (!report.empty()) voice_.Say(ToQt(report));
}

QStringList PaneWidget::Lines() {
  Flush();
  if (lines_in_widget_ == 0) return {};
  return toPlainText().split(QChar('\n'));
}

}  // namespace zolt::qt
