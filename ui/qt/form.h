// The platform's form: a top-level window whose own surface keeps the text drawn on it
// until the next repaint, beneath its child controls.
#pragma once
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "ui/qt/announcer.h"

namespace zolt::qt {

struct DrawnText {
  QPoint top_left;
  QString text;
  QString alternative;  // what a screen reader says of it
};

class Form : public QWidget {
 public:
  explicit Form(QWidget* parent = nullptr);
  // A form whose controls are made in `font` from the start.
  explicit Form(const QFont& font, QWidget* parent = nullptr);

  // The window's background colour; the drawn text's background too.
  void SetColor(const QColor& color);
  QColor Color() const;

  // Writes `text` at `top_left` of the window's own surface in the window font on the window
  // colour, and shows it at once; a screen reader speaks `alternative` for it.
  void TextOut(QPoint top_left, const QString& text, const QString& alternative);
  // Forgets all drawn text and its alternatives, and repaints the whole window at once.
  void RepaintAll();
  // What is drawn on the surface now, oldest first.
  const std::vector<DrawnText>& Drawings() const { return drawings_; }
  // The alternatives of the drawn text as the accessibility tree holds them, oldest first.
  QStringList Alternatives() const { return figure_.Texts(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect(const DrawnText& drawn) const;

  std::vector<DrawnText> drawings_;
  Announcer figure_;
};

}  // namespace zolt::qt
