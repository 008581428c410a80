#include "ui/qt/form.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <cstddef>
#include <limits>

namespace zolt::qt {

// A demo nested in another one's pause draws beside what is left of the outer figure: the
// figure keeps the alternative of every number it shows, until it is erased as a whole.
Form::Form(QWidget* parent) : QWidget(parent), figure_(*this, std::numeric_limits<size_t>::max()) {}

Form::Form(const QFont& font, QWidget* parent) : Form(parent) { setFont(font); }

void Form::SetColor(const QColor& color) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, color);
  setPalette(palette);
}

QColor Form::Color() const { return palette().color(QPalette::Window); }

QRect Form::TextRect(const DrawnText& drawn) const {
  const QFontMetrics metrics(font());
  return {drawn.top_left, QSize(metrics.horizontalAdvance(drawn.text), metrics.height())};
}

void Form::TextOut(QPoint top_left, const QString& text, const QString& alternative) {
  drawings_.push_back({top_left, text, alternative});
  figure_.Say(alternative);
  // Painting happens only in paintEvent; repaint runs it now instead of at the next pass
  // of the event loop, so the text is on the screen before the caller goes on.
  repaint(TextRect(drawings_.back()));
}

void Form::RepaintAll() {
  drawings_.clear();
  figure_.Forget();
  repaint();
}

void Form::paintEvent(QPaintEvent* event) {
  if (drawings_.empty()) return;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QColor background = Color();
  const QFontMetrics metrics(font());
  for (const DrawnText& drawn : drawings_) {
    const QRect rect = TextRect(drawn);
    if (!event->rect().intersects(rect)) continue;
    painter.fillRect(rect, background);
    painter.drawText(drawn.top_left + QPoint(0, metrics.ascent()), drawn.text);
  }
}

}  // namespace zolt::qt
