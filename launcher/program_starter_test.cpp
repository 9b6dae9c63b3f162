// Looking drill programs up beside the launcher, in the current folder and along the search path; starting them.
#include "program_starter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include "launcher_test_support.h"

namespace drill {
namespace {

// Permissions are set explicitly after writing, so the execute bits are exactly as asked. A plain
// file keeps only read and write. The byte count is checked so a short write cannot pass
// unnoticed.
void WriteFile(const QString& path, const QByteArray& content, bool executable) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(content), content.size());
  file.close();
  QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
  if (executable) p |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(path, p));
}

// Four folders: beside the launcher, the current one, and two along the search path.
class Folders {
 public:
  // Each Folders owns its own temporary root, removed along with it. The results of mkdir are not
  // checked here; Ready checks them afterwards.
  Folders() {
    for (const char* name : {"beside", "current", "path1", "path2"}) QDir(root_.path()).mkdir(name);
  }
  // Checks the root and the last of the four folders made.
  bool Ready() const { return root_.isValid() && QFileInfo(Folder("path2")).isDir(); }
  QString Folder(const QString& name) const { return QDir(root_.path()).filePath(name); }
  // The search path joins path1 before path2 with ':', the separator FindProgram splits on, so
  // path1 is searched first.
  SearchPlaces All() const {
    return {Folder("beside"), Folder("current"), Folder("path1") + ":" + Folder("path2")};
  }
  void Put(const QString& folder, const QString& name, bool executable = true) const {
    WriteFile(QDir(Folder(folder)).filePath(name), "#!/bin/sh\nexit 0\n", executable);
  }

 private:
  QTemporaryDir root_;
};

class Places : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folders.Ready()); }
  QString Folder(const QString& name) const { return folders.Folder(name); }
  SearchPlaces All() const { return folders.All(); }
  void Put(const QString& folder, const QString& name, bool executable = true) { folders.Put(folder, name, executable); }

  Folders folders;
};

// A script named "orvalen" is written executable into each folder of executableIn, and as a plain
// file into each folder of plainIn.
struct LookupCase {
  const char* what;
  std::vector<const char*> executableIn;
  std::vector<const char*> plainIn;  // present but not executable
  const char* winner;                // nullptr: not found
};

// The winner is the first folder, in the order beside, current, path1, path2, that holds an
// executable file. For example, in "a plain file beside is passed over", beside holds a plain file
// and path1 an executable one, so path1 wins.
TEST(ProgramLookup, FindsTheFirstExecutableInSearchOrder) {
  const std::vector<LookupCase> cases{
      {"in all places", {"beside", "current", "path1", "path2"}, {}, "beside"},
      {"beside the launcher only", {"beside"}, {}, "beside"},
      {"in the current folder only", {"current"}, {}, "current"},
      {"on the search path only", {"path2"}, {}, "path2"},
      {"current and path", {"current", "path1"}, {}, "current"},
      {"earlier path entry first", {"path1", "path2"}, {}, "path1"},
      {"a plain file beside is passed over", {"path1"}, {"beside"}, "path1"},
      {"nowhere", {}, {}, nullptr},
      {"only plain files", {}, {"beside", "current", "path2"}, nullptr},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh set of folders for each case keeps files from earlier cases out of the lookup.
    const Folders fresh;
    ASSERT_TRUE(fresh.Ready());
    for (const char* f : c.executableIn) fresh.Put(f, "orvalen");
    for (const char* f : c.plainIn) fresh.Put(f, "orvalen", false);
    RecordingSpawner spawner;
    ProgramStarter starter(spawner, [&fresh] { return fresh.All(); });
    // PlatformProgramName drops ".exe", so the lookup is for "orvalen".
    const StartOutcome outcome = starter.Start(u"orvalen.exe");
    if (!c.winner) {
      EXPECT_EQ(outcome, StartOutcome::NotFound);
      EXPECT_TRUE(spawner.spawns.empty());
      continue;
    }
    EXPECT_EQ(outcome, StartOutcome::Started);
    ASSERT_EQ(spawner.spawns.size(), 1u);
    EXPECT_EQ(spawner.spawns[0].path, QDir(fresh.Folder(c.winner)).filePath("orvalen"));
    EXPECT_TRUE(QFileInfo(spawner.spawns[0].path).isAbsolute());
    // The program runs in the launcher's current folder, wherever it was found.
    EXPECT_EQ(spawner.spawns[0].workingFolder, fresh.Folder("current"));
  }
}

// The folder named "kovraine" beside the launcher is not a regular file, so the search goes on to
// path2.
TEST_F(Places, AFolderOfTheProgramsNameIsNoProgram) {
  ASSERT_TRUE(QDir(Folder("beside")).mkdir("kovraine"));
  Put("path2", "kovraine");
  EXPECT_EQ(FindProgram("kovraine", All()), QDir(Folder("path2")).filePath("kovraine"));
}

// A name with '/', an empty name, or "." is refused before any folder is looked in, even though
// current/orvalen exists.
TEST_F(Places, OnlyBareNamesAreLookedUp) {
  Put("current", "orvalen");
  for (const QString& name : {QString("../current/orvalen"), QString("current/orvalen"), QString(""), QString(".")}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(FindProgram(name, All()), std::nullopt);
  }
}

// Only a ".exe" ending, matched without regard to case, is cut. "exe" has no dot, so it stays as
// it is.
TEST_F(Places, TheExeSuffixIsDroppedAndNothingElse) {
  EXPECT_EQ(PlatformProgramName(u"lunmesko.exe"), "lunmesko");
  EXPECT_EQ(PlatformProgramName(u"lunmesko"), "lunmesko");
  EXPECT_EQ(PlatformProgramName(u"exe"), "exe");
}

// The program is found, so the spawner is still asked once, and its false becomes NotStarted.
TEST_F(Places, ASpawnThatFailsIsReported) {
  Put("current", "orvalen");
  RecordingSpawner spawner;
  spawner.succeed = false;
  ProgramStarter starter(spawner, [this] { return All(); });
  EXPECT_EQ(starter.Start(u"orvalen.exe"), StartOutcome::NotStarted);
  EXPECT_EQ(spawner.spawns.size(), 1u);
}

TEST_F(Places, TheRealPlacesAreTheProgramsFolderTheCurrentFolderOfTheMomentAndPath) {
  // applicationDirPath needs an application object to exist.
  TestApplication();
  const QString before = QDir::currentPath();
  // OfThisProcess reads the current folder at the call itself, so the folder is changed just
  // before the call and restored right after. The check uses canonical paths so that links in the
  // temporary path do not make the same folder compare unequal.
  ASSERT_TRUE(QDir::setCurrent(Folder("current")));
  const SearchPlaces places = SearchPlaces::OfThisProcess();
  ASSERT_TRUE(QDir::setCurrent(before));
  EXPECT_EQ(places.programFolder, QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
  EXPECT_EQ(QFileInfo(places.currentFolder).canonicalFilePath(), QFileInfo(Folder("current")).canonicalFilePath());
  EXPECT_EQ(places.path, qEnvironmentVariable("PATH"));
}

// The files `ran.<pid>` that started copies of the script left, each holding that copy's folder.
QStringList RunRecords(const QString& folder) {
  return QDir(folder).entryList({"ran.*"}, QDir::Files, QDir::Name);
}

// Polls every 20 ms for up to 30 s, then returns whatever records exist. A missing start therefore
// fails the size check instead of hanging the test.
QStringList WaitForRecords(const QString& folder, int count) {
  QElapsedTimer timer;
  timer.start();
  while (RunRecords(folder).size() < count && timer.elapsed() < 30000) QThread::msleep(20);
  return RunRecords(folder);
}

TEST_F(Places, TwoStartsOfOneProgramRunTwoProcessesInTheCurrentFolder) {
  TestApplication();
  // The records go into path2, which is not on this starter's search path (path1 only). They
  // therefore cannot affect the lookup.
  const QString records = Folder("path2");
  // A tiny drill: notes its own process number and folder, written whole before it shows.
  const QByteArray script = "#!/bin/sh\npwd -P > '" + records.toUtf8() + "/tmp.'$$ && mv '" + records.toUtf8() +
                            "/tmp.'$$ '" + records.toUtf8() + "/ran.'$$\n";
  WriteFile(QDir(Folder("path1")).filePath("hulvane"), script, true);

  // The launcher's current folder is elsewhere than the program.
  const QString before = QDir::currentPath();
  // The places lambda reads QDir::currentPath at each Start, so both starts see this folder. It is
  // restored only after both starts.
  ASSERT_TRUE(QDir::setCurrent(Folder("current")));
  DetachedSpawner spawner;
  ProgramStarter starter(spawner, [this] {
    return SearchPlaces{Folder("beside"), QDir::currentPath(), Folder("path1")};
  });
  const StartOutcome first = starter.Start(u"hulvane.exe");
  const StartOutcome second = starter.Start(u"hulvane.exe");
  ASSERT_TRUE(QDir::setCurrent(before));
  EXPECT_EQ(first, StartOutcome::Started);
  EXPECT_EQ(second, StartOutcome::Started);

  const QStringList ran = WaitForRecords(records, 2);
  ASSERT_EQ(ran.size(), 2) << "both copies of the program should have run";
  // Record names carry the process number, so two different names mean two processes.
  EXPECT_NE(ran[0], ran[1]);
  const QString expected = QFileInfo(Folder("current")).canonicalFilePath();
  for (const QString& name : ran) {
    // mid(4) drops "ran.", leaving the process number written by $$.
    EXPECT_GT(name.mid(4).toLongLong(), 0) << name.toStdString();
    QFile file(QDir(records).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // pwd -P writes the physical folder, hence the comparison with the canonical path.
    EXPECT_EQ(QString::fromUtf8(file.readAll()).trimmed(), expected);
  }
}

TEST_F(Places, AProgramThatCannotRunIsNotStarted) {
  TestApplication();
  // Executable by its mode, but no program: the start must say so rather than claim success.
  WriteFile(QDir(Folder("current")).filePath("gorsetta"), QByteArray("\x7f" "ELF garbage", 12), true);
  DetachedSpawner spawner;
  ProgramStarter starter(spawner, [this] { return All(); });
  // The file passes the lookup, so the outcome comes from the spawner's result alone.
  EXPECT_EQ(starter.Start(u"gorsetta.exe"), StartOutcome::NotStarted);
}

}  // namespace
}  // namespace drill
