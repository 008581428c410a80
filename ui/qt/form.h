// The platform's form: a top-level window whose own surface keeps the text drawn on it
// until the next repaint, beneath its child controls.
#pragma once
#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

namespace zolt::qt {

struct DrawnText {
  QPoint top_left;
  QString text;
};

class Form : public QWidget {
 public:
  explicit Form(QWidget* parent = nullptr);

  // The window's background colour; the drawn text's background too.
  void SetColor(const QColor& color);
  QColor Color() const;

  // Writes `text` at `top_left` of the window's own surface in the window font on the window
  // colour, and shows it at once.
  void TextOut(QPoint top_left, const QString& text);
  // Forgets all drawn text and repaints the whole window at once.
  void RepaintAll();
  // What is drawn on the surface now, oldest first.
  const std::vector<DrawnText>& Drawings() const { return drawings_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect(const DrawnText& drawn) const;

  std::vector<DrawnText> drawings_;
};

}  // namespace zolt::qt
