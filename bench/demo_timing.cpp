// Measures the demo at depth 10 in the real window: how long each of its 22 pauses really
// lasts, and how long a click on "Clear" made during a pause waits before its handler runs.
// Clicks are posted from another thread, or made with xdotool under X (--xdotool).
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "algorithms/demo.h"
#include "app/zolt_u.h"
#include "bench/offscreen.h"
#include "commands/clear_all.h"
#include "ui/platform_wrapper.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Passes every operation on to the window's platform, noting when each pause of Delay
// starts and ends: a pause starts with a tick reading that no event processing preceded.
class PauseClock : public zolt::PlatformWrapper {
 public:
  explicit PauseClock(zolt::Platform& real) : PlatformWrapper(real) {}

  void TextOut(int x, int y, const std::string& text, const std::string& alternative) override {
    EndPause();
    drawings.push_back(Clock::now());
    PlatformWrapper::TextOut(x, y, text, alternative);
  }
  void ProcessMessages() override {
    processed_ = true;
    PlatformWrapper::ProcessMessages();
  }
  uint32_t TickCount() override {
    const uint32_t tick = PlatformWrapper::TickCount();
    const Clock::time_point now = Clock::now();
    if (!processed_) {
      EndPause();
      start_ = now;
      in_pause_ = true;
    }
    last_read_ = now;
    processed_ = false;
    return tick;
  }

  void EndPause() {
    if (in_pause_) pauses.push_back(Ms(last_read_ - start_));
    in_pause_ = false;
  }

  std::vector<double> pauses;
  std::vector<Clock::time_point> drawings;

 private:
  bool processed_ = false;
  bool in_pause_ = false;
  Clock::time_point start_;
  Clock::time_point last_read_;
};

// Notes when the button's release, which runs its click handler, reaches it.
class ReleaseClock : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      const std::lock_guard lock(mutex);
      handled.push_back(Clock::now());
    }
    return QObject::eventFilter(watched, event);
  }

  std::mutex mutex;
  std::vector<Clock::time_point> handled;
};

void PrintSpread(const char* what, std::vector<double> values) {
  if (values.empty()) return;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  std::printf("%s: n=%zu min %.3f ms, median %.3f ms, max %.3f ms\n", what, n, values.front(),
              median, values.back());
}

using ClickTimes = std::vector<std::pair<Clock::time_point, Clock::time_point>>;  // before, after

// Clicks `button` at random gaps of 250 to 550 ms until stopped, from a thread of its own:
// with xdotool at the pointer, otherwise by posting the press and release to the button.
class Clicker {
 public:
  // Reads the button's place here, on the window's thread, which alone may touch it.
  Clicker(QWidget& button, bool xdotool)
      : button_(button),
        local_(button.rect().center()),
        global_(button.mapToGlobal(local_)),
        xdotool_(xdotool) {}

  void Start() {
    thread_ = std::thread([this] { ClickUntilStopped(); });
  }
  ClickTimes Stop() {
    running_ = false;
    thread_.join();
    return clicks_;
  }

 private:
  void ClickUntilStopped() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> gap(250, 550);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    while (running_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(gap(random)));
      if (!running_) break;
      const Clock::time_point before = Clock::now();
      if (!Click()) break;
      clicks_.emplace_back(before, Clock::now());
    }
  }

  bool Click() {
    if (xdotool_) return std::system("xdotool click 1") == 0;
    const auto* mouse = QPointingDevice::primaryPointingDevice();
    QCoreApplication::postEvent(
        &button_, new QMouseEvent(QEvent::MouseButtonPress, local_, global_, Qt::LeftButton,
                                  Qt::LeftButton, {}, mouse));
    QCoreApplication::postEvent(
        &button_, new QMouseEvent(QEvent::MouseButtonRelease, local_, global_, Qt::LeftButton,
                                  Qt::NoButton, {}, mouse));
    return true;
  }

  QWidget& button_;
  const QPoint local_;
  const QPoint global_;
  const bool xdotool_;
  std::atomic<bool> running_{true};
  ClickTimes clicks_;
  std::thread thread_;
};

void PrintDrawings(const PauseClock& clock) {
  PrintSpread("pause (first to last tick reading of one Delay)", clock.pauses);
  std::vector<double> gaps;
  for (size_t i = 1; i < clock.drawings.size(); ++i) {
    gaps.push_back(Ms(clock.drawings[i] - clock.drawings[i - 1]));
  }
  PrintSpread("time between successive drawings", gaps);
}

void PrintClickWaits(const ClickTimes& clicks, ReleaseClock& releases, bool xdotool) {
  std::vector<double> waits_after;
  std::vector<double> waits_before;
  const std::lock_guard lock(releases.mutex);
  for (size_t i = 0; i < clicks.size() && i < releases.handled.size(); ++i) {
    waits_after.push_back(Ms(releases.handled[i] - clicks[i].second));
    waits_before.push_back(Ms(releases.handled[i] - clicks[i].first));
  }
  std::printf("clicks made: %zu, handled: %zu\n", clicks.size(), releases.handled.size());
  // xdotool lingers for about 100 ms after the click has gone out, so only the start of its
  // run bounds the wait; that bound includes starting the process.
  if (!xdotool) PrintSpread("click wait, from the click having been posted", waits_after);
  PrintSpread("click wait, from the start of sending it", waits_before);
}

}  // namespace

int main(int argc, char** argv) {
  zolt::bench::UseOffscreenUnlessChosen();
  QApplication application(argc, argv);
  const bool xdotool = QCoreApplication::arguments().contains("--xdotool");
  zolt::TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(1000);  // a window manager maximises at its own pace
  form.Button(1)->show();

  ReleaseClock releases;
  form.Button(1)->installEventFilter(&releases);
  if (xdotool) {
    const QPoint global = form.Button(1)->mapToGlobal(form.Button(1)->rect().center());
    const std::string move =
        "xdotool mousemove --sync " + std::to_string(global.x()) + " " + std::to_string(global.y());
    if (std::system(move.c_str()) != 0) return 1;
  }

  Clicker clicker(*form.Button(1), xdotool);
  clicker.Start();
  PauseClock clock(form.platform());
  zolt::ClearAll(clock);
  zolt::DrawRecursion(clock, form.DemoOrigin(), 10);
  clock.EndPause();
  const ClickTimes clicks = clicker.Stop();
  QTest::qWait(100);

  PrintDrawings(clock);
  PrintClickWaits(clicks, releases, xdotool);
  return 0;
}
