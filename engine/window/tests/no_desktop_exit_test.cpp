// The start-up guard's normal path: Qt's messages while the application is built are held and
// then handed on unchanged; the line it prints when there is no desktop. (The no-desktop exit
// itself is tested through the real programs, which it ends.)
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <string>
#include <vector>

#include "no_desktop_exit.h"

namespace drill::testing {
namespace {

Q_LOGGING_CATEGORY(guardTest, "drill.guardtest")

struct Seen {
  QtMsgType type;
  std::string category;
  int line;
  QString text;
};
std::vector<Seen> gSeen;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  gSeen.push_back({type, context.category ? context.category : "", context.line, text});
}

class MessagesRecorded : public ::testing::Test {
 protected:
  void SetUp() override {
    gSeen.clear();
    previous_ = qInstallMessageHandler(Record);
  }
  void TearDown() override { qInstallMessageHandler(previous_); }
  QtMessageHandler previous_ = nullptr;
};

TEST_F(MessagesRecorded, AreHeldWhileGuardedAndHandedOnInOrderOnRelease) {
  NoDesktopExit guard("/opt/run/orvalen");
  const int line = __LINE__ + 1;
  qCWarning(guardTest) << "first";
  qCInfo(guardTest) << "second";
  EXPECT_TRUE(gSeen.empty()) << "a message went through while held";
  guard.Release();
  ASSERT_EQ(gSeen.size(), 2u);
  EXPECT_EQ(gSeen[0].type, QtWarningMsg);
  EXPECT_EQ(gSeen[0].category, "drill.guardtest");
  EXPECT_EQ(gSeen[0].text, QStringLiteral("first"));
  EXPECT_EQ(gSeen[1].type, QtInfoMsg);
  EXPECT_EQ(gSeen[1].text, QStringLiteral("second"));
#ifndef QT_NO_MESSAGELOGCONTEXT
  EXPECT_EQ(gSeen[0].line, line);
#else
  (void)line;
#endif
  // Released: later messages go straight through, and nothing is handed on twice.
  qCWarning(guardTest) << "third";
  ASSERT_EQ(gSeen.size(), 3u);
  EXPECT_EQ(gSeen[2].text, QStringLiteral("third"));
  guard.Release();
  EXPECT_EQ(gSeen.size(), 3u);
}

TEST_F(MessagesRecorded, TheGuardsEndReleasesToo) {
  {
    NoDesktopExit guard("Kerrowin");
    qCWarning(guardTest) << "held";
    EXPECT_TRUE(gSeen.empty());
  }
  ASSERT_EQ(gSeen.size(), 1u);
  EXPECT_EQ(gSeen[0].text, QStringLiteral("held"));
}

TEST(NoDesktopLine, NamesTheProgramTheNeedAndTheDisplayTried) {
  struct Case {
    std::string path;
    const char* display;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"/opt/run/orvalen", nullptr,
       "orvalen: needs a graphical desktop to run, and none could be opened (DISPLAY is not set)."},
      {"./Kerrowin", "", "Kerrowin: needs a graphical desktop to run, and none could be opened (DISPLAY is not set)."},
      {"nostrelo", ":987",
       "nostrelo: needs a graphical desktop to run, and none could be opened (nothing answers at DISPLAY=:987)."},
      {"", nullptr, "This program: needs a graphical desktop to run, and none could be opened (DISPLAY is not set)."},
  };
  for (const Case& c : cases) {
    const std::string line = NoDesktopLine(c.path, c.display);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(line.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace drill::testing
