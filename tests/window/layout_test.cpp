// The window after activation on the offscreen screen the test runs on (see screens/).
#include <QScreen>
#include <QTest>
#include <map>
#include <utility>

#include "shell/fit_to_screen.h"
#include "shell/window_design.h"
#include "tests/window/window_fixture.h"

namespace zolt::testing {
namespace {

struct WorkedExample {
  int font_points;
  int font_pixels;
  const char* control;
  QRect rect;
};

// Part of what each screen must give, worked out by hand from the design.
const std::map<std::pair<int, int>, WorkedExample> kExamples = {
    {{1024, 768}, {10, 13, "Button1", QRect(34, 34, 116, 24)}},
    {{1280, 1024}, {13, 17, "Button1", QRect(43, 43, 145, 30)}},
    {{1920, 1080}, {14, 19, "Bevel1", QRect(34, 23, 192, 687)}},
    {{800, 600}, {8, 11, "Button9", QRect(27, 359, 90, 21)}},
    // 2560 x 1440 at 200 %: Qt's logical screen, whatever the device pixels.
    {{1280, 720}, {9, 12, "Button1", QRect(32, 32, 109, 22)}},
};

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void activationColoursFitsAndMaximises() {
    const std::unique_ptr<TForm1> form = ShownWindow();
    QVERIFY(form != nullptr);
    const QSize screen = form->screen()->size();
    const auto example = kExamples.find({screen.width(), screen.height()});
    QVERIFY2(example != kExamples.end(), "no worked example for this screen");

    QCOMPARE(form->Color(), QColor(140, 160, 180));
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    QCOMPARE(form->size(), screen);  // the offscreen screen has no frame and no panels
    QCOMPARE(form->DemoOrigin(), (Point{screen.width() / 3, screen.height() / 2}));

    QCOMPARE(form->font().pixelSize(), example->second.font_pixels);
    QCOMPARE(form->AppliedFit().font_points, example->second.font_points);
    const Fit fit = FitToScreen(screen.width(), screen.height(), 96, DesignLayout());
    QVERIFY(form->AppliedFit() == fit);
    const QList<QWidget*> controls = {
        form->RichEdit1(), form->Bevel1,     form->Button(1), form->Button(2), form->Button(3),
        form->Button(4),   form->Button(5),  form->Button(6), form->Button(7), form->Button(8),
        form->Button(9),   form->Button(10), form->Button(11)};
    for (int i = 0; i < controls.size(); ++i) {
      const Rect& r = fit.controls[static_cast<size_t>(i)];
      QCOMPARE(controls[i]->geometry(), QRect(r.left, r.top, r.width, r.height));
      QCOMPARE(controls[i]->font().pixelSize(), example->second.font_pixels);
    }
    const auto* named = form->findChild<QWidget*>(example->second.control);
    QVERIFY(named != nullptr);
    QCOMPARE(named->geometry(), example->second.rect);
  }
};

}  // namespace zolt::testing

QTEST_MAIN(zolt::testing::LayoutTest)
#include "layout_test.moc"
