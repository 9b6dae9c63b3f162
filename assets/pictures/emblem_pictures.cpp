// The three school emblems: a smiling sun, a friendly owl and a small star badge.
#include "paint_kit.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace drill {

namespace {

// Two dark eyes with a white glint, for the round faces.
void DrawEye(QPainter& painter, QPointF centre, double rx, double ry) {
  // Turns the pen off and leaves it off with a white brush still set, so any outlined shape drawn
  // after a call must set its pen again. The glint is offset up and left by about a third of each
  // radius.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 35, 20));
  painter.drawEllipse(centre, rx, ry);
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre + QPointF(-rx * 0.3, -ry * 0.35), rx * 0.38, ry * 0.32);
}

}  // namespace

void PaintSunEmblem(QImage& image) {
  QPainter painter(&image);
  PrepareSmoothPainter(painter);
  const QPointF centre(image.width() / 2.0, image.height() / 2.0);
  // All sizes follow the height: on the 81 by 73 emblem the face radius is 21.9 and the long rays
  // reach 35 pixels from the centre, leaving 1.5 pixels to the top and bottom edges.
  const double face = image.height() * 0.30;
  const double rayTip = image.height() / 2.0 - 1.5;

  // Rays: twelve rounded triangles, alternately long and short.
  painter.setPen(QPen(QColor(235, 120, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(255, 170, 30));
  // Rays sit 30 degrees apart, turned 15 degrees so none points straight up; even k gives a long
  // ray, odd k one 6 pixels shorter, and half spreads each base about 13 degrees either side.
  for (int k = 0; k < 12; ++k) {
    const double angle = k * std::numbers::pi / 6 + std::numbers::pi / 12;
    const double tip = (k % 2 == 0) ? rayTip : rayTip - 6;
    const double half = std::numbers::pi / 14;
    const auto at = [&](double radius, double a) {
      return QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    };
    QPainterPath ray;
    // The base starts 2 pixels inside the face circle, so the face painted afterwards covers it
    // and no gap shows between ray and face.
    ray.moveTo(at(face - 2, angle - half));
    ray.lineTo(at(tip, angle));
    ray.lineTo(at(face - 2, angle + half));
    ray.closeSubpath();
    painter.drawPath(ray);
  }

  // The face.
  QRadialGradient glow(centre - QPointF(face * 0.35, face * 0.4), face * 1.4);
  glow.setColorAt(0.0, QColor(255, 250, 170));
  glow.setColorAt(0.6, QColor(255, 215, 40));
  glow.setColorAt(1.0, QColor(255, 165, 0));
  painter.setBrush(glow);
  painter.setPen(QPen(QColor(235, 120, 0), 1.5));
  painter.drawEllipse(centre, face, face);

  // Cheeks, eyes and a wide smile.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 120, 120, 150));
  painter.drawEllipse(centre + QPointF(-face * 0.58, face * 0.22), face * 0.2, face * 0.13);
  painter.drawEllipse(centre + QPointF(face * 0.58, face * 0.22), face * 0.2, face * 0.13);
  DrawEye(painter, centre + QPointF(-face * 0.34, -face * 0.2), face * 0.12, face * 0.17);
  DrawEye(painter, centre + QPointF(face * 0.34, -face * 0.2), face * 0.12, face * 0.17);
  // Two quadratic curves share their end points and enclose the open mouth: at the middle the
  // lower curve reaches 0.515 of the face radius below centre and the upper one 0.30, since a
  // quadratic curve goes only halfway to its control point.
  QPainterPath smile;
  smile.moveTo(centre + QPointF(-face * 0.42, face * 0.18));
  smile.quadTo(centre + QPointF(0, face * 0.85), centre + QPointF(face * 0.42, face * 0.18));
  smile.quadTo(centre + QPointF(0, face * 0.42), centre + QPointF(-face * 0.42, face * 0.18));
  painter.setBrush(QColor(200, 60, 40));
  painter.setPen(QPen(QColor(120, 40, 20), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(smile);
}

void PaintOwlEmblem(QImage& image) {
  QPainter painter(&image);
  PrepareSmoothPainter(painter);
  const double w = image.width();
  const double h = image.height();
  // The body sits left of and below the image middle to leave the upper right corner for the star;
  // body sizes scale with the height, so on 81 by 73 the centre is at (35.64, 40.15).
  const QPointF centre(w * 0.44, h * 0.55);
  const QPen outline(QColor(90, 50, 20), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  // Body with two pointed ear tufts.
  QPainterPath body;
  // The outline climbs from the left tuft's base to its tip half the height above centre, dips
  // between the tufts, comes down the right side and closes with two cubic curves meeting 0.40 of
  // the height below centre.
  body.moveTo(centre + QPointF(-h * 0.26, -h * 0.30));
  body.lineTo(centre + QPointF(-h * 0.30, -h * 0.50));
  body.quadTo(centre + QPointF(0, -h * 0.34), centre + QPointF(h * 0.30, -h * 0.50));
  body.lineTo(centre + QPointF(h * 0.26, -h * 0.30));
  body.cubicTo(centre + QPointF(h * 0.44, -h * 0.05), centre + QPointF(h * 0.40, h * 0.40),
               centre + QPointF(0, h * 0.40));
  body.cubicTo(centre + QPointF(-h * 0.40, h * 0.40), centre + QPointF(-h * 0.44, -h * 0.05),
               centre + QPointF(-h * 0.26, -h * 0.30));
  QLinearGradient brown(0, 0, 0, h);
  brown.setColorAt(0.0, QColor(190, 120, 60));
  brown.setColorAt(1.0, QColor(140, 80, 35));
  painter.setPen(outline);
  painter.setBrush(brown);
  painter.drawPath(body);

  // Pale belly.
  painter.setBrush(QColor(250, 225, 180));
  painter.drawEllipse(centre + QPointF(0, h * 0.17), h * 0.19, h * 0.2);

  // Wings.
  painter.setPen(outline);
  painter.setBrush(QColor(120, 70, 30));
  for (const double side : {-1.0, 1.0}) {
    QPainterPath wing;
    wing.moveTo(centre + QPointF(side * h * 0.30, -h * 0.02));
    wing.quadTo(centre + QPointF(side * h * 0.42, h * 0.18), centre + QPointF(side * h * 0.26, h * 0.34));
    wing.quadTo(centre + QPointF(side * h * 0.24, h * 0.12), centre + QPointF(side * h * 0.30, -h * 0.02));
    painter.drawPath(wing);
  }

  // Big round eyes.
  for (const double side : {-1.0, 1.0}) {
    const QPointF eye = centre + QPointF(side * h * 0.13, -h * 0.16);
    // Set on each pass because DrawEye leaves the pen off.
    painter.setPen(QPen(QColor(230, 150, 40), 1.6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(eye, h * 0.12, h * 0.12);
    DrawEye(painter, eye + QPointF(0, h * 0.01), h * 0.06, h * 0.065);
  }

  // Rosy cheeks.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 130, 130, 140));
  for (const double side : {-1.0, 1.0}) {
    painter.drawEllipse(centre + QPointF(side * h * 0.2, h * 0.0), h * 0.05, h * 0.03);
  }

  // Beak.
  QPainterPath beak;
  beak.moveTo(centre + QPointF(-h * 0.05, -h * 0.05));
  beak.lineTo(centre + QPointF(h * 0.05, -h * 0.05));
  beak.lineTo(centre + QPointF(0, h * 0.05));
  beak.closeSubpath();
  painter.setPen(QPen(QColor(190, 100, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(255, 170, 20));
  painter.drawPath(beak);

  // Feet.
  painter.setBrush(QColor(255, 170, 20));
  for (const double side : {-1.0, 1.0}) {
    painter.drawEllipse(centre + QPointF(side * h * 0.1, h * 0.41), h * 0.06, h * 0.035);
  }

  // A star in the upper corner: the owl is proud of the pupil.
  DrawGoldStar(painter, QPointF(w - 10, 13), 9, 1.0);
}

void PaintBadgeEmblem(QImage& image) {
  QPainter painter(&image);
  PrepareSmoothPainter(painter);
  const double w = image.width();
  const double h = image.height();

  // A shield: flat top, curving down to a point.
  QPainterPath shield;
  // Coordinates are in pixels with a 2-pixel margin at the sides, room for half of the 2.2-wide
  // outline; on 42 by 41 the sides run straight down to y 18.45 before curving to the point at
  // (21, 39.5).
  shield.moveTo(2, 3);
  shield.quadTo(w / 2, 0, w - 2, 3);
  shield.lineTo(w - 2, h * 0.45);
  shield.cubicTo(w - 2, h * 0.75, w * 0.7, h * 0.88, w / 2, h - 1.5);
  shield.cubicTo(w * 0.3, h * 0.88, 2, h * 0.75, 2, h * 0.45);
  shield.closeSubpath();
  QLinearGradient blue(0, 0, w, h);
  blue.setColorAt(0.0, QColor(90, 160, 255));
  blue.setColorAt(1.0, QColor(20, 70, 190));
  painter.setBrush(blue);
  painter.setPen(QPen(QColor(235, 170, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(shield);

  // A thin white inner rim makes it read as a badge.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
  const QPointF mid(w / 2, h / 2);
  // The transform scales about the middle, taking a point p to mid plus the scale times (p minus
  // mid), so the corner (2, 3) lands at (5.42, 5.8) and the rim stays centred inside the shield.
  painter.drawPath(QTransform().translate(mid.x(), mid.y()).scale(0.82, 0.84).translate(-mid.x(), -mid.y()).map(shield));

  // Drawn last, over the rim, with a radius of 0.3 of the width, 12.6 on the 42-wide badge.
  DrawGoldStar(painter, QPointF(w / 2, h * 0.52), w * 0.3, 1.0);
}

}  // namespace drill
