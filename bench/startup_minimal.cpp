// The yardstick for ZOLT's start-up: the least a Qt Widgets program can show, one button in a
// maximised window, built the same way and started the same way.
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Minimal");
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QPushButton("OK"), 0, Qt::AlignLeft | Qt::AlignTop);
  window.showMaximized();
  return QApplication::exec();
}
