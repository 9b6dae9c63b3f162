// The launcher window against its layout: places in pixels, fonts, captions, borders, focus and the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "drill_menu.h"
#include "launcher_test_support.h"
#include "launcher_window.h"
#include "recording_media_control.h"

namespace drill {
namespace {

// Each test gets a fresh picture folder and fresh fakes, so no picture or recorded call carries
// over from one test to the next.
class Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application has to exist before any widget is made; the helper makes it only on the
    // first call.
    TestApplication();
    ASSERT_TRUE(pictures.isValid());
  }
  // A window reading its pictures from `pictures`; shown and active.
  LauncherWindow& Open() {
    // Calling Open again replaces the earlier window, which is destroyed. The picture test relies
    // on this to read the folder again.
    window = std::make_unique<LauncherWindow>(media, dialogs, starter, pictures.path());
    window->show();
    window->activateWindow();
    // The window must be active before any test reads the focus widget; otherwise focusWidget()
    // may be null.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
  }
  // Writes a solid picture of the given size as stem.png, which is where the window looks for a
  // picture named by that stem.
  void Paint(const char* stem, QSize size) {
    QPixmap p(size);
    p.fill(Qt::darkGreen);
    ASSERT_TRUE(p.save(QDir(pictures.path()).filePath(QString(stem) + ".png")));
  }
  // Controls are found as assistive technology and the desktop tests find them: by their layout names.
  QWidget* Control(const char* name) const { return window->findChild<QWidget*>(name); }
  // This is null when the control is not a QLabel. Captions and pictures are both expected to be
  // labels.
  QLabel* Label(const char* name) const { return qobject_cast<QLabel*>(Control(name)); }

  QTemporaryDir pictures;
  RecordingMediaControl media;
  FakeDialogs dialogs;
  RecordingSpawner spawner;
  ProgramStarter starter{spawner, [] { return SearchPlaces{}; }};
  std::unique_ptr<LauncherWindow> window;
};

TEST_F(Layout, TheClientAreaLiesAtItsPlaceWithTheMenuBarAboveIt) {
  LauncherWindow& w = Open();
  EXPECT_EQ(w.windowTitle(), QString::fromUtf16(u"「Kerrowin」 for Windows"));
  QWidget* client = w.centralWidget();
  // Twips over 15: the place 4125, 3045 gives 275, 203, and the client size 7455 × 4125 gives 497
  // × 275.
  EXPECT_EQ(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()), QRect(275, 203, 497, 275));
  QMenuBar* bar = w.menuBar();
  EXPECT_GT(bar->height(), 0);
  // The menu bar's bottom edge meets the client area's top-left corner, so the bar sits wholly
  // above the table's place.
  EXPECT_EQ(bar->mapToGlobal(QPoint(0, bar->height())), QPoint(275, 203));
  const Qt::WindowFlags flags = w.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  // The title bar shows a caption only, with no system menu and no close, minimise or maximise
  // button.
  for (Qt::WindowType no : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                            Qt::WindowMaximizeButtonHint})
    EXPECT_FALSE(flags.testFlag(no)) << no;
}

TEST_F(Layout, EveryControlSitsWhereTheTableSays) {
  // At 42 × 41 the picture matches the table's 630 × 615 twips, so a box that sizes itself to its
  // picture still lands on the listed size.
  Paint("emblem3", {42, 41});
  LauncherWindow& w = Open();
  struct Place {
    const char* name;
    QRect pixels;
  };
  // Twips over 15; the line runs from its start up to its end pixel.
  const std::vector<Place> places{
      {"Label1", {168, 48, 177, 41}},   {"Picture1", {232, 104, 42, 41}}, {"Picture2", {24, 120, 89, 84}},
      {"Picture3", {384, 120, 89, 84}}, {"Label2", {152, 176, 201, 25}},  {"Shape1", {8, 24, 481, 193}},
      {"Line1", {0, 0, 496, 1}},        {"Command2", {416, 232, 65, 25}},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    QWidget* c = Control(p.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parentWidget(), w.centralWidget());
    // For example, Label1's 2520, 720, 2655, 615 twips give 168, 48, 177, 41. Line1's zero height
    // still takes one pixel.
    EXPECT_EQ(c->geometry(), p.pixels);
    EXPECT_TRUE(c->isVisible());
  }
  // The hidden media control never becomes a widget at all.
  EXPECT_EQ(Control("MMControl1"), nullptr) << "the media control has no face";
  // Nothing else stands in the client area, and the frame and the line lie under the controls.
  std::vector<QString> stack;
  // children() lists widgets in the order they were added, and a later sibling paints over an
  // earlier one. Line1 and Shape1 coming first puts them beneath the rest.
  for (const QObject* child : w.centralWidget()->children()) stack.push_back(child->objectName());
  EXPECT_EQ(stack, (std::vector<QString>{"Line1", "Shape1", "Label1", "Picture1", "Picture2", "Picture3", "Label2",
                                         "Command2"}));
}

TEST_F(Layout, TheSmallEmblemTakesItsPicturesSizeAndTheFramedOnesKeepTheirs) {
  // At 50 × 30 the picture differs from the table's 42 × 41, so Picture1 keeps its place at 232,
  // 104 but takes the picture's size.
  Paint("emblem3", {50, 30});
  Paint("emblem2", {120, 100});
  Open();
  EXPECT_EQ(Control("Picture1")->geometry(), QRect(232, 104, 50, 30));
  EXPECT_EQ(Control("Picture2")->size(), QSize(89, 84));
  // The framed box stays 89 × 84 while holding the full 120 × 100 pixmap.
  EXPECT_EQ(Label("Picture2")->pixmap().size(), QSize(120, 100));
  EXPECT_EQ(Label("Picture3")->pixmap().isNull(), true) << "emblem1 was not painted here";

  // Without its picture the small box keeps the table's size.
  QFile::remove(QDir(pictures.path()).filePath("emblem3.png"));
  // This is a new window reading the folder after the small emblem's picture was removed.
  Open();
  EXPECT_EQ(Control("Picture1")->geometry(), QRect(232, 104, 42, 41));
}

TEST_F(Layout, CaptionsFontsAndBorders) {
  LauncherWindow& w = Open();
  EXPECT_EQ(Label("Label1")->text(), "Kerrowin");
  EXPECT_EQ(Label("Label2")->text(), QString::fromUtf16(u"ミルトア学園"));
  auto* button = qobject_cast<QPushButton*>(Control("Command2"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString::fromUtf16(u"おわり"));

  struct Font {
    const char* name;
    int pixels;  // points at 96 dots an inch
  };
  // Points times 96 over 72, truncated: 27.75 pt gives 37 px and 12 pt gives 16 px.
  for (const Font f : {Font{"Label1", 37}, Font{"Label2", 16}}) {
    SCOPED_TRACE(f.name);
    const QFont font = Label(f.name)->font();
    EXPECT_EQ(font.family(), QString::fromUtf16(u"ＭＳ Ｐゴシック"));
    EXPECT_EQ(font.pixelSize(), f.pixels);
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());
    // Every character of the caption is drawn in IPAPGothic (only digits would come from the digit face).
    QTextLayout layout(Label(f.name)->text(), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.isEmpty());
    for (const QGlyphRun& run : runs) EXPECT_EQ(run.rawFont().familyName().toLower().toStdString(), "ipapgothic");
    EXPECT_EQ(Label(f.name)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(Label(f.name)->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop) << "written from the top";
  }
  // The window and the button take the platform's font: none of their own.
  EXPECT_FALSE(w.testAttribute(Qt::WA_SetFont));
  EXPECT_FALSE(button->testAttribute(Qt::WA_SetFont));
  EXPECT_EQ(button->font(), QApplication::font(button));

  // The borderless small emblem has no frame; the two larger pictures use a sunken panel.
  EXPECT_EQ(Label("Picture1")->frameShape(), QFrame::NoFrame);
  for (const char* name : {"Picture2", "Picture3"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Label(name)->frameShape(), QFrame::WinPanel);
    EXPECT_EQ(Label(name)->frameShadow(), QFrame::Sunken);
  }
}

TEST_F(Layout, TheFrameAndTheLineAreDrawnOnePixelWideInTheTextColour) {
  LauncherWindow& w = Open();
  const QImage face = w.centralWidget()->grab().toImage();
  const QColor ink = w.palette().color(QPalette::WindowText);
  const QColor ground = w.palette().color(QPalette::Window);
  // If the text colour equalled the background, every pixel check below would pass or fail without
  // meaning anything.
  ASSERT_NE(ink, ground);
  auto at = [&](int x, int y) { return face.pixelColor(x, y); };
  // The frame's outline at (8, 24)-(488, 216), and nothing just inside or outside it.
  for (QPoint p : {QPoint(8, 24), QPoint(488, 24), QPoint(8, 216), QPoint(488, 216), QPoint(250, 24), QPoint(8, 100),
                   QPoint(488, 100), QPoint(250, 216)})
    EXPECT_EQ(at(p.x(), p.y()), ink) << p.x() << "," << p.y();
  // These points lie one pixel inside or outside the outline, which shows the outline is one pixel
  // wide and the inside is not filled.
  for (QPoint p : {QPoint(9, 25), QPoint(487, 215), QPoint(250, 25), QPoint(250, 23), QPoint(7, 100), QPoint(489, 100)})
    EXPECT_EQ(at(p.x(), p.y()), ground) << p.x() << "," << p.y();
  // The line along the top edge.
  for (int x : {0, 200, 495}) EXPECT_EQ(at(x, 0), ink) << x;
  EXPECT_EQ(at(200, 1), ground);
  EXPECT_EQ(at(496, 0), ground);
}

TEST_F(Layout, FocusStartsOnTheSmallEmblemAndTabFollowsTheOrder) {
  Open();
  // Focus starts on Picture1 without any key being pressed.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  std::vector<QString> visited{QApplication::focusWidget()->objectName()};
  // Four tabs go through all four controls in the tab order and wrap back to the first. The
  // captions take no focus, so they are never visited.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget()->objectName());
  }
  EXPECT_EQ(visited, (std::vector<QString>{"Picture1", "Command2", "Picture2", "Picture3", "Picture1"}));
  EXPECT_EQ(Control("Label1")->focusPolicy(), Qt::NoFocus);
}

TEST_F(Layout, TheMenuListsItsSixteenEntriesInOrder) {
  LauncherWindow& w = Open();
  const QList<QAction*> bar = w.menuBar()->actions();
  ASSERT_EQ(bar.size(), 1);
  QMenu* menu = bar[0]->menu();
  ASSERT_NE(menu, nullptr);
  // Besides the bar holding one entry, the window owns no second menu anywhere among its children.
  EXPECT_EQ(w.findChildren<QMenu*>(), QList<QMenu*>{menu}) << "the window's one menu";
  EXPECT_EQ(menu->objectName(), "m");
  EXPECT_EQ(menu->title(), QString::fromUtf16(u"メニュー"));

  const QList<QAction*> entries = menu->actions();
  const std::vector<QString> names{"m00", "m01", "m02", "m03", "m101", "m11", "m21",    "m31",
                                   "m41", "m51", "m61", "m71", "m81",  "m91", "border", "mend"};
  ASSERT_EQ(entries.size(), static_cast<qsizetype>(names.size()));
  const std::vector<MenuEntry>& table = DrillMenu();
  for (int i = 0; i < entries.size(); ++i) {
    QAction* a = entries[i];
    SCOPED_TRACE(names[i].toStdString());
    EXPECT_EQ(a->objectName(), names[i]);
    // Only the border row is a separator, and it has no caption to compare.
    EXPECT_EQ(a->isSeparator(), names[i] == "border");
    if (!a->isSeparator()) {
      // Captions are compared with the table by position, so the table's row order must equal the
      // menu's action order.
      EXPECT_EQ(a->text(), QString::fromStdU16String(table[i].caption));
    }
    // No caption carries an ampersand, so no entry gets a keyboard mnemonic.
    EXPECT_FALSE(a->text().contains('&'));
    EXPECT_TRUE(a->shortcut().isEmpty());
    EXPECT_FALSE(a->isCheckable());
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(a->isVisible());
  }
  EXPECT_EQ(entries[0]->text(), QString::fromUtf16(u"１けたのたしざん・ひきざん"));
  EXPECT_EQ(entries[8]->text(), QString::fromUtf16(u"１００よりちいさいしょうすうのたしざん・ひきざん"));
  EXPECT_EQ(entries[15]->text(), QString::fromUtf16(u"おわり"));
}

}  // namespace
}  // namespace drill
