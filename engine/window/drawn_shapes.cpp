// Painting the figures.
#include "drawn_shapes.h"

#include <QPainter>
#include <QPen>

namespace drill {
namespace {

// Both figures share this: clicks fall through to the controls beneath them, and neither Tab nor a
// click can focus them.
void MakeDecoration(QWidget* w) {
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

RectangleShape::RectangleShape(QWidget* parent) : QWidget(parent) { MakeDecoration(this); }

void RectangleShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPen pen(palette().color(QPalette::WindowText));
  pen.setWidth(1);
  pen.setStyle(Qt::SolidLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The width and height are each one less, so the outline stays inside the bounds: a 10x4 shape
  // has corners (0,0) and (9,3).
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

LineShape::LineShape(QWidget* parent) : QWidget(parent) { MakeDecoration(this); }

void LineShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The line fills its whole bounds, so a level line is as thick as the bounds are high.
  painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace drill
