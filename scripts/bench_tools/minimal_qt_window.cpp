// The floor a drill's start is measured against: the smallest Qt Widgets program with one window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("minimal"));
  window.resize(400, 300);
  window.show();
  return app.exec();
}
