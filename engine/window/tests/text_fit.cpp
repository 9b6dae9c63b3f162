/*
 * Decides whether a widget shows its text whole by painting it and comparing ink. InkBox finds the
 * bounding box of pixels darker than kDarkBelow. TwinOf copies a label's, a line edit's or a
 * button's text and look into a new widget larger by kRoom on each side. TextAreaOf asks the
 * widget's style for the rectangle the text must stay in. CheckInk grabs both widgets and returns
 * the ink inside each one's text area, leaving InkCheck::Whole to compare their sizes.
 */
#include "text_fit.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <memory>

namespace drill::testing {
namespace {

// For example, a 100×30 control gets a 220×150 twin, so its text has space to spill into.
constexpr int kRoom = 60;        // the twin's spare pixels on each side
constexpr int kDarkBelow = 128;  // text is dark on a light ground; frames, bevels and grounds are lighter

}  // namespace

QRect InkBox(const QImage& image, const QRect& area) {
  // The start values lie outside any found pixel, so the first dark pixel sets all four edges. If
  // right is still −1, nothing was found, and a null rectangle is returned.
  int left = area.right() + 1, top = area.bottom() + 1, right = -1, bottom = -1;
  // The scan is clipped to the image, so an area reaching past the widget reads no pixel outside
  // it.
  for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
    for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
      if (qGray(image.pixel(x, y)) < kDarkBelow) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

namespace {

QRect InkOf(QWidget& w, const QRect& area) { return InkBox(w.grab().toImage(), area); }

// Other widget kinds get no twin. CheckInk then returns an empty InkCheck, whose free box is
// empty, so Whole is false.
std::unique_ptr<QWidget> TwinOf(const QWidget& control) {
  std::unique_ptr<QWidget> twin;
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    auto t = std::make_unique<QLabel>(label->text());
    t->setTextFormat(label->textFormat());
    t->setAlignment(label->alignment());
    t->setFrameShape(label->frameShape());
    t->setFrameShadow(label->frameShadow());
    t->setLineWidth(label->lineWidth());
    t->setIndent(label->indent());
    t->setMargin(label->margin());
    twin = std::move(t);
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
    auto t = std::make_unique<QLineEdit>(edit->text());
    t->setAlignment(edit->alignment());
    t->setFrame(edit->hasFrame());
    t->setTextMargins(edit->textMargins());
    t->setCursorPosition(edit->cursorPosition());
    twin = std::move(t);
  } else if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    twin = std::make_unique<QPushButton>(button->text());
  } else {
    return nullptr;
  }
  twin->setFont(control.font());
  twin->setPalette(control.palette());
  twin->setAutoFillBackground(control.autoFillBackground());
  twin->setEnabled(control.isEnabled());
  // Only the size grows; font, palette, frame and alignment are copied above so the glyphs are
  // drawn the same way.
  twin->resize(control.size() + QSize(2 * kRoom, 2 * kRoom));
  return twin;
}

}  // namespace

QSize FreeInk(const QString& text, const QFont& font) {
  QLabel label(text);
  label.setTextFormat(Qt::PlainText);
  label.setFont(font);
  // The label is sized to its size hint plus room, so no glyph touches an edge.
  label.resize(label.sizeHint() + QSize(2 * kRoom, 2 * kRoom));
  return InkOf(label, label.rect()).size();
}

QRect TextAreaOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->contentsRect();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // The frame width comes from the style only when the edit has a frame. Otherwise it is 0,
    // which widens the contents rectangle.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  return control.rect();
}

InkCheck CheckInk(QWidget& control) {
  // Dropping the focus first means no text cursor is painted and counted as ink.
  if (control.hasFocus()) control.clearFocus();
  const std::unique_ptr<QWidget> twin = TwinOf(control);
  if (!twin) return {};
  // The positions differ between the two widgets, so only the sizes of the two boxes are
  // meaningful to compare.
  return {InkOf(control, TextAreaOf(control)), InkOf(*twin, TextAreaOf(*twin))};
}

}  // namespace drill::testing
