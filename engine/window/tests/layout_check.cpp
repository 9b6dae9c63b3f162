/*
 * Checks a built window against its table through GoogleTest. Each listed control is looked up by
 * name, and its geometry and visibility are compared. A per-kind helper then checks its font,
 * colours, alignment, border and focus. After that, figures must sit below every other built
 * control in the child order. The named direct children must match the built count, and the Tab
 * walk must match the table's order.
 */
#include "layout_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

#include "drawn_shapes.h"
#include "screen_units.h"

namespace drill::testing {
namespace {

QColor ColourOf(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// With no colour in the table, the control must keep the application's default colour for its
// class and role.
void ExpectColour(const QWidget& w, QPalette::ColorRole role, const std::optional<Rgb>& wanted) {
  const QColor standard = QApplication::palette(&w).color(role);
  EXPECT_EQ(w.palette().color(role), wanted ? ColourOf(*wanted) : standard) << "role " << role;
}

void ExpectFont(const QWidget& w, const ControlSpec& c, const FormSpec& table) {
  // A positive control size wins, otherwise the window's size applies. For example, control 0 and
  // window 12 give 12; both 0 means no font was set.
  const double pt = c.fontpt > 0 ? c.fontpt : table.fontpt;
  if (pt == 0) {
    // Neither the control nor the window names a font: the platform's stays.
    EXPECT_FALSE(w.testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(w.font(), QApplication::font(&w));
    return;
  }
  const QFont f = w.font();
  EXPECT_EQ(f.family(), QString::fromUtf16(kLayoutFontFamily));
  // The pixel size is compared, so the built font must be sized in pixels, not points.
  EXPECT_EQ(f.pixelSize(), PointsToPixels(pt));
  EXPECT_EQ(f.bold(), c.bold);
  EXPECT_FALSE(f.italic());
  EXPECT_FALSE(f.underline());
  EXPECT_FALSE(f.strikeOut());
}

void ExpectBorder(const QFrame& frame, Border border) {
  switch (border) {
    case Border::None: EXPECT_EQ(frame.frameShape(), QFrame::NoFrame); break;
    case Border::Single:
      EXPECT_EQ(frame.frameShape(), QFrame::Box);
      EXPECT_EQ(frame.frameShadow(), QFrame::Plain);
      EXPECT_EQ(frame.lineWidth(), 1);
      break;
    case Border::Sunken:
      EXPECT_EQ(frame.frameShape(), QFrame::WinPanel);
      EXPECT_EQ(frame.frameShadow(), QFrame::Sunken);
      break;
  }
}

void ExpectLabel(const QLabel& label, const ControlSpec& c) {
  EXPECT_EQ(label.text(), QString::fromStdU16String(c.caption));
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  // Centre maps to horizontal centring and anything else to the left. TopLeft maps to the top and
  // anything else to vertical centring.
  EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, c.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
  EXPECT_EQ(label.alignment() & Qt::AlignVertical_Mask, c.align == Align::TopLeft ? Qt::AlignTop : Qt::AlignVCenter);
  ExpectBorder(label, c.border);
  EXPECT_FALSE(label.wordWrap());
  ExpectColour(label, QPalette::WindowText, c.fore);
  ExpectColour(label, QPalette::Window, c.back);
  // The background is filled only when the table gives a back colour; otherwise the label draws
  // none of its own.
  EXPECT_EQ(label.autoFillBackground(), c.back.has_value());
  EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

void ExpectTextBox(const QLineEdit& box, const ControlSpec& c) {
  EXPECT_EQ(box.text(), QString());
  // A text box starts empty, and its length limit must be at least 100000 characters.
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

void ExpectPicture(const QLabel& picture, const ControlSpec& c, bool inTabOrder) {
  // Contents are scaled only for Fit::Stretch. A picture in the Tab order must take strong focus
  // and carry its table name as its accessible name.
  EXPECT_EQ(picture.hasScaledContents(), c.fit == Fit::Stretch);
  ExpectBorder(picture, c.border);
  if (inTabOrder) {
    EXPECT_EQ(picture.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(picture.accessibleName().toStdString(), c.name);
  } else {
    EXPECT_EQ(picture.focusPolicy(), Qt::NoFocus);
  }
}

void ExpectFigure(const QWidget& figure, const ControlSpec& c) {
  if (c.kind == ControlKind::Rectangle)
    EXPECT_NE(dynamic_cast<const RectangleShape*>(&figure), nullptr);
  else
    EXPECT_NE(dynamic_cast<const LineShape*>(&figure), nullptr);
  ExpectColour(figure, QPalette::WindowText, c.fore);
  EXPECT_EQ(figure.focusPolicy(), Qt::NoFocus);
  // Clicks pass through a figure to whatever lies beneath it.
  EXPECT_TRUE(figure.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The pixels the table gives: a line is at least one across, a box sized to its picture takes that size.
QRect ExpectedGeometry(const QWidget& w, const ControlSpec& c) {
  // A zero side is raised to one pixel: the figure table's rule, given height 0, is expected 1
  // high. A box sized to its picture takes the pixmap's size; a null pixmap keeps the table's
  // size.
  QRect r = PixelRect(c.place, c.size);
  if (c.kind == ControlKind::Line) r.setSize({std::max(1, r.width()), std::max(1, r.height())});
  if (c.kind == ControlKind::Picture && c.fit == Fit::SizeToPicture) {
    const QPixmap& picture = static_cast<const QLabel&>(w).pixmap();
    if (!picture.isNull()) r.setSize(picture.size());
  }
  return r;
}

bool IsFigure(const ControlSpec& c) { return c.kind == ControlKind::Rectangle || c.kind == ControlKind::Line; }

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

  // Counts the controls that should have a widget, for the comparison with the named children at
  // the end.
  int built = 0;
  for (const ControlSpec& c : table.controls) {
    SCOPED_TRACE(c.name);
    QWidget* w = form.Widget(c.name);
    // A media control is expected to build no widget.
    if (c.kind == ControlKind::Media) {
      EXPECT_EQ(w, nullptr);  // no face of its own
      continue;
    }
    ++built;
    // A missing widget stops the whole check here, since everything after dereferences it.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), c.name);
    EXPECT_EQ(w->parentWidget(), &window);
    EXPECT_EQ(w->geometry(), ExpectedGeometry(*w, c));
    // Compared through isHidden, so the check holds even before the window is shown.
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
        ExpectPicture(*qobject_cast<QLabel*>(w), c,
                      std::find(table.taborder.begin(), table.taborder.end(), c.name) != table.taborder.end());
        break;
      case ControlKind::Rectangle:
      case ControlKind::Line: ExpectFigure(*w, c); break;
      case ControlKind::Media: break;
    }
  }
  // Figures lie under every other control: first in the stacking order.
  const QObjectList& stack = window.children();
  // The position in the window's child list serves as the stacking depth; a widget that is not
  // found gives -1.
  auto depth = [&](const ControlSpec& c) { return stack.indexOf(form.Widget(c.name)); };
  for (const ControlSpec& figure : table.controls) {
    if (!IsFigure(figure)) continue;
    for (const ControlSpec& other : table.controls) {
      // Media controls are skipped because they have no widget and would give a depth of -1.
      if (!IsFigure(other) && other.kind != ControlKind::Media) {
        EXPECT_LT(depth(figure), depth(other)) << figure.name << " under " << other.name;
      }
    }
  }
  // Nothing the table does not list.
  int named = 0;
  // Only named direct children that are not windows count, so unnamed helper widgets do not break
  // the match.
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->objectName().isEmpty() && !child->isWindow()) ++named;
  EXPECT_EQ(named, built);
  EXPECT_EQ(TabSequence(window), table.taborder);
}

// Walks the focus chain from the window until it returns to it. It keeps enabled, shown widgets
// that accept Tab focus. The limit of 100 ends a chain that never returns.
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
