// Small drawing helpers the picture painters share.
#include "paint_kit.h"

#include <QPen>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace drill {

// Has to come before any drawing, since the hints only affect what is drawn after them.
void PrepareSmoothPainter(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Ten points alternate between the outer radius and innerRatio times it, 36 degrees apart,
// starting straight up because y grows downward; with radius 10 and the default ratio the inner
// points lie 4.5 from the centre.
QPainterPath StarPath(QPointF centre, double outerRadius, double innerRatio) {
  QPainterPath path;
  for (int k = 0; k < 10; ++k) {
    const double radius = (k % 2 == 0) ? outerRadius : outerRadius * innerRatio;
    const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (k == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  return path;
}

void DrawGoldStar(QPainter& painter, QPointF centre, double outerRadius, double outlineWidth) {
  // Leaves its gold brush and outline pen set on the painter; the highlight sits up and left of
  // the centre.
  QRadialGradient gold(centre - QPointF(outerRadius * 0.2, outerRadius * 0.3), outerRadius * 1.2);
  gold.setColorAt(0.0, QColor(255, 250, 190));
  gold.setColorAt(0.5, QColor(255, 214, 40));
  gold.setColorAt(1.0, QColor(240, 160, 0));
  painter.setBrush(gold);
  painter.setPen(QPen(QColor(190, 110, 0), outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(StarPath(centre, outerRadius));
}

}  // namespace drill
