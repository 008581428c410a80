#include "app/zolt_u.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <array>
#include <cmath>

#include "algorithms/arithmetic_commands.h"
#include "algorithms/base_conversion_commands.h"
#include "algorithms/demo.h"
#include "algorithms/hanoi.h"
#include "algorithms/permutations.h"
#include "app/application_title.h"
#include "app/failure_text.h"
#include "commands/clear_all.h"
#include "ui/qt/text.h"

namespace zolt {

TForm1* Form1 = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

namespace {

// The design's outer size was 847 x 682 with a frame of 4 pixels and a caption of 19.
constexpr QSize kDesignClientSize(839, 655);
// Two colours on purpose: the design's sky blue lasts only until the first activation, which
// sets the grey blue that users see.
constexpr QColor kDesignColor(166, 202, 240);
constexpr QColor kActiveColor(140, 160, 180);
constexpr int kDesignFontPixels = 13;

QPushButton* NewButton(const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  // Opaque to its edges, so no number of the demo peeks out at a rounded corner.
  button->setAutoFillBackground(true);
  return button;
}

QString Title() {
  return qt::ToQt(ApplicationTitle(qt::FromQt(QCoreApplication::applicationFilePath())));
}

}  // namespace

Design TForm1::DesignLayout() {
  return Design{{
                    {176, 13, 473, 492},  // RichEdit1
                    {24, 16, 137, 489},   // Bevel1
                    {34, 34, 116, 24},    // Button1
                    {34, 94, 116, 25},    // Button2
                    {34, 138, 116, 29},   // Button3
                    {34, 170, 116, 29},   // Button4
                    {34, 202, 116, 29},   // Button5
                    {34, 237, 116, 26},   // Button6
                    {34, 283, 116, 28},   // Button7
                    {34, 315, 116, 28},   // Button8
                    {34, 460, 116, 27},   // Button9
                    {34, 368, 116, 27},   // Button10
                    {34, 400, 116, 27},   // Button11
                },
                kDesignFontPixels};
}

std::vector<QWidget*> TForm1::Controls() const {
  return {RichEdit1, Bevel1,  Button1, Button2, Button3,  Button4, Button5,
          Button6,   Button7, Button8, Button9, Button10, Button11};
}

TForm1::TForm1(QWidget* parent)
    : qt::Form(parent),
      RichEdit1(new qt::PaneWidget(this)),
      Bevel1(new QFrame(this)),
      Button1(NewButton("Clear", this)),
      Button2(NewButton("Demo", this)),
      Button3(NewButton("Summe", this)),
      Button4(NewButton("Produkt", this)),
      // The blank ends the caption in the design; screen readers say it and the rows find
      // the button by it.
      Button5(NewButton("Potenz ", this)),
      Button6(NewButton("GGT", this)),
      Button7(NewButton("Permutationen", this)),
      Button8(NewButton("Hanoi-Türme", this)),
      Button9(NewButton("Ende", this)),
      Button10(NewButton("Konvert", this)),
      Button11(NewButton("Rekonvert", this)),
      platform_(*this, *RichEdit1, Title()),
      demo_origin_(*this) {
  setWindowTitle("ZOLT, Rekursive Algorithmen");
  SetColor(kDesignColor);
  QFont window_font("Arial");
  window_font.setBold(true);
  window_font.setPixelSize(kDesignFontPixels);
  setFont(window_font);

  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->lower();
  const Design design = DesignLayout();
  const std::vector<QWidget*> controls = Controls();
  const std::array names = {"RichEdit1", "Bevel1",   "Button1", "Button2", "Button3",
                            "Button4",   "Button5",  "Button6", "Button7", "Button8",
                            "Button9",   "Button10", "Button11"};
  for (size_t i = 0; i < controls.size(); ++i) {
    const Rect& r = design.controls[i];
    controls[i]->setGeometry(r.left, r.top, r.width, r.height);
    controls[i]->setObjectName(names[i]);
  }

  // The design's order, not the column's: after "GGT" comes "Hanoi-Türme", then the pane,
  // "Ende", "Konvert", "Rekonvert", and "Permutationen" last. Keyboard users learn it as it is.
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, Button4);
  setTabOrder(Button4, Button5);
  setTabOrder(Button5, Button6);
  setTabOrder(Button6, Button8);
  setTabOrder(Button8, RichEdit1);
  setTabOrder(RichEdit1, Button9);
  setTabOrder(Button9, Button10);
  setTabOrder(Button10, Button11);
  setTabOrder(Button11, Button7);

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
  connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
  connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
  connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
  connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);

  resize(kDesignClientSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect outer(QPoint(0, 0), QSize(847, 682));
    outer.moveCenter(screen->availableGeometry().center());
    move(outer.topLeft());
  }
}

void TForm1::showEvent(QShowEvent* event) {
  qt::Form::showEvent(event);
  // Qt's own activation event comes again after every dialog under a window manager and
  // never without one; the first show is the one moment that happens exactly once.
  if (!activated_) {
    activated_ = true;
    FormActivate();
  }
}

void TForm1::FormActivate() {
  SetColor(kActiveColor);
  FitToScreen();
  demo_origin_.Start();
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::FitToScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const int ppi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
  fit_ = zolt::FitToScreen(screen->size().width(), screen->size().height(), ppi, DesignLayout());
  const std::vector<QWidget*> controls = Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    const Rect& r = fit_.controls[i];
    controls[i]->setGeometry(r.left, r.top, r.width, r.height);
  }
  QFont scaled = font();
  scaled.setPixelSize(fit_.font_pixels);
  setFont(scaled);
}

void TForm1::closeEvent(QCloseEvent* event) {
  QCoreApplication::exit(0);
  // The command running now (only the demo lets events through) goes on to its end; the
  // event loop ends when it returns.
  if (running_commands_ > 0) {
    event->ignore();
  } else {
    event->accept();
  }
}

void TForm1::Run(const std::function<void(Platform&)>& command) noexcept {
  ++running_commands_;
  try {
    try {
      command(platform_);
    } catch (...) {
      platform_.ShowMessage(FailureText(std::current_exception()));
    }
    RichEdit1->Flush();
    RichEdit1->AnnounceReport();
  } catch (...) {
    // Even the report failed; the click ends here and the program goes on.
  }
  --running_commands_;
}

void TForm1::Button1Click() { Run(ClearAll); }
void TForm1::Button2Click() {
  Run([this](Platform& platform) { DemoCommand(platform, DemoOrigin()); });
}
void TForm1::Button3Click() { Run(SumCommand); }
void TForm1::Button4Click() { Run(ProductCommand); }
void TForm1::Button5Click() { Run(PowerCommand); }
void TForm1::Button6Click() { Run(GcdCommand); }
void TForm1::Button7Click() { Run(PermutationsCommand); }
void TForm1::Button8Click() { Run(HanoiCommand); }
void TForm1::Button9Click() { QCoreApplication::exit(0); }
void TForm1::Button10Click() { Run(ToBaseCommand); }
void TForm1::Button11Click() { Run(FromBaseCommand); }

}  // namespace zolt
