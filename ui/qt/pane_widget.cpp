#include "ui/qt/pane_widget.h"

#include <algorithm>
#include <string_view>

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

void PaneWidget::Reserve(const std::string& line) {
  const size_t needed = Utf16Length(line) + 1;
  if (needed > capacity_ - used_) throw PaneFull();
  used_ += needed;
}

void PaneWidget::Clear() {
  used_ = 0;
  lines_in_widget_ = 0;
  clear();
}

void PaneWidget::Show() { show(); }

void PaneWidget::Hide() { hide(); }

void PaneWidget::Write(const std::string& lines) {
  if (lines.empty()) return;
  const auto new_lines = static_cast<size_t>(std::count(lines.begin(), lines.end(), '\n'));
  // appendPlainText starts the new lines itself.
  QString text = ToQt(std::string_view(lines).substr(0, lines.size() - 1));
  // A widget holding one empty line counts as empty and would give that line to the next one.
  if (lines_in_widget_ > 0 && document()->isEmpty()) text.prepend(QChar('\n'));
  lines_in_widget_ += new_lines;
  appendPlainText(text);
}

void PaneWidget::Announce(const std::string& report) {
  if (!report.empty()) voice_.Say(ToQt(report));
}

QStringList PaneWidget::Lines() const {
  if (lines_in_widget_ == 0) return {};
  return toPlainText().split(QChar('\n'));
}

}  // namespace zolt::qt
