// Runs the window tests in one offscreen application, set up as a drill program is.
#include <gtest/gtest.h>

#include <QApplication>

#include "application_setup.h"

int main(int argc, char** argv) {
  // Always offscreen, also when the test list is read at build time on a machine without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  drill::SetUpApplication(app, QStringLiteral("drillwindow_test"), QStringLiteral(DIGIT_FACE_FILE));
  QApplication::setQuitOnLastWindowClosed(false);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
