// Fixes the demo's origin from the client area the window settles on after it asked to be
// maximised: the maximised area, or, when no maximise comes within a short wait, the area
// the window really has.
#pragma once
#include <QObject>
#include <QTimer>
#include <optional>

#include "shell/demo_origin.h"

class QWidget;

namespace zolt {

class DemoOriginWatch : public QObject {
 public:
  // Long enough for a window manager under load, short beside a user's first click.
  static constexpr int kWaitMilliseconds = 1500;

  explicit DemoOriginWatch(QWidget& window);

  // Call right before the window asks to be maximised, with the decision its activation
  // began; only the first call counts.
  void Start(const DemoOriginDecision& decision);
  // The origin; a call before anything settled it fixes it from the area the window has.
  Point Origin();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ClientSize Client() const;
  void StopWatching();

  QWidget& window_;
  std::optional<DemoOriginDecision> decision_;
  QTimer wait_;
};

}  // namespace zolt
