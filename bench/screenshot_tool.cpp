// Takes a picture of the whole screen with the window after "Summe" (1000) or after the demo
// at depth 10, for a look at the real thing under X: zolt_screenshot summe|demo FILE.png
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "app/zolt_u.h"
#include "tests/window/dialog_script.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3 || (arguments[1] != "summe" && arguments[1] != "demo")) {
    std::fprintf(stderr, "usage: zolt_screenshot summe|demo FILE.png\n");
    return 2;
  }
  zolt::TForm1 form;
  zolt::Form1 = &form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(1500);  // a window manager maximises at its own pace

  zolt::testing::DialogScript script;
  if (arguments[1] == "summe") {
    script.Type("1000");
    QTest::mouseClick(form.Button(3), Qt::LeftButton);
  } else {
    script.Type("10");
    QTest::mouseClick(form.Button(2), Qt::LeftButton);
  }
  QTest::qWait(500);
  const QRect frame = form.frameGeometry();
  std::printf("window frame %d,%d %dx%d, client %dx%d, demo origin (%d, %d), font %d px\n",
              frame.x(), frame.y(), frame.width(), frame.height(), form.width(), form.height(),
              form.DemoOrigin().x, form.DemoOrigin().y, form.font().pixelSize());
  return form.screen()->grabWindow(0).save(arguments[2]) ? 0 : 1;
}
