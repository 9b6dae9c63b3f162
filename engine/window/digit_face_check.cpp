// CheckDigitFace: the digit face drawn at the layouts' sizes and compared with IPAPGothic there.
#include "digit_face_check.h"

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <cmath>
#include <optional>
#include <set>

#include "layout_faces.h"

namespace drill {
namespace {

// The layouts' font runs from 9 pt (12 pixels) to 72 pt (96 pixels); the line box is compared at
// every whole pixel size between, since two faces' rounding to whole pixels may part at one size only.
constexpr int kSmallestPixels = 12;
constexpr int kLargestPixels = 96;

// OpenType allows 16 to 16384 units an em. A grid under 256 units is no real face's: it steps a
// digit's outline by more than a third of a pixel at 96 pixels, and a face whose unitsPerEm was
// changed alone draws its outlines and line box many times too large or too small.
constexpr double kMinUnitsPerEm = 256;
constexpr double kMaxUnitsPerEm = 16384;

// The boxes of the layouts leave half an em for each digit and a few hundredths of an em to spare
// (two digits of 72 pt in a 105-pixel box); 1/128 em is under a pixel at 96 pixels, so a digit this
// close to half an em lines up in the boxes as one at exactly half does.
constexpr double kAdvanceSlackEm = 1.0 / 128;

// A digit is drawn about as tall as a capital (IPAGothic's some 0.7 em) and at least a stroke wide
// (its 1, the narrowest, a fifth of an em): ink under a quarter em high or a sixteenth wide is a speck.
constexpr double kMinInkHeightEm = 1.0 / 4;
constexpr double kMinInkWidthEm = 1.0 / 16;
// Round digits may overhang their box a little; ink further out than this is not where the digit is.
constexpr double kInkOverhangEm = 1.0 / 16;

// Qt scales each face's ascent and descent from its own design units to 1/64 pixels, and widgets
// lay lines out in whole pixels: two faces within a pixel of each other round to the same line box
// or to one a pixel apart, which no pupil can tell; more would shift the digits against the kana
// or clip them in their boxes.
constexpr double kLineSlackPixels = 1.0;

const QString kDigits = QStringLiteral("0123456789");

bool NearlyEqual(double a, double b, double slack) { return std::abs(a - b) <= slack; }

// The glyphs of the ten digits, or nothing when one lacks a glyph of its own.
std::optional<QList<quint32>> DigitGlyphs(const QRawFont& face) {
  const QList<quint32> glyphs = face.glyphIndexesForString(kDigits);
  if (glyphs.size() != kDigits.size()) return std::nullopt;
  const std::set<quint32> distinct(glyphs.begin(), glyphs.end());
  if (distinct.size() != static_cast<std::size_t>(glyphs.size()) || distinct.count(0)) return std::nullopt;  // 0 is .notdef
  return glyphs;
}

bool AdvanceHalfAnEm(const QRawFont& face, const QList<quint32>& glyphs) {
  const double em = face.pixelSize();
  // As designed: hinting may round an advance to the pixel at one size, which the boxes allow for.
  const QList<QPointF> advances =
      face.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
  if (advances.size() != glyphs.size()) return false;
  for (const QPointF& advance : advances)
    if (!NearlyEqual(advance.x(), em / 2, em * kAdvanceSlackEm) || advance.y() != 0) return false;
  return true;
}

bool InkInItsBox(const QRawFont& face, quint32 glyph) {
  const double em = face.pixelSize();
  const QRectF ink = face.pathForGlyph(glyph).boundingRect();  // y grows downwards from the baseline
  const QRectF box = QRectF(0, -face.ascent(), em / 2, face.ascent() + face.descent())
                         .adjusted(-em * kInkOverhangEm, -em * kInkOverhangEm, em * kInkOverhangEm, em * kInkOverhangEm);
  return ink.height() >= em * kMinInkHeightEm && ink.width() >= em * kMinInkWidthEm && box.contains(ink);
}

// The digit face and IPAPGothic, each as the layouts draw it, compared at every size the layouts use.
bool SameLineBox(QRawFont face) {
  QFont text(QString::fromLatin1(kTextFaceFamily));
  text.setPixelSize(kSmallestPixels);
  QRawFont textFace = QRawFont::fromFont(text);
  for (int pixels = kSmallestPixels; pixels <= kLargestPixels; ++pixels) {
    face.setPixelSize(pixels);
    textFace.setPixelSize(pixels);
    if (!face.isValid() || !textFace.isValid()) return false;
    if (!NearlyEqual(face.ascent(), textFace.ascent(), kLineSlackPixels) ||
        !NearlyEqual(face.descent(), textFace.descent(), kLineSlackPixels))
      return false;
  }
  return true;
}

}  // namespace

DigitFaceFault CheckDigitFace(const QByteArray& bytes) {
  if (bytes.isEmpty()) return DigitFaceFault::kNotAFont;
  // Outlines come as designed (Qt loads them unscaled), so the glyphs are looked at one size.
  const QRawFont face(bytes, kLargestPixels);
  if (!face.isValid()) return DigitFaceFault::kNotAFont;
  const double units = face.unitsPerEm();
  if (!(units >= kMinUnitsPerEm && units <= kMaxUnitsPerEm)) return DigitFaceFault::kUnitsPerEm;
  const auto glyphs = DigitGlyphs(face);
  if (!glyphs) return DigitFaceFault::kDigitMissing;
  if (!AdvanceHalfAnEm(face, *glyphs)) return DigitFaceFault::kAdvance;
  for (quint32 glyph : *glyphs)
    if (!InkInItsBox(face, glyph)) return DigitFaceFault::kNoInk;
  if (!SameLineBox(face)) return DigitFaceFault::kLineMetrics;
  return DigitFaceFault::kUsable;
}

const char* DigitFaceFaultName(DigitFaceFault fault) {
  switch (fault) {
    case DigitFaceFault::kUsable: return "usable";
    case DigitFaceFault::kNotAFont: return "not a font";
    case DigitFaceFault::kUnitsPerEm: return "units per em";
    case DigitFaceFault::kDigitMissing: return "digit missing";
    case DigitFaceFault::kAdvance: return "advance";
    case DigitFaceFault::kNoInk: return "no ink";
    case DigitFaceFault::kLineMetrics: return "line metrics";
  }
  return "unknown";
}

}  // namespace drill
