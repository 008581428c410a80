#include "app/demo_origin_watch.h"

#include <QResizeEvent>
#include <QWidget>

namespace zolt {

DemoOriginWatch::DemoOriginWatch(QWidget& window) : window_(window) {
  wait_.setSingleShot(true);
  wait_.setInterval(kWaitMilliseconds);
  connect(&wait_, &QTimer::timeout, this, [this] {
    decision_->WaitOver(Client());
    StopWatching();
  });
}

void DemoOriginWatch::Start(const DemoOriginDecision& decision) {
  if (decision_) return;
  decision_ = decision;
  window_.installEventFilter(this);
  wait_.start();
}

Point DemoOriginWatch::Origin() {
  if (!decision_) return DemoOriginOf(Client());
  const Point origin = decision_->Origin(Client());
  StopWatching();
  return origin;
}

bool DemoOriginWatch::eventFilter(QObject* watched, QEvent* event) {
  // Only the window system's resizes tell what the window manager made of the request.
  const auto* resize =
      event->type() == QEvent::Resize ? dynamic_cast<const QResizeEvent*>(event) : nullptr;
  if (resize != nullptr && resize->spontaneous()) {
    const QSize client = resize->size();
    decision_->Resized({client.width(), client.height()},
                       window_.windowState().testFlag(Qt::WindowMaximized));
    if (decision_->Fixed()) StopWatching();
  }
  return QObject::eventFilter(watched, event);
}

// Once the origin is fixed nothing can move it, so the window's events, the demo's pauses
// among them, no longer pass through here.
void DemoOriginWatch::StopWatching() {
  wait_.stop();
  window_.removeEventFilter(this);
}

ClientSize DemoOriginWatch::Client() const { return {window_.width(), window_.height()}; }

}  // namespace zolt
