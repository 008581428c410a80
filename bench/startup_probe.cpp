// Starts programs on the X screen in turn and measures each until its window is shown and
// painted: the time from the start until the screen's centre pixel has the colour the ready
// window paints there, and the process's peak resident memory then. Alternates the programs
// round by round, so that both meet the same machine.
//   startup_probe ROUNDS NAME RRGGBB PROGRAM [NAME RRGGBB PROGRAM ...]
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
  std::string name;
  QRgb ready_colour;
  std::string path;
  std::vector<double> milliseconds;
  std::vector<long> peak_kib;
};

QRgb CentrePixel(QScreen* screen) {
  const QRect area = screen->geometry();
  return screen->grabWindow(0, area.width() / 2, area.height() / 2, 1, 1).toImage().pixel(0, 0);
}

long PeakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One start: returns false when the window was not ready within the time limit.
bool MeasureOnce(Program& program, QScreen* screen) {
  // The previous window must be gone, or its pixel would be taken for this one's.
  const auto clear_deadline = Clock::now() + std::chrono::seconds(5);
  while ((CentrePixel(screen) & 0xFFFFFF) == (program.ready_colour & 0xFFFFFF)) {
    if (Clock::now() > clear_deadline) return false;
    QThread::msleep(5);
  }
  char* argv[] = {program.path.data(), nullptr};
  pid_t pid = 0;
  const auto start = Clock::now();
  if (posix_spawn(&pid, program.path.c_str(), nullptr, nullptr, argv, environ) != 0) {
    return false;
  }
  const auto deadline = start + std::chrono::seconds(20);
  bool ready = false;
  while (Clock::now() < deadline) {
    if ((CentrePixel(screen) & 0xFFFFFF) == (program.ready_colour & 0xFFFFFF)) {
      ready = true;
      break;
    }
    QThread::usleep(500);
  }
  const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // Memory is read once the program is idle with its window on screen.
  QThread::msleep(300);
  const long peak = PeakResidentKib(pid);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!ready) return false;
  program.milliseconds.push_back(elapsed);
  program.peak_kib.push_back(peak);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc < 5 || (argc - 2) % 3 != 0) {
    std::fprintf(stderr, "usage: %s ROUNDS NAME RRGGBB PROGRAM [NAME RRGGBB PROGRAM ...]\n",
                 argv[0]);
    return 2;
  }
  const int rounds = std::stoi(argv[1]);
  std::vector<Program> programs;
  for (int i = 2; i + 2 < argc; i += 3) {
    const auto colour = static_cast<QRgb>(std::stoul(argv[i + 1], nullptr, 16));
    programs.push_back({argv[i], 0xFF000000u | colour, argv[i + 2], {}, {}});
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  for (int round = 0; round < rounds; ++round) {
    for (Program& program : programs) {
      if (!MeasureOnce(program, screen)) {
        std::fprintf(stderr, "%s: no ready window within 20 s\n", program.name.c_str());
        return 1;
      }
    }
  }
  for (const Program& program : programs) {
    const auto [low, high] =
        std::minmax_element(program.milliseconds.begin(), program.milliseconds.end());
    std::printf("%s %.1f %.1f %.1f %ld\n", program.name.c_str(), Median(program.milliseconds), *low,
                *high, *std::max_element(program.peak_kib.begin(), program.peak_kib.end()));
  }
  return 0;
}
