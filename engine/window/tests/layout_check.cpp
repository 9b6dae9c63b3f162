#include "layout_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "screen_units.h"

namespace drill::testing {
namespace {

QColor ColourOf(const Rgb& c) { return QColor(c.r, c.g, c.b); }

void ExpectColour(const QWidget& w, QPalette::ColorRole role, const std::optional<Rgb>& wanted) {
  const QColor standard = QApplication::palette(&w).color(role);
  EXPECT_EQ(w.palette().color(role), wanted ? ColourOf(*wanted) : standard) << "role " << role;
}

void ExpectFont(const QWidget& w, const ControlSpec& c, const FormSpec& table) {
  const QFont f = w.font();
  EXPECT_EQ(f.family(), QString::fromUtf16(kLayoutFontFamily));
  EXPECT_EQ(f.pixelSize(), PointsToPixels(c.fontpt > 0 ? c.fontpt : table.fontpt));
  EXPECT_EQ(f.bold(), c.bold);
  EXPECT_FALSE(f.italic());
  EXPECT_FALSE(f.underline());
  EXPECT_FALSE(f.strikeOut());
}

void ExpectLabel(const QLabel& label, const ControlSpec& c) {
  EXPECT_EQ(label.text(), QString::fromStdU16String(c.caption));
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
  EXPECT_EQ(label.frameShape(), c.border ? QFrame::Box : QFrame::NoFrame);
  if (c.border) EXPECT_EQ(label.lineWidth(), 1);
  EXPECT_FALSE(label.wordWrap());
  ExpectColour(label, QPalette::WindowText, c.fore);
  ExpectColour(label, QPalette::Window, c.back);
  EXPECT_EQ(label.autoFillBackground(), c.back.has_value());
  EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

void ExpectTextBox(const QLineEdit& box, const ControlSpec& c) {
  EXPECT_EQ(box.text(), QString());
  EXPECT_GE(box.maxLength(), 100000);
  EXPECT_EQ(box.alignment() & Qt::AlignHorizontal_Mask, c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
  ExpectColour(box, QPalette::Text, c.fore);
  ExpectColour(box, QPalette::Base, c.back);
  EXPECT_TRUE(box.focusPolicy() & Qt::TabFocus);
}

void ExpectButton(const QPushButton& button, const ControlSpec& c) {
  EXPECT_EQ(button.text(), QString::fromStdU16String(c.caption));
  EXPECT_TRUE(button.isEnabled());
  EXPECT_FALSE(button.isDefault());
  EXPECT_FALSE(button.autoDefault());
}

void ExpectPicture(const QLabel& picture, const ControlSpec& c) {
  EXPECT_EQ(picture.hasScaledContents(), c.fit == Fit::Stretch);
  EXPECT_EQ(picture.focusPolicy(), Qt::NoFocus);
}

}  // namespace

void ExpectBuiltAsSpecified(const QWidget& window, const BuiltForm& form, const FormSpec& table) {
  EXPECT_EQ(window.windowTitle(), QString::fromStdU16String(table.caption));
  EXPECT_EQ(window.geometry(), PixelRect(table.place, table.client));
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  for (Qt::WindowType none : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                              Qt::WindowMaximizeButtonHint})
    EXPECT_FALSE(flags & none) << none;

  int built = 0;
  for (const ControlSpec& c : table.controls) {
    SCOPED_TRACE(c.name);
    QWidget* w = form.Widget(c.name);
    if (c.kind == ControlKind::Media) {
      EXPECT_EQ(w, nullptr);  // no face of its own
      continue;
    }
    ++built;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), c.name);
    EXPECT_EQ(w->parentWidget(), &window);
    EXPECT_EQ(w->geometry(), PixelRect(c.place, c.size));
    EXPECT_EQ(!w->isHidden(), c.visible);
    switch (c.kind) {
      case ControlKind::Label:
        ASSERT_NE(qobject_cast<QLabel*>(w), nullptr);
        ExpectFont(*w, c, table);
        ExpectLabel(*qobject_cast<QLabel*>(w), c);
        break;
      case ControlKind::TextBox:
        ASSERT_NE(qobject_cast<QLineEdit*>(w), nullptr);
        ExpectFont(*w, c, table);
        ExpectTextBox(*qobject_cast<QLineEdit*>(w), c);
        break;
      case ControlKind::Button:
        ASSERT_NE(qobject_cast<QPushButton*>(w), nullptr);
        ExpectFont(*w, c, table);
        ExpectButton(*qobject_cast<QPushButton*>(w), c);
        break;
      case ControlKind::Picture:
        ASSERT_NE(qobject_cast<QLabel*>(w), nullptr);
        ExpectPicture(*qobject_cast<QLabel*>(w), c);
        break;
      case ControlKind::Media: break;
    }
  }
  // Nothing the table does not list.
  int named = 0;
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->objectName().isEmpty() && !child->isWindow()) ++named;
  EXPECT_EQ(named, built);
  EXPECT_EQ(TabSequence(window), table.taborder);
}

std::vector<std::string> TabSequence(const QWidget& window) {
  std::vector<std::string> order;
  const QWidget* w = &window;
  do {
    w = w->nextInFocusChain();
    if (w != &window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden())
      order.push_back(w->objectName().toStdString());
  } while (w != &window && order.size() < 100);
  return order;
}

}  // namespace drill::testing
