// "おわり" on the question window and a close request from outside: the end question, the
// history file, the notice when it cannot be written, and the hand-over to the results window.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cp932.h"
#include "drill_cues.h"
#include "question_fixture.h"
#include "question_texts.h"
#include "results_layout.h"
#include "results_window.h"

namespace drill::testing {
namespace {

// Runs a test in a fresh current folder, with or without the history folder.
class InTempFolder {
 public:
  // dir_ is declared before previous_, so the temporary folder exists before the switch. The
  // destructor body restores the old folder before dir_ is destroyed, so the process never stays
  // in a folder that has been removed.
  explicit InTempFolder(bool withHistoryFolder) : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    if (withHistoryFolder) QDir(dir_.path()).mkdir(QStringLiteral("rirekidata"));
  }
  ~InTempFolder() { QDir::setCurrent(previous_); }
  // If there is no history folder, the list is simply empty. This lets the no-file checks pass
  // whether or not the folder was made.
  QStringList HistoryFiles() const {
    return QDir(dir_.filePath(QStringLiteral("rirekidata"))).entryList(QDir::Files | QDir::Hidden);
  }
  // An unreadable or missing file gives an empty array rather than a failure here. A missing file
  // therefore shows up as a mismatch against the expected bytes.
  QByteArray Read(const QString& name) const {
    QFile f(dir_.filePath(QStringLiteral("rirekidata/") + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// Records when each window is hidden or shown, in order.
class WindowEvents : public QObject {
 public:
  // Always returns false, so every event still reaches its object. Installed on the application,
  // it also sees unnamed objects, whose entries start with an empty name; callers filter by name.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Hide || e->type() == QEvent::Show)
      seen.push_back(o->objectName() + (e->type() == QEvent::Hide ? QStringLiteral(" hidden") : QStringLiteral(" shown")));
    return false;
  }
  QStringList seen;
};

class EndOfExercise : public QuestionFixture {
 protected:
  ResultsWindow* Results() const { return window->Results(); }
  // Dereferences both Results() and the label directly, so callers must first check that the
  // results window exists.
  QString Cell(const char* array, int k) const {
    return Results()->Form().Label(ResultsCellName(array, k))->text();
  }
  // Encodes the expected text the way the history file is expected to be written, so the file
  // comparison is byte for byte.
  QByteArray Cp932(const std::u16string& text) const { return QByteArray::fromStdString(ToCp932(text)); }
};

TEST_F(EndOfExercise, NoKeepsTheExerciseExactlyWhereItWas) {
  InTempFolder folder(true);
  rig.clock.now = 20;
  Open(3, '+', 4);
  Answer(QStringLiteral("5"));
  rig.media.Clear();
  // Scripts a single No; any further end question without a new script also gets No from the fake.
  rig.dialogs.confirms = {false};
  Click(qw::kEndButton);

  EXPECT_EQ(rig.media.Settings(), CueSettings(kEndAskedCue));
  ASSERT_EQ(rig.dialogs.endQuestions.size(), 1u);
  EXPECT_EQ(rig.dialogs.endQuestions[0].title, u"１けたのたしざん・ひきざん");
  EXPECT_EQ(rig.dialogs.endQuestions[0].text, u"おわります。いいですか？");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Results(), nullptr);
  // After the No, the counters still show one problem shown, one wrong try ("5") and the opening
  // time.
  EXPECT_EQ(Fields().n, 1);
  EXPECT_EQ(Fields().mytime, 20.0f);
  EXPECT_EQ(Fields().mygotou.at(1), 1);
  EXPECT_EQ(Mark(), QStringLiteral("×"));
  EXPECT_EQ(Box()->text(), QStringLiteral("5"));
  EXPECT_EQ(ShownProblem(), QStringLiteral("3+4"));
  EXPECT_TRUE(AnswerEnabled());
  EXPECT_FALSE(NextEnabled());
  EXPECT_TRUE(folder.HistoryFiles().isEmpty());

  // The exercise goes on, and a later "おわり" asks again.
  Answer(QStringLiteral("7"));
  EXPECT_EQ(Mark(), QStringLiteral("◎"));
  rig.dialogs.confirms = {false};
  Click(qw::kEndButton);
  EXPECT_EQ(rig.dialogs.endQuestions.size(), 2u);
  EXPECT_EQ(rig.endProgramCalls, 0);
}

TEST_F(EndOfExercise, YesWritesTheFileClosesTheWindowAndShowsTheResults) {
  InTempFolder folder(true);
  rig.clock.now = 100;
  Open(3, '+', 4, u"8/1", u"12");
  Answer(QStringLiteral("1"));
  // The right answer comes 2.5 after the opening at 100, which the file and the results cell show
  // as "2.5".
  rig.clock.now = 102.5f;
  Answer(QStringLiteral("7"));
  Next(5, '-', 2);
  Answer(QStringLiteral("9"));
  Answer(QStringLiteral("9"));  // problem 2: two wrong tries, not answered right

  rig.dialogs.confirms = {true};
  Click(qw::kEndButton);
  ASSERT_NE(Results(), nullptr);

  // lastnum counts problem 2 even though it was never answered right.
  EXPECT_EQ(Fields().lastnum, 2);
  ASSERT_EQ(folder.HistoryFiles(), QStringList{QStringLiteral("Forvalen12.txt")});
  // Each row ends in CRLF. Problem 1 gives its text, time 2.5, one wrong try and the date.
  // Unanswered problem 2 gives empty text, "." for its time and its two wrong tries. The name is
  // "Forvalen" plus the id "12".
  const QByteArray expected = Cp932(u"\"問題内容\",\"解答時間\",\"誤答回数\",\"解答日付\"\r\n"
                                    u"\" 3+ 4\",\"2.5\",1,\"8/1\"\r\n"
                                    u"\"\",\".\",2,\"8/1\"\r\n");
  EXPECT_EQ(folder.Read(QStringLiteral("Forvalen12.txt")), expected);
  EXPECT_TRUE(rig.dialogs.notices.empty());

  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(Results()->isVisible());
  EXPECT_EQ(Results()->windowTitle(), QStringLiteral("「学習履歴」"));
  EXPECT_EQ(Cell("m", 1), QStringLiteral(" 3+ 4"));
  EXPECT_EQ(Cell("tt", 1), QStringLiteral(" 2.5"));
  EXPECT_EQ(Cell("gotou", 1), QStringLiteral(" 1"));
  // The file has a row for problem 2, but the results window leaves its cells empty.
  for (const char* array : {"m", "tt", "gotou"}) EXPECT_EQ(Cell(array, 2), QString()) << array;
  EXPECT_EQ(Results()->Form().Label(rw::kId)->text(), QStringLiteral("12"));
  EXPECT_EQ(Results()->Form().Label(rw::kDate)->text(), QStringLiteral("8/1"));
  EXPECT_EQ(rig.endProgramCalls, 0);  // the process goes on with the results window

  // Closing the question window cannot start a second end.
  Click(qw::kEndButton);
  EXPECT_EQ(rig.dialogs.endQuestions.size(), 1u);
}

TEST_F(EndOfExercise, TheQuestionWindowClosesBeforeTheResultsWindowShows) {
  InTempFolder folder(true);
  Open(3, '+', 4);
  WindowEvents events;
  window->installEventFilter(&events);
  // The results window is created inside the click: watch every window that appears.
  QApplication::instance()->installEventFilter(&events);
  rig.dialogs.confirms = {true};
  Click(qw::kEndButton);
  QApplication::instance()->removeEventFilter(&events);
  // Only the two named forms' events are kept; the events of other objects seen through the
  // application filter are dropped.
  const QStringList order = events.seen.filter(QRegularExpression(QStringLiteral("^Form[12] ")));
  ASSERT_GE(order.size(), 2);
  EXPECT_EQ(order.indexOf(QStringLiteral("Form1 hidden")) < order.indexOf(QStringLiteral("Form2 shown")), true)
      << order.join(QStringLiteral(", ")).toStdString();
  // Needed because indexOf gives -1 for a missing entry, and -1 would make the order check above
  // pass.
  EXPECT_NE(order.indexOf(QStringLiteral("Form1 hidden")), -1);
}

TEST_F(EndOfExercise, AfterTheLastProblemNoCueNoQuestionAndTwentyRows) {
  InTempFolder folder(true);
  OpenExercise();
  RightAndNextUpTo(20);
  Answer(QStringLiteral("18"));
  Click(qw::kNextButton);
  rig.media.Clear();
  // No answer is scripted, so any question would get No. Ending still goes ahead, which proves no
  // question is asked after the last problem.
  Click(qw::kEndButton);
  EXPECT_TRUE(rig.media.Settings().empty());
  EXPECT_TRUE(rig.dialogs.endQuestions.empty());
  EXPECT_EQ(Fields().lastnum, 20);
  // Splitting at each '\n' gives the header, the 20 rows, and one empty piece after the final line
  // end: 22 in all.
  const QList<QByteArray> lines = folder.Read(QStringLiteral("Forvalen12.txt")).split('\n');
  EXPECT_EQ(lines.size(), 22);  // header, 20 rows, and nothing after the last line's end
  EXPECT_EQ(lines.last(), QByteArray());
  ASSERT_NE(Results(), nullptr);
  EXPECT_TRUE(Results()->isVisible());
  for (int k = 1; k <= 20; ++k) EXPECT_NE(Cell("m", k), QString()) << k;
}

TEST_F(EndOfExercise, AFileThatCannotBeWrittenIsToldAndTheResultsStillShow) {
  InTempFolder folder(false);  // no history folder: it is never created
  // The id "a/b" appears in the notice's file name as "Forvalena_b.txt".
  Open(3, '+', 4, u"8/1", u"a/b");
  rig.dialogs.confirms = {true};
  Click(qw::kEndButton);
  ASSERT_EQ(rig.dialogs.notices.size(), 1u);
  EXPECT_EQ(rig.dialogs.notices[0].title, u"１けたのたしざん・ひきざん");
  const QString notice = QString::fromStdU16String(rig.dialogs.notices[0].text);
  EXPECT_TRUE(notice.contains(QStringLiteral("保存できませんでした"))) << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("Forvalena_b.txt"))) << notice.toStdString();
  ASSERT_NE(Results(), nullptr);
  EXPECT_TRUE(Results()->isVisible());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Results()->Form().Label(rw::kId)->text(), QStringLiteral("a/b"));  // shown as typed
}

// The notice names the file that was tried, where the teacher will look for it.
TEST_F(EndOfExercise, TheNoticeNamesThePathThatWasTried) {
  {
    InTempFolder folder(false);
    Open(3, '+', 4, u"8/1", u"hana");
    rig.dialogs.confirms = {true};
    Click(qw::kEndButton);
    ASSERT_EQ(rig.dialogs.notices.size(), 1u);
    // The expected notice is the "not saved" text, a newline, and the absolute path from the
    // current folder.
    EXPECT_EQ(QString::fromStdU16String(rig.dialogs.notices[0].text),
              QString::fromUtf16(texts::kNotSaved) + QLatin1Char('\n') +
                  QDir::current().absoluteFilePath(QStringLiteral("rirekidata/Forvalenhana.txt")));
  }
  // The run folder deleted under the running drill and made again: the drill's current folder
  // is the deleted one, which has no name left; the path tried is relative to it.
  rig.dialogs.notices.clear();
  // This builds run/rirekidata, enters it, deletes it and makes it again. The process's current
  // folder is then the deleted one.
  QTemporaryDir parent;
  const QString run = parent.filePath(QStringLiteral("run"));
  ASSERT_TRUE(QDir().mkpath(run + QStringLiteral("/rirekidata")));
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(run));
  ASSERT_TRUE(QDir(run).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(run + QStringLiteral("/rirekidata")));
  // Drops the first window so that Open builds a fresh one in the deleted folder.
  window.reset();
  Open(3, '+', 4, u"8/1", u"hana");
  rig.dialogs.confirms = {true};
  Click(qw::kEndButton);
  // Restored before any ASSERT below can return, so later tests start from a folder that exists.
  QDir::setCurrent(previous);
  ASSERT_EQ(rig.dialogs.notices.size(), 1u);
  // With no name left for the current folder, the notice gives the tried path as it stands,
  // relative.
  EXPECT_EQ(QString::fromStdU16String(rig.dialogs.notices[0].text),
            QString::fromUtf16(texts::kNotSaved) + QStringLiteral("\nrirekidata/Forvalenhana.txt"));
  // The write did not land in the newly made folder of the same name.
  EXPECT_TRUE(QDir(run + QStringLiteral("/rirekidata")).isEmpty()) << "written into the new folder";
}

TEST_F(EndOfExercise, AnEmptyIdWritesNoFileAndTellsNobody) {
  InTempFolder folder(true);
  // An empty id and date: no file is attempted and no notice is raised, yet the results still
  // open.
  Open(3, '+', 4, u"", u"");
  rig.dialogs.confirms = {true};
  Click(qw::kEndButton);
  EXPECT_TRUE(folder.HistoryFiles().isEmpty());
  EXPECT_TRUE(rig.dialogs.notices.empty());
  ASSERT_NE(Results(), nullptr);
  EXPECT_TRUE(Results()->isVisible());
  EXPECT_EQ(Results()->Form().Label(rw::kId)->text(), QString());
}

TEST_F(EndOfExercise, ACloseFromOutsideIsTheEndButton) {
  InTempFolder folder(true);
  Open(3, '+', 4);
  rig.dialogs.confirms = {false};
  // The close request goes through the same end question as the button. processEvents lets it be
  // handled before the checks.
  window->close();  // as the window manager asks
  QApplication::processEvents();
  EXPECT_EQ(rig.dialogs.endQuestions.size(), 1u);
  EXPECT_EQ(rig.media.Settings(), CueSettings(kEndAskedCue));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Results(), nullptr);

  rig.dialogs.confirms = {true};
  window->close();
  QApplication::processEvents();
  EXPECT_EQ(rig.dialogs.endQuestions.size(), 2u);
  EXPECT_FALSE(window->isVisible());
  ASSERT_NE(Results(), nullptr);
  EXPECT_TRUE(Results()->isVisible());
  EXPECT_EQ(folder.HistoryFiles(), QStringList{QStringLiteral("Forvalen12.txt")});
}

}  // namespace
}  // namespace drill::testing
