// ZOLT: the program's entry. Creates the window and runs the event loop until "Ende".
#include <QApplication>

#include "app/qt_german.h"
#include "app/zolt_u.h"
#include "ui/qt/font_config_warm_up.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Begun after the application is made: beside it, both starts take longer.
  zolt::qt::FontConfigWarmUp fonts;
  // The program speaks German whatever the locale; without the file Qt stays in English.
  zolt::LoadQtGermanTexts(application);
  // The program ends only by "Ende" or the window's close button, both through exit(0).
  QApplication::setQuitOnLastWindowClosed(false);
  zolt::TForm1 form;
  zolt::Form1 = &form;
  fonts.Finish();
  form.show();
  const int code = QApplication::exec();
  zolt::Form1 = nullptr;
  return code;
}
