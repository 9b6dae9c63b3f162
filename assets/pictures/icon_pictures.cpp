// The window icons: a little chalkboard sum for the drills, a school house for the launcher.
#include "paint_kit.h"
#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPen>

namespace drill {

namespace {

// A yellow pencil lying from the lower left to the upper right, tip down to the left.
void DrawPencil(QPainter& painter, QPointF tip, double length, double angle) {
  painter.save();
  painter.translate(tip);
  painter.rotate(angle);
  const double thick = length * 0.22;
  const QPen edge(QColor(120, 70, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(edge);
  // Wooden point with its dark lead.
  QPainterPath wood;
  wood.moveTo(0, 0);
  wood.lineTo(thick * 1.2, -thick / 2);
  wood.lineTo(thick * 1.2, thick / 2);
  wood.closeSubpath();
  painter.setBrush(QColor(250, 215, 160));
  painter.drawPath(wood);
  QPainterPath lead;
  lead.moveTo(0, 0);
  lead.lineTo(thick * 0.4, -thick / 6);
  lead.lineTo(thick * 0.4, thick / 6);
  lead.closeSubpath();
  painter.setBrush(QColor(50, 50, 50));
  painter.drawPath(lead);
  // Painted body, metal band and pink eraser.
  painter.setBrush(QColor(255, 200, 0));
  painter.drawRect(QRectF(thick * 1.2, -thick / 2, length * 0.62, thick));
  painter.setBrush(QColor(190, 190, 200));
  painter.drawRect(QRectF(thick * 1.2 + length * 0.62, -thick / 2, length * 0.08, thick));
  painter.setBrush(QColor(255, 130, 150));
  painter.drawRoundedRect(QRectF(thick * 1.2 + length * 0.70, -thick / 2, length * 0.1, thick), 2, 2);
  painter.restore();
}

}  // namespace

void PaintDrillIcon(QImage& image) {
  QPainter painter(&image);
  PrepareSmoothPainter(painter);
  const double w = image.width();

  // Wooden frame and green board.
  painter.setPen(QPen(QColor(110, 60, 20), 1.5));
  painter.setBrush(QColor(200, 130, 60));
  painter.drawRoundedRect(QRectF(2, 6, w - 4, 46), 6, 6);
  QLinearGradient board(0, 10, 0, 48);
  board.setColorAt(0.0, QColor(40, 140, 80));
  board.setColorAt(1.0, QColor(20, 100, 55));
  painter.setPen(Qt::NoPen);
  painter.setBrush(board);
  painter.drawRoundedRect(QRectF(7, 11, w - 14, 36), 3, 3);

  // A sum in chalk.
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(25);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(7, 10, w - 14, 36), Qt::AlignCenter, QStringLiteral("1+2"));

  DrawPencil(painter, QPointF(12, 61), 44, -12);
  DrawGoldStar(painter, QPointF(w - 9, 9), 8, 1.0);
}

void PaintLauncherIcon(QImage& image) {
  QPainter painter(&image);
  PrepareSmoothPainter(painter);
  const double w = image.width();
  const QPen edge(QColor(90, 50, 30), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

  // Lawn.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(110, 200, 90));
  painter.drawRoundedRect(QRectF(1, 54, w - 2, 9), 4, 4);

  // Walls.
  painter.setPen(edge);
  painter.setBrush(QColor(255, 240, 200));
  painter.drawRect(QRectF(6, 30, w - 12, 26));

  // Red roof over the front, with a round clock under its peak.
  QPainterPath roof;
  roof.moveTo(2, 32);
  roof.lineTo(w / 2, 10);
  roof.lineTo(w - 2, 32);
  roof.closeSubpath();
  painter.setBrush(QColor(225, 55, 50));
  painter.drawPath(roof);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(w / 2, 24), 5.5, 5.5);
  painter.setPen(QPen(QColor(40, 40, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(w / 2, 24), QPointF(w / 2, 20.5));
  painter.drawLine(QPointF(w / 2, 24), QPointF(w / 2 + 2.8, 24));

  // Windows and the door.
  painter.setPen(edge);
  painter.setBrush(QColor(140, 200, 255));
  for (const double x : {11.0, 20.0, w - 29.0, w - 20.0}) {
    painter.drawRect(QRectF(x, 36, 7, 7));
  }
  painter.setBrush(QColor(160, 90, 40));
  painter.drawRoundedRect(QRectF(w / 2 - 6, 40, 12, 16), 3, 3);

  // A yellow flag on the roof.
  painter.setPen(QPen(QColor(90, 90, 90), 1.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(w / 2, 11), QPointF(w / 2, 1.5));
  QPainterPath flag;
  flag.moveTo(w / 2 + 0.8, 1.5);
  flag.lineTo(w / 2 + 13, 5);
  flag.lineTo(w / 2 + 0.8, 8.5);
  flag.closeSubpath();
  painter.setPen(QPen(QColor(200, 130, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(255, 210, 30));
  painter.drawPath(flag);
}

}  // namespace drill
