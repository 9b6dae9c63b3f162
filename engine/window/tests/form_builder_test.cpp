// The builder's figures, borders, picture sizing and font-less windows, on a small table of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "form_builder.h"
#include "layout_check.h"

namespace drill::testing {
namespace {

// 200 × 200 pixels: a white label over the left edge of a red frame 5 px in, a blue rule along the
// bottom row, three pictures and a button, and no font named anywhere.
FormSpec FigureTable() {
  return {
      .caption = u"figures",
      .place = {1500, 1500},
      .client = {3000, 3000},
      .controls =
          {
              {.name = "Caption", .kind = ControlKind::Label, .caption = u"top left", .place = {150, 150},
               .size = {1500, 450}, .align = Align::TopLeft},
              {.name = "Own", .kind = ControlKind::Picture, .caption = u"big", .place = {150, 750},
               .size = {900, 900}, .border = Border::Sunken, .fit = Fit::OwnSize},
              {.name = "Sized", .kind = ControlKind::Picture, .caption = u"small", .place = {1200, 750},
               .size = {450, 450}, .fit = Fit::SizeToPicture},
              {.name = "Missing", .kind = ControlKind::Picture, .caption = u"absent", .place = {1950, 750},
               .size = {450, 450}, .fit = Fit::SizeToPicture},
              // Listed before the frame, so only the frame's going under puts it on top.
              {.name = "Cover", .kind = ControlKind::Label, .place = {0, 1650}, .size = {600, 300}, .back = kWhite},
              {.name = "Frame", .kind = ControlKind::Rectangle, .place = {75, 75}, .size = {2700, 2700},
               .fore = kRed},
              {.name = "Rule", .kind = ControlKind::Line, .place = {0, 2850}, .size = {3000, 0}, .fore = kBlue},
              {.name = "Go", .kind = ControlKind::Button, .caption = u"go", .place = {2100, 2250},
               .size = {600, 300}},
          },
      .taborder = {"Own", "Go"},
  };
}

class Builder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pictures.isValid());
    Paint("big", {90, 70});
    Paint("small", {20, 12});
    form = std::make_unique<BuiltForm>(&window, table, pictures.path());
    PlaceWindow(&window, table);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void Paint(const char* stem, QSize size) {
    QPixmap p(size);
    p.fill(Qt::darkGreen);
    ASSERT_TRUE(p.save(QDir(pictures.path()).filePath(QString(stem) + ".png")));
  }

  QTemporaryDir pictures;
  const FormSpec table = FigureTable();
  QWidget window;
  std::unique_ptr<BuiltForm> form;
};

TEST_F(Builder, EveryControlIsBuiltAsTheTableSays) {
  ExpectBuiltAsSpecified(window, *form, table);
  EXPECT_FALSE(window.testAttribute(Qt::WA_SetFont)) << "the table names no window font";
}

TEST_F(Builder, APictureBoxTakesItsPicturesSizeOrKeepsTheTablesWithoutOne) {
  EXPECT_EQ(form->Widget("Sized")->geometry(), QRect(80, 50, 20, 12));
  EXPECT_EQ(form->Widget("Missing")->geometry(), QRect(130, 50, 30, 30));
  // A picture at its own size leaves the box as the table gives it, whatever the picture's size.
  EXPECT_EQ(form->Widget("Own")->geometry(), QRect(10, 50, 60, 60));
  EXPECT_EQ(form->Label("Own")->pixmap().size(), QSize(90, 70));
}

TEST_F(Builder, FiguresAreDrawnOnePixelWideInTheirColourUnderTheControls) {
  const QImage face = window.grab().toImage();
  const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
  const QColor ground = window.palette().color(QPalette::Window);
  auto at = [&](int x, int y) { return face.pixelColor(x, y); };
  // The frame's outline runs along the inside of its bounds (5, 5)-(184, 184).
  for (QPoint p : {QPoint(5, 5), QPoint(184, 5), QPoint(5, 184), QPoint(184, 184), QPoint(100, 5), QPoint(184, 100)})
    EXPECT_EQ(at(p.x(), p.y()), red) << p.x() << "," << p.y();
  for (QPoint p : {QPoint(6, 6), QPoint(100, 6), QPoint(183, 100), QPoint(100, 4), QPoint(185, 100)})
    EXPECT_EQ(at(p.x(), p.y()), ground) << p.x() << "," << p.y();
  // The white label stands over the frame's left edge.
  EXPECT_EQ(at(5, 115), white);
  EXPECT_EQ(at(5, 135), red);
  // The level line: one pixel high across the window's width.
  for (int x : {0, 100, 199}) EXPECT_EQ(at(x, 190), blue) << x;
  EXPECT_EQ(at(100, 189), ground);
  EXPECT_EQ(at(100, 191), ground);
  // A click on a figure reaches the control beneath it, here the window.
  EXPECT_EQ(window.childAt(100, 5), nullptr);
}

TEST_F(Builder, APictureInTheTabOrderTakesTheFocusByClickAndByTab) {
  QWidget* own = form->Widget("Own");
  QTest::mouseClick(own, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), own);
  QTest::keyClick(own, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Widget("Go"));
  QTest::keyClick(form->Widget("Go"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), own);
  // A picture outside the Tab order takes none.
  QTest::mouseClick(form->Widget("Sized"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), own);
}

}  // namespace
}  // namespace drill::testing
