/*
 * Gives each text a one-pixel child widget, hidden at first, whose showing makes a screen reader
 * speak it. Say puts the widget into voices_, which limits how many stay in the tree, and into
 * waiting_, the queue still to be shown. ShowWaiting empties that queue at once in an active
 * window, otherwise on its next activation or when the fallback timer fires.
 */
#include "ui/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace zolt::qt {
namespace {

// Long enough for a window manager to give the focus back after a dialog.
constexpr int kFallbackMs = 500;

class Voice : public QWidget {
 public:
  Voice(QWidget* host, const QString& text) : QWidget(host) {
    setAccessibleName(text);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    lower();
  }
};

QAccessibleInterface* VoiceAccessible(const QString& /*key*/, QObject* object) {
  auto* voice = dynamic_cast<Voice*>(object);
  if (voice == nullptr) return nullptr;
  return new QAccessibleWidget(voice, QAccessible::Notification);
}

}  // namespace

Announcer::Announcer(QWidget& host, size_t kept) : host_(host), kept_(kept) {
  // The factory list belongs to the whole process, so it is extended once, not per announcer.
  static const bool installed = [] {
    QAccessible::installFactory(VoiceAccessible);
    return true;
  }();
  (void)installed;
  fallback_.setSingleShot(true);
  fallback_.setInterval(kFallbackMs);
  connect(&fallback_, &QTimer::timeout, this, &Announcer::ShowWaiting);
  host_.window()->installEventFilter(this);
}

Announcer::~Announcer() {
  host_.window()->removeEventFilter(this);
  Forget();
}

void Announcer::Say(const QString& text) {
  auto* voice = new Voice(&host_, text);
  voice->hide();
  voices_.emplace_back(voice);
  // With kept_ at 2, a third text deletes the first; if that was still waiting, its QPointer in
  // waiting_ turns null and ShowWaiting skips it.
  while (voices_.size() > kept_) {
    delete voices_.front();
    voices_.pop_front();
  }
  waiting_.emplace_back(voice);
  if (host_.window()->isActiveWindow()) {
    ShowWaiting();
  } else if (!fallback_.isActive()) {
    // A running timer is not restarted, so a stream of texts cannot keep postponing the first.
    fallback_.start();
  }
}

void Announcer::ShowWaiting() {
  fallback_.stop();
  for (const QPointer<QWidget>& voice : waiting_) {
    if (voice != nullptr) voice->show();
  }
  waiting_.clear();
}

void Announcer::Forget() {
  waiting_.clear();
  fallback_.stop();
  for (const QPointer<QWidget>& voice : voices_) delete voice.data();
  voices_.clear();
}

QStringList Announcer::Texts() const {
  QStringList texts;
  for (const QPointer<QWidget>& voice : voices_) {
    if (voice != nullptr) texts.append(voice->accessibleName());
  }
  return texts;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  // After the focus that the activation brings: a reader says the focused button first.
  if (event->type() == QEvent::WindowActivate && !waiting_.empty()) {
    QMetaObject::invokeMethod(this, &Announcer::ShowWaiting, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zolt::qt
