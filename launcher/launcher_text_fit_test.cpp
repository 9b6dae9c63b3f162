// The launcher's texts painted whole: its captions, its button and every entry of its menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "launcher_test_support.h"
#include "launcher_window.h"
#include "recording_media_control.h"
#include "text_fit.h"

namespace drill {
namespace {

class LauncherTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    window = std::make_unique<LauncherWindow>(media, dialogs, starter, QString());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  RecordingMediaControl media;
  FakeDialogs dialogs;
  RecordingSpawner spawner;
  ProgramStarter starter{spawner, [] { return SearchPlaces{}; }};
  std::unique_ptr<LauncherWindow> window;
};

TEST_F(LauncherTexts, CaptionsAndTheButtonShowWhole) {
  for (const char* name : {"Label1", "Label2", "Command2"}) {
    QWidget* control = window->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    const testing::InkCheck ink = testing::CheckInk(*control);
    EXPECT_TRUE(ink.Whole()) << name << " " << ink;
  }
}

// Each entry, and the menu's title in the bar, shows all the ink of its text inside its own row.
TEST_F(LauncherTexts, EveryMenuEntryShowsWhole) {
  QMenu* menu = window->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  menu->resize(menu->sizeHint());
  const QImage entries = menu->grab().toImage();
  int checked = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    const QRect shown = testing::InkBox(entries, menu->actionGeometry(action));
    const QSize free = testing::FreeInk(action->text(), menu->font());
    EXPECT_FALSE(free.isEmpty());
    EXPECT_EQ(shown.size(), free) << action->text().toStdString();
    ++checked;
  }
  EXPECT_EQ(checked, 15);  // fourteen drills and "おわり"

  QMenuBar* bar = window->menuBar();
  const QRect title = testing::InkBox(bar->grab().toImage(), bar->actionGeometry(menu->menuAction()));
  EXPECT_FALSE(title.isEmpty());
  EXPECT_EQ(title.size(), testing::FreeInk(menu->title(), bar->font()));
}

}  // namespace
}  // namespace drill
