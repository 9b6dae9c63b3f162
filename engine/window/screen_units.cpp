/*
 * Builds the layouts' font, with its size given in pixels that are worked out from points.
 */
#include "screen_units.h"

#include "qt_text.h"

namespace drill {

QFont LayoutFont(double points, bool bold) {
  QFont font(QString::fromUtf16(kLayoutFontFamily));
  // 9.75 pt gives lround(13.0) = 13 pixels.
  font.setPixelSize(PointsToPixels(points));
  font.setBold(bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

}  // namespace drill
