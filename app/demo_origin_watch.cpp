#include "app/demo_origin_watch.h"

#include <QResizeEvent>
#include <QWidget>

namespace zolt {

DemoOriginWatch::DemoOriginWatch(QWidget& window) : window_(window) {
  wait_.setSingleShot(true);
  wait_.setInterval(kWaitMilliseconds);
  connect(&wait_, &QTimer::timeout, this, [this] {
    if (decision_) decision_->WaitOver(Client());
  });
}

void DemoOriginWatch::Start() {
  if (decision_) return;
  decision_.emplace(Client());
  window_.installEventFilter(this);
  wait_.start();
}

Point DemoOriginWatch::Origin() {
  return decision_ ? decision_->Origin(Client()) : DemoOriginOf(Client());
}

bool DemoOriginWatch::eventFilter(QObject* watched, QEvent* event) {
  // Only the window system's resizes tell what the window manager made of the request.
  const auto* resize = dynamic_cast<const QResizeEvent*>(event);
  if (watched == &window_ && resize != nullptr && resize->spontaneous() && decision_ &&
      !decision_->Fixed()) {
    const QSize client = resize->size();
    decision_->Resized({client.width(), client.height()},
                       window_.windowState().testFlag(Qt::WindowMaximized));
    if (decision_->Fixed()) wait_.stop();
  }
  return QObject::eventFilter(watched, event);
}

ClientSize DemoOriginWatch::Client() const { return {window_.width(), window_.height()}; }

}  // namespace zolt
