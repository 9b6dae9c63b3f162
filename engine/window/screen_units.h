// Twips and points turned into pixels at a fixed 96 dots an inch, so every screen shows the same layout.
#pragma once

#include <QFont>
#include <QRect>
#include <cmath>

#include "form_layout.h"

namespace drill {

inline int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

inline QRect PixelRect(TwipPoint place, TwipSize size) {
  return {TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(size.width), TwipsToPixels(size.height)};
}

// A point is 1/72 inch: at 96 dots an inch, 4/3 of a pixel.
inline int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// The family every layout names; the programs map it to IPA P Gothic at start.
inline constexpr const char16_t* kLayoutFontFamily = u"ＭＳ Ｐゴシック";

QFont LayoutFont(double points, bool bold);

}  // namespace drill
