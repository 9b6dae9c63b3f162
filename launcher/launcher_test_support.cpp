// The tests' one application, made on first use and taken down after the last test.
#include "launcher_test_support.h"

#include <gtest/gtest.h>

namespace drill {
namespace {

class ApplicationEnvironment final : public ::testing::Environment {
 public:
  void TearDown() override { delete QCoreApplication::instance(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

QApplication& TestApplication() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  static int argc = 1;
  static char name[] = "kerrowin_test";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  auto* app = new QApplication(argc, argv);
  SetUpApplication(*app, QStringLiteral("Kerrowin"), QStringLiteral(DIGIT_FACE_FILE));
  // The tests close windows without ending anything.
  QApplication::setQuitOnLastWindowClosed(false);
  return *app;
}

}  // namespace drill
