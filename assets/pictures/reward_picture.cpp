// The praise picture: a teacher's flower circle with the words of praise under it.
#include "paint_kit.h"
#include "pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace drill {

namespace {

// Shared by the petal outline, the spiral and the text fill; (222, 30, 45) passes the test's
// strong-red check of red above 180, green below 80 and blue below 90, counted from row 225 down.
const QColor kPraiseRed(222, 30, 45);

QPointF OnCircle(QPointF centre, double radius, double angle) {
  return QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
}

// The flower: round petals around a ring, filled pale pink and outlined in red as one shape.
void DrawPetals(QPainter& painter, QPointF centre, double ringRadius, double petalRadius, int petals) {
  // Winding fill plus simplified merges the petal circles and the ring into one outline, so the
  // red pen traces only the outer edge; with ring 66 and petals 26, neighbouring petal centres are
  // 40.8 apart, less than 52, so the petals overlap.
  QPainterPath flower;
  flower.setFillRule(Qt::WindingFill);
  for (int k = 0; k < petals; ++k) {
    const double angle = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / petals;
    flower.addEllipse(OnCircle(centre, ringRadius, angle), petalRadius, petalRadius);
  }
  flower.addEllipse(centre, ringRadius, ringRadius);
  flower = flower.simplified();

  QRadialGradient pink(centre, ringRadius + petalRadius);
  pink.setColorAt(0.0, QColor(255, 255, 255));
  pink.setColorAt(0.55, QColor(255, 235, 240));
  pink.setColorAt(1.0, QColor(255, 200, 215));
  painter.setBrush(pink);
  painter.setPen(QPen(kPraiseRed, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(flower);
}

// The circle in the middle, drawn as a spiral the way a teacher's pen goes round.
void DrawSpiral(QPainter& painter, QPointF centre, double innerRadius, double outerRadius, double turns) {
  // 361 points widen the radius evenly from innerRadius to outerRadius over the given turns; with
  // 6, 52 and 3.2 it grows about 14.4 per turn, leaving roughly 7 pixels between strokes of the
  // 7-wide pen.
  QPainterPath spiral;
  const int steps = 360;
  const double start = -std::numbers::pi * 0.6;
  for (int s = 0; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    const double radius = innerRadius + (outerRadius - innerRadius) * t;
    const QPointF point = OnCircle(centre, radius, start + t * turns * 2 * std::numbers::pi);
    if (s == 0) {
      spiral.moveTo(point);
    } else {
      spiral.lineTo(point);
    }
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kPraiseRed, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(spiral);
}

// A green leaf pointing out from the flower at the given angle.
void DrawLeaf(QPainter& painter, QPointF base, double angle, double length) {
  // Save and restore keep the move and the rotation, given in degrees, from reaching later
  // drawing.
  painter.save();
  painter.translate(base);
  painter.rotate(angle);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.quadTo(length * 0.5, -length * 0.38, length, 0);
  leaf.quadTo(length * 0.5, length * 0.38, 0, 0);
  painter.setBrush(QColor(90, 190, 70));
  painter.setPen(QPen(QColor(40, 120, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(leaf);
  painter.drawLine(QPointF(length * 0.1, 0), QPointF(length * 0.8, 0));
  painter.restore();
}

// A four-pointed sparkle.
void DrawSparkle(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  // Each side is a quadratic curve pulled toward the centre, which pinches the edges into four
  // thin points.
  QPainterPath sparkle;
  sparkle.moveTo(centre + QPointF(0, -radius));
  sparkle.quadTo(centre, centre + QPointF(radius, 0));
  sparkle.quadTo(centre, centre + QPointF(0, radius));
  sparkle.quadTo(centre, centre + QPointF(-radius, 0));
  sparkle.quadTo(centre, centre + QPointF(0, -radius));
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(sparkle);
}

// The words of praise, red with a white edge so they read on any background.
void DrawPraiseText(QPainter& painter, const QRectF& box) {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(38);
  font.setBold(true);
  const QString words = QStringLiteral("よくできました");
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(words);
  // The baseline is placed so the middle of the glyphs, half of ascent minus descent above it,
  // falls on the box centre.
  const QPointF origin(box.center().x() - width / 2, box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
  QPainterPath text;
  text.addText(origin, font, words);
  painter.setBrush(Qt::NoBrush);
  // The 8-wide white stroke goes first and the red fill then covers its inner half, leaving a
  // white edge about 4 pixels wide.
  painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(text);
  painter.setPen(QPen(QColor(150, 10, 20), 1.2));
  painter.setBrush(kPraiseRed);
  painter.drawPath(text);
}

}  // namespace

void PaintRewardPicture(QImage& image) {
  QPainter painter(&image);
  PrepareSmoothPainter(painter);
  const double w = image.width();
  const QPointF centre(w / 2, 106);

  // Leaves come first so the petals cover their bases: each base is 80.6 from the centre, past the
  // 66 ring but inside the 92 petal reach, and a 62-long leaf turned 40 degrees ends near y 216,
  // above the text band starting at 222.
  DrawLeaf(painter, centre + QPointF(-40, 70), 140, 62);
  DrawLeaf(painter, centre + QPointF(40, 70), 40, 62);
  DrawPetals(painter, centre, 66, 26, 10);
  DrawSpiral(painter, centre, 6, 52, 3.2);

  DrawSparkle(painter, QPointF(30, 30), 14, QColor(255, 200, 0));
  DrawSparkle(painter, QPointF(w - 28, 40), 11, QColor(255, 140, 190));
  DrawSparkle(painter, QPointF(24, 160), 9, QColor(120, 190, 255));
  DrawSparkle(painter, QPointF(w - 22, 170), 13, QColor(255, 200, 0));

  DrawPraiseText(painter, QRectF(0, 222, w, 56));
}

}  // namespace drill
