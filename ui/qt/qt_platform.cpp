/*
 * Carries out the commands' requests on one form: UTF-8 arguments become Qt text on the way in,
 * and an answer becomes UTF-8 again on the way out. The decimal separator is cached: the
 * constructor reads it, and a watcher filtering the form's events reads it again on a locale
 * change. The form must outlive the platform, whose destructor still takes the filter off it.
 */
#include "ui/qt/qt_platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <chrono>
#include <utility>

#include "ui/qt/input_box.h"
#include "ui/qt/message_box.h"
#include "ui/qt/text.h"

namespace zolt::qt {
namespace {

// The system announces changed settings to every window with QEvent::LocaleChange.
class LocaleWatcher : public QObject {
 public:
  explicit LocaleWatcher(QtPlatform& platform) : platform_(platform) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LocaleChange) platform_.ReadDecimalSeparator();
    // The base filter returns false, so the event still reaches the form.
    return QObject::eventFilter(watched, event);
  }

 private:
  QtPlatform& platform_;
};

}  // namespace

QtPlatform::QtPlatform(Form& form, PaneOnDemand& pane, QString title)
    : form_(form),
      pane_(pane),
      title_(std::move(title)),
      locale_watcher_(std::make_unique<LocaleWatcher>(*this)) {
  ReadDecimalSeparator();
  form_.installEventFilter(locale_watcher_.get());
}

QtPlatform::~QtPlatform() { form_.removeEventFilter(locale_watcher_.get()); }

std::string QtPlatform::InputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& default_text) {
  // Without `qt::` the name would find this member function instead of the dialog.
  return FromQt(qt::InputBox(&form_, ToQt(caption), ToQt(prompt), ToQt(default_text)));
}

void QtPlatform::ShowMessage(const std::string& text) {
  qt::MessageBox(&form_, title_, ToQt(text));
}

void QtPlatform::TextOut(int x, int y, const std::string& text, const std::string& alternative) {
  form_.TextOut(QPoint(x, y), ToQt(text), ToQt(alternative));
}

void QtPlatform::Repaint() { form_.RepaintAll(); }

// User input is included, so handlers may run nested in the caller; with nothing pending it
// returns without waiting.
void QtPlatform::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

uint32_t QtPlatform::TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  // Wraps to 0 after 4294967295, about 49.7 days; unsigned subtraction still spans the wrap: 5 -
  // 4294967290 gives 11.
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

void QtPlatform::ReportDone(const std::string& spoken) { pane_.Announce(spoken); }

// Qt's event loops all end at once, a modal prompt's too, and the main loop as soon as control
// returns to it.
void QtPlatform::Quit() { QCoreApplication::exit(0); }

void QtPlatform::ReadDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  // One UTF-16 unit is kept, which can still become several bytes: U+066B takes two in UTF-8.
  separator_ = point.isEmpty() ? std::string(".") : FromQt(point.left(1));
}

}  // namespace zolt::qt
