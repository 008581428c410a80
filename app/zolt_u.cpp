#include "app/zolt_u.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <cmath>
#include <string>

#include "shell/application_title.h"
#include "shell/window_design.h"
#include "ui/qt/text.h"

namespace zolt {

TForm1* Form1 = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

namespace {

QColor Colour(Rgb rgb) { return {rgb.red, rgb.green, rgb.blue}; }

QPushButton* NewButton(std::string_view caption, QWidget* parent) {
  auto* button = new QPushButton(qt::ToQt(caption), parent);
  // Opaque to its edges, so no number of the demo peeks out at a rounded corner.
  button->setAutoFillBackground(true);
  return button;
}

QString Title() {
  return qt::ToQt(ApplicationTitle(qt::FromQt(QCoreApplication::applicationFilePath())));
}

void Place(const std::vector<QWidget*>& controls, const std::vector<Rect>& rects) {
  for (size_t i = 0; i < controls.size(); ++i) {
    const Rect& r = rects[i];
    controls[i]->setGeometry(r.left, r.top, r.width, r.height);
  }
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : qt::Form(parent),
      RichEdit1(new qt::PaneWidget(this)),
      Bevel1(new QFrame(this)),
      platform_(*this, *RichEdit1, Title()),
      demo_origin_(*this),
      shell_(platform_, [this] { return DemoOrigin(); }) {
  setWindowTitle(qt::ToQt(kWindowCaption));
  SetColor(Colour(kDesignColour));
  QFont window_font(qt::ToQt(kFontFamily));
  window_font.setBold(kFontBold);
  window_font.setPixelSize(kDesignFontPixels);
  setFont(window_font);

  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->lower();
  BuildControls();
  Place(controls_, DesignLayout().controls);

  resize(kDesignClientSize.width, kDesignClientSize.height);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect outer(0, 0, kDesignOuterSize.width, kDesignOuterSize.height);
    outer.moveCenter(screen->availableGeometry().center());
    move(outer.topLeft());
  }
}

void TForm1::BuildControls() {
  for (const ControlDesign& design : kWindowControls) {
    QWidget* control = RichEdit1;
    if (design.kind == ControlKind::kBevel) control = Bevel1;
    if (design.kind == ControlKind::kButton) {
      auto* button = NewButton(design.caption, this);
      connect(button, &QPushButton::clicked, this,
              [this, command = design.command] { shell_.Click(command); });
      control = button;
    }
    control->setObjectName(qt::ToQt(design.name));
    controls_.push_back(control);
  }
  const std::vector<size_t> order = TabOrder();
  for (size_t i = 1; i < order.size(); ++i) {
    setTabOrder(controls_[order[i - 1]], controls_[order[i]]);
  }
}

QPushButton* TForm1::Button(int number) const {
  return findChild<QPushButton*>("Button" + QString::number(number), Qt::FindDirectChildrenOnly);
}

void TForm1::Click(std::string_view control) { shell_.Click(ControlNamed(control).command); }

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
  SetColor(Colour(kActiveColour));
  FitToScreen();
  demo_origin_.Start();
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::FitToScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const int ppi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
  fit_ = zolt::FitToScreen(screen->size().width(), screen->size().height(), ppi, DesignLayout());
  Place(controls_, fit_.controls);
  QFont scaled = font();
  scaled.setPixelSize(fit_.font_pixels);
  setFont(scaled);
}

// The command running now (only the demo lets events through) goes on to its end; the
// window closes when the event loop ends after it.
void TForm1::closeEvent(QCloseEvent* event) {
  if (shell_.End()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace zolt
