// Small drawing helpers the picture painters share.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace drill {

// A painter on the image with smooth edges, ready for vector drawing.
void PrepareSmoothPainter(QPainter& painter);

// A five-pointed star with its centre, outer radius and inner/outer radius ratio.
QPainterPath StarPath(QPointF centre, double outerRadius, double innerRatio = 0.45);

// A star filled in gold with a darker outline.
void DrawGoldStar(QPainter& painter, QPointF centre, double outerRadius, double outlineWidth);

}  // namespace drill
