// Texts a screen reader speaks as they appear, while the keyboard focus stays where it is.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstddef>
#include <deque>
#include <vector>

class QWidget;

namespace zolt::qt {

// Each text becomes a notification of its own in `host`'s accessibility tree, a widget of one
// pixel that paints nothing. Screen readers speak a notification when it is shown, whoever
// has the focus; Qt's bridge to them carries no other event they speak outside the focus.
// A new widget for every text: a reader that lags behind still finds each text as it was.
class Announcer : public QObject {
 public:
  // Keeps the last `kept` texts in the tree; older ones are removed.
  Announcer(QWidget& host, size_t kept);
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;
  ~Announcer() override;

  // Puts `text` into the tree at once and has it spoken once the window is active again, so
  // the reader's own words on a closing dialog do not cut it off.
  void Say(const QString& text);
  // Removes every text from the tree.
  void Forget();
  // The texts in the tree now, oldest first.
  QStringList Texts() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowWaiting();

  QWidget& host_;
  size_t kept_;
  std::deque<QPointer<QWidget>> voices_;
  std::vector<QPointer<QWidget>> waiting_;
  QTimer fallback_;  // where no window manager activates the window again
};

}  // namespace zolt::qt
