// A soak of the visible pane: "Permutationen" with 8 through the real window, 200 times in a
// row. Prints the peak and the current resident memory after the first and after the last
// listing, and the time of each, so growth of either shows as a ratio.
//   zolt_pane_soak [LISTINGS]
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/zolt_u.h"
#include "bench/offscreen.h"
#include "tests/window/dialog_script.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kListingLines = 40323;

// One line of /proc/self/status, in kB.
long StatusKilobytes(const std::string& wanted) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    long value = 0;
    if (key == wanted && status >> value) return value;
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

struct Sample {
  double seconds = 0;
  long peak_kb = 0;
  long resident_kb = 0;
};

// The listing answered "8" at its prompt, from the click until its last line is in the widget.
bool ListEight(zolt::TForm1& form, Sample& sample) {
  zolt::testing::DialogScript script;
  script.Type("8");
  const Clock::time_point start = Clock::now();
  QTest::mouseClick(form.Button(7), Qt::LeftButton);
  QCoreApplication::processEvents();
  sample.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  sample.peak_kb = StatusKilobytes("VmHWM:");
  sample.resident_kb = StatusKilobytes("VmRSS:");
  return form.RichEdit1()->document()->blockCount() == kListingLines;
}

void Compare(const char* what, double first, double last, const char* unit, double target) {
  const double change = (last - first) / first;
  std::printf("%-14s first %10.1f %s, last %10.1f %s, change %+6.1f %% (target within %.0f %%)\n",
              what, first, unit, last, unit, 100 * change, 100 * target);
}

}  // namespace

int main(int argc, char** argv) {
  zolt::bench::UseOffscreenUnlessChosen();
  QApplication application(argc, argv);
  const int listings = argc > 1 ? std::atoi(argv[1]) : 200;
  if (listings < 2) return 2;
  zolt::TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;

  Sample first;
  Sample last;
  for (int i = 1; i <= listings; ++i) {
    Sample& sample = i == 1 ? first : last;
    if (!ListEight(form, sample)) {
      std::fprintf(stderr, "listing %d: lines missing\n", i);
      return 1;
    }
  }
  std::printf("%d listings of Permutationen 8 into the visible pane\n", listings);
  Compare("peak memory", static_cast<double>(first.peak_kb), static_cast<double>(last.peak_kb),
          "kB", 0.05);
  Compare("resident", static_cast<double>(first.resident_kb), static_cast<double>(last.resident_kb),
          "kB", 0.05);
  Compare("listing time", 1000 * first.seconds, 1000 * last.seconds, "ms", 0.20);
  return 0;
}
