// The launcher's handlers: what they give the media control, what they ask, and what they start.
#include "launcher_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "drill_menu.h"
#include "launcher_test_support.h"
#include "recording_media_control.h"

namespace drill {
namespace {

using Setting = RecordingMediaControl::Setting;
using enum RecordingMediaControl::Property;

const std::vector<Setting> kMusic{
    {Command, u"Stop"}, {Command, u"Close"}, {FileName, u"smusic.mid"}, {Command, u"Open"}, {Command, u"Play"}};
const std::vector<Setting> kEndSound{
    {Command, u"Stop"}, {Command, u"Close"}, {FileName, u"endpinpon.wav"}, {Command, u"Open"}, {Command, u"Play"}};
// Unlike the music and the end sound, a drill start leaves only a stop in the media control's
// record: nothing is opened or played after it.
const std::vector<Setting> kStopOnly{{Command, u"Stop"}};

// Concatenates expected runs of settings in order, so a test can state the whole history at once;
// for example, Joined({kMusic, kEndSound}) gives the ten settings of the music followed by those
// of the end sound.
std::vector<Setting> Joined(std::initializer_list<std::vector<Setting>> parts) {
  std::vector<Setting> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Every drill program of the menu, present as an executable file in the current folder.
class Launcher : public ::testing::Test {
 protected:
  // Only drill entries get a file; separators and the end entry have no program. Each file takes
  // the platform name, without ".exe", and gets execute bits, because FindProgram passes over
  // anything that is not a regular executable file.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    for (const MenuEntry& e : DrillMenu()) {
      if (e.role != EntryRole::Drill) continue;
      QFile file(QDir(folder.path()).filePath(PlatformProgramName(e.program)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("#!/bin/sh\n");
      file.close();
      file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }
  }
  // Asserting the removal keeps a test from passing with the program still in place.
  void Remove(const QString& program) { ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(program))); }
  // Found by the names the menu table and the layout give them.
  QAction* Entry(const char* name) const { return window.findChild<QAction*>(name); }
  QPushButton* EndButton() const { return window.findChild<QPushButton*>("Command2"); }
  // Sends WindowActivate straight to the window, which is the event LauncherWindow::event watches.
  // The music tests therefore work without a window manager actually granting focus.
  void Activate() {
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
  }

  QApplication& app = TestApplication();  // before any widget
  QTemporaryDir folder;
  RecordingMediaControl media;
  FakeDialogs dialogs;
  RecordingSpawner spawner;
  // The program folder points into a subfolder that is never made, and the search path is empty,
  // so every program can only be found in the temporary folder. That folder is also the working
  // folder each spawn records.
  ProgramStarter starter{spawner, [this] { return SearchPlaces{folder.path() + "/none", folder.path(), ""}; }};
  LauncherWindow window{media, dialogs, starter, folder.path()};
};

// The music is keyed to WindowActivate, so nothing is recorded before activation. After the first
// activation, musicStarted_ stays set, and the two further activations add nothing.
TEST_F(Launcher, TheMusicStartsOnTheFirstActivationOnly) {
  EXPECT_TRUE(media.Settings().empty()) << "nothing plays before the window is active";
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(media.Settings(), kMusic);
  Activate();
  Activate();
  EXPECT_EQ(media.Settings(), kMusic);
}

TEST_F(Launcher, EveryDrillEntryStopsTheSoundAndStartsItsOwnProgram) {
  Activate();
  for (const MenuEntry& e : DrillMenu()) {
    if (e.role != EntryRole::Drill) continue;
    SCOPED_TRACE(e.name);
    // Both records are cleared on each round, so each entry's expectations cover only its own
    // trigger.
    media.Clear();
    spawner.spawns.clear();
    // Entries are found by object name, which BuildMenu sets from each entry's name in the table.
    QAction* action = Entry(e.name.c_str());
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_EQ(media.Settings(), kStopOnly);
    ASSERT_EQ(spawner.spawns.size(), 1u);
    EXPECT_EQ(spawner.spawns[0].path, QDir(folder.path()).filePath(PlatformProgramName(e.program)));
    EXPECT_EQ(spawner.spawns[0].workingFolder, folder.path());
  }
  EXPECT_TRUE(dialogs.notices.empty());
  EXPECT_TRUE(dialogs.endQuestions.empty());
}

// Nothing suppresses a repeated start: two triggers give two stops and two spawns of the same
// path. There is no activation here, so no music precedes them.
TEST_F(Launcher, TheSameEntryTwiceStartsTwice) {
  Entry("m81")->trigger();
  Entry("m81")->trigger();
  EXPECT_EQ(media.Settings(), Joined({kStopOnly, kStopOnly}));
  ASSERT_EQ(spawner.spawns.size(), 2u);
  EXPECT_EQ(spawner.spawns[0].path, spawner.spawns[1].path);
}

TEST_F(Launcher, AMissingProgramIsNamedInANoticeAndTheLauncherGoesOn) {
  Remove("brindomo");
  Activate();
  media.Clear();
  Entry("m01")->trigger();
  // StartDrill plays the drill cue before trying the start, and a failed start restarts nothing.
  EXPECT_EQ(media.Settings(), kStopOnly) << "the music stays stopped";
  EXPECT_TRUE(spawner.spawns.empty());
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].title, u"「Kerrowin」 for Windows");
  EXPECT_EQ(dialogs.notices[0].text, u"「brindomo」を はじめられませんでした。");
  // Other drills still start.
  Entry("m00")->trigger();
  EXPECT_EQ(spawner.spawns.size(), 1u);
  EXPECT_EQ(dialogs.notices.size(), 1u);
}

TEST_F(Launcher, AProgramThatIsNotExecutableOrFailsToStartIsNamedToo) {
  // With its execute bits gone, the file is passed over by the lookup, so the first start ends as
  // NotFound before reaching the spawner. The second start is found but refused by the spawner,
  // giving NotStarted. Both give a notice of the same form.
  ASSERT_TRUE(QFile::setPermissions(QDir(folder.path()).filePath("cestrova"), QFile::ReadOwner | QFile::WriteOwner));
  Entry("m101")->trigger();
  EXPECT_TRUE(spawner.spawns.empty());
  spawner.succeed = false;
  Entry("m21")->trigger();
  EXPECT_EQ(spawner.spawns.size(), 1u);
  ASSERT_EQ(dialogs.notices.size(), 2u);
  EXPECT_EQ(dialogs.notices[0].text, u"「cestrova」を はじめられませんでした。");
  EXPECT_EQ(dialogs.notices[1].text, u"「gorsetta」を はじめられませんでした。");
}


// "おわり" as the button (0) and as the last menu entry (1).
class EndLauncherWay : public Launcher, public ::testing::WithParamInterface<int> {
 protected:
  // Parameter 0 clicks the button with a real mouse event, and parameter 1 triggers the menu
  // action. Both are connected to EndLauncher.
  void UseEnd() {
    if (GetParam() == 0) {
      QTest::mouseClick(EndButton(), Qt::LeftButton);
    } else {
      Entry("mend")->trigger();
    }
  }
};

// No answer is queued in dialogs.confirms here, and the test expects the window to stay visible
// after the question.
TEST_P(EndLauncherWay, NoLeavesTheWindowAsItWasAndAsksAgainNextTime) {
  window.show();
  Activate();
  UseEnd();
  EXPECT_EQ(media.Settings(), Joined({kMusic, kEndSound}));
  ASSERT_EQ(dialogs.endQuestions.size(), 1u);
  EXPECT_EQ(dialogs.endQuestions[0].title, u"「Kerrowin」for windows");
  EXPECT_TRUE(window.isVisible());
  // A drill after No: only a stop, then "おわり" again plays the end sound from its start and asks again.
  Entry("m00")->trigger();
  UseEnd();
  EXPECT_EQ(media.Settings(), Joined({kMusic, kEndSound, kStopOnly, kEndSound}));
  EXPECT_EQ(dialogs.endQuestions.size(), 2u);
  EXPECT_TRUE(window.isVisible());
}

TEST_P(EndLauncherWay, YesClosesTheWindow) {
  window.show();
  Activate();
  // Queues one Yes, so the single end question lets EndLauncher close the window and quit.
  dialogs.confirms = {true};
  UseEnd();
  EXPECT_EQ(media.Settings(), Joined({kMusic, kEndSound}));
  EXPECT_EQ(dialogs.endQuestions.size(), 1u);
  EXPECT_FALSE(window.isVisible());
}

// Names each instance after the control it uses, instead of its index.
INSTANTIATE_TEST_SUITE_P(ButtonAndMenu, EndLauncherWay, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Command2" : "mend"; });

TEST_F(Launcher, ACloseFromOutsideNeitherSoundsNorAsks) {
  window.show();
  Activate();
  media.Clear();
  // close() called directly bypasses EndLauncher, so there is neither a sound nor a question.
  // LauncherWindow overrides no close handling, so the close succeeds.
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(media.Settings().empty());
  EXPECT_TRUE(dialogs.endQuestions.empty());
}

}  // namespace
}  // namespace drill
