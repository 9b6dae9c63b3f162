// Whether a control shows its text whole: the glyphs it paints, beside those of a twin with room to spare.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <ostream>

namespace drill::testing {

struct InkCheck {
  QRect shown;  // the dark pixels the control paints inside its text area
  QRect free;   // the same text painted by a twin with room on every side
  // Nothing is cut off and nothing runs past the area: the control shows all the ink the twin does.
  bool Whole() const { return !free.isEmpty() && shown.size() == free.size(); }
  friend std::ostream& operator<<(std::ostream& os, const InkCheck& c) {
    return os << "shows " << c.shown.width() << "x" << c.shown.height() << " at " << c.shown.x() << "," << c.shown.y()
              << " of " << c.free.width() << "x" << c.free.height();
  }
};

// The bounding box of the dark pixels of `image` inside `area`: the ink of dark text on a light ground.
QRect InkBox(const QImage& image, const QRect& area);

// The ink of `text` in `font` painted with room on every side, at the origin.
QSize FreeInk(const QString& text, const QFont& font);

// The area a control's text must stay in: inside a label's frame, a line edit's frame or a
// button's bevel.
QRect TextAreaOf(const QWidget& control);

// Paints `control` (a label, a line edit or a button) and a twin of it of the same kind, text,
// font, alignment, frame and colours that is larger by far on every side, and compares their
// ink. A line edit loses the focus first, so that no cursor is painted.
InkCheck CheckInk(QWidget& control);

}  // namespace drill::testing
