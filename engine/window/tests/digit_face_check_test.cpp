// The digit face is checked before it is trusted: the shipped face passes, each copy broken one way is
// refused by the check for that way, and a refused face is never registered, leaving IPAPGothic alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtEndian>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "digit_face_check.h"
#include "layout_faces.h"
#include "screen_units.h"

namespace drill::testing {
namespace {

const QString kDigitFace = QStringLiteral(DIGIT_FACE_FILE);
const QString kBrokenFaces = QStringLiteral(BROKEN_FACES_DIR);

QByteArray Bytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

QString Variant(const std::string& name) { return kBrokenFaces + u'/' + QString::fromStdString(name); }

std::vector<std::string> Lower(const QStringList& names) {
  std::vector<std::string> lower;
  for (const QString& name : names) lower.push_back(name.toLower().toStdString());
  return lower;
}

// The faces the digits are drawn with in the layouts' font.
std::set<std::string> DigitFaces() {
  QTextLayout layout(QStringLiteral("0123456789"), LayoutFont(72, false));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::set<std::string> faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces.insert(run.rawFont().familyName().toLower().toStdString());
  return faces;
}

// The digits that leave ink when drawn alone in the layouts' font at 72 pt.
int InkedDigits() {
  int inked = 0;
  for (QChar digit : QStringLiteral("0123456789")) {
    QImage image(128, 160, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(LayoutFont(72, false));
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(digit));
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += image.pixelColor(x, y).value() < 128;
    inked += dark >= 100;  // a stroke of a 96-pixel digit is some 10 pixels wide
  }
  return inked;
}

struct FaceCase {
  const char* file;  // made by assets/fonts/make_broken_faces.py
  DigitFaceFault fault;
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.file; }

// Each copy differs from the shipped face in one thing; the check that refuses it names that thing.
const FaceCase kFaces[] = {
    {"round_trip.ttf", DigitFaceFault::kUsable},  // rewritten by fontTools, nothing changed
    {"truncated.ttf", DigitFaceFault::kNoInk},    // the first 1500 bytes: cut amid the outlines (glyf)
    {"not_a_font.ttf", DigitFaceFault::kNotAFont},
    {"empty.ttf", DigitFaceFault::kNotAFont},
    {"units_per_em_16.ttf", DigitFaceFault::kUnitsPerEm},
    {"missing_digits.ttf", DigitFaceFault::kDigitMissing},
    {"notdef_digits.ttf", DigitFaceFault::kDigitMissing},
    {"one_glyph_digits.ttf", DigitFaceFault::kDigitMissing},
    {"zero_advances.ttf", DigitFaceFault::kAdvance},
    {"full_em_digits.ttf", DigitFaceFault::kAdvance},
    {"empty_glyphs.ttf", DigitFaceFault::kNoInk},
    {"dot_glyphs.ttf", DigitFaceFault::kNoInk},
    {"ink_above_the_line.ttf", DigitFaceFault::kNoInk},
    {"tall_ascent.ttf", DigitFaceFault::kLineMetrics},
    {"deep_descent.ttf", DigitFaceFault::kLineMetrics},
};

TEST(DigitFaceCheck, TheShippedFaceIsUsable) {
  const QByteArray face = Bytes(kDigitFace);
  ASSERT_FALSE(face.isEmpty());
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(CheckDigitFace(face), DigitFaceFault::kUsable);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  std::printf("the check of the shipped face (%lld bytes) took %.2f ms\n", static_cast<long long>(face.size()), took.count());
}

TEST(DigitFaceCheck, TheTableCoversEveryVariantMade) {
  QFile list(kBrokenFaces + QStringLiteral("/variants.txt"));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
  std::set<std::string> made;
  while (!list.atEnd()) made.insert(list.readLine().trimmed().toStdString());
  std::set<std::string> listed;
  for (const FaceCase& c : kFaces) listed.insert(c.file);
  EXPECT_EQ(listed, made);
}

class DigitFaceVariant : public ::testing::TestWithParam<FaceCase> {
 protected:
  void SetUp() override { QFontDatabase::removeAllApplicationFonts(); }  // forget the face loaded at start
  void TearDown() override { InstallLayoutFaces(kDigitFace); }
};

TEST_P(DigitFaceVariant, TheCheckFindsWhatItBreaks) {
  EXPECT_EQ(CheckDigitFace(Bytes(Variant(GetParam().file))), GetParam().fault);
}

TEST_P(DigitFaceVariant, IsRegisteredOnlyWhenUsableAndOtherwiseIPAPGothicDrawsAlone) {
  const bool usable = GetParam().fault == DigitFaceFault::kUsable;
  const std::vector<std::string> faces = Lower(InstallLayoutFaces(Variant(GetParam().file)));
  const std::string text = QString::fromLatin1(kTextFaceFamily).toLower().toStdString();
  if (usable) {
    EXPECT_EQ(faces, (std::vector<std::string>{"miltoa digits", text}));
    EXPECT_EQ(DigitFaces(), std::set<std::string>{"miltoa digits"});
    EXPECT_DOUBLE_EQ(QFontMetricsF(LayoutFont(72, false)).horizontalAdvance(QStringLiteral("99")), 96.0);
  } else {
    EXPECT_GT(QFontMetricsF(LayoutFont(72, false)).horizontalAdvance(QStringLiteral("99")), 96.0);  // IPAPGothic's own
    EXPECT_EQ(faces, std::vector<std::string>{text});
    EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Miltoa Digits"), Qt::CaseInsensitive));
    EXPECT_EQ(DigitFaces(), std::set<std::string>{text});
  }
  EXPECT_EQ(Lower(QFont::substitutes(QString::fromUtf16(kLayoutFontFamily))), faces);
  EXPECT_EQ(InkedDigits(), 10);
}

INSTANTIATE_TEST_SUITE_P(Faces, DigitFaceVariant, ::testing::ValuesIn(kFaces), [](const auto& info) {
  std::string name = info.param.file;
  name.resize(name.find('.'));
  return name;
});

// Where a table of the face ends, from its table directory (big-endian, 16 bytes a table after 12).
qsizetype TableEnd(const QByteArray& face, const char* tag) {
  const auto* data = reinterpret_cast<const uchar*>(face.constData());
  const int tables = qFromBigEndian<quint16>(data + 4);
  for (int k = 0; k < tables; ++k) {
    const uchar* entry = data + 12 + 16 * k;
    if (QByteArray(reinterpret_cast<const char*>(entry), 4) == tag)
      return qFromBigEndian<quint32>(entry + 8) + qFromBigEndian<quint32>(entry + 12);
  }
  return -1;
}

// FreeType's complaints about glyphs it cannot load, counted instead of printed while garbage is checked.
class QuietGlyphErrors {
 public:
  QuietGlyphErrors() { previous_ = qInstallMessageHandler(&QuietGlyphErrors::Handle); }
  ~QuietGlyphErrors() { qInstallMessageHandler(previous_); }
  static int count() { return count_; }

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("load glyph failed"))) {
      ++count_;
    } else if (previous_) {
      previous_(type, context, message);
    }
  }
  static inline QtMessageHandler previous_ = nullptr;
  static inline int count_ = 0;
};

// Installs `face` as the digit face and expects the layouts' font to draw ten half-em digits with ink.
void ExpectHalfEmDigitsDrawn(const QByteArray& face) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("face.ttf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(face) == face.size());
  file.close();
  QFontDatabase::removeAllApplicationFonts();
  ASSERT_EQ(InstallLayoutFaces(path).size(), 2);
  const QFontMetricsF fm(LayoutFont(72, false));
  for (QChar digit : QStringLiteral("0123456789")) {
    EXPECT_DOUBLE_EQ(fm.horizontalAdvance(digit), 48.0) << digit.toLatin1();
  }
  EXPECT_EQ(InkedDigits(), 10);
}

// Garbage of every kind FreeType might meet, made from the shipped face: cut at every length and
// with every fourth byte inverted. The check ends on each, takes no cut copy whose outlines were
// cut, and whatever it takes (sampled) still draws its ten digits half an em wide with ink.
TEST(DigitFaceCheck, EveryCutOrCorruptedCopyEndsTheCheckAndNoneThatIsTakenHidesADigit) {
  const QByteArray face = Bytes(kDigitFace);
  const qsizetype outlinesEnd = TableEnd(face, "glyf");
  ASSERT_GT(outlinesEnd, 0);
  const QuietGlyphErrors quiet;
  std::vector<QByteArray> taken;
  int cuts = 0, cutsTaken = 0, flips = 0, flipsTaken = 0;
  const auto started = std::chrono::steady_clock::now();
  for (qsizetype length = 0; length < face.size(); ++length, ++cuts) {
    const QByteArray cut = face.left(length);
    if (CheckDigitFace(cut) != DigitFaceFault::kUsable) continue;
    EXPECT_GE(length, outlinesEnd) << "taken cut to " << length << " bytes";
    if (cutsTaken++ % 100 == 0) taken.push_back(cut);
  }
  for (qsizetype at = 0; at < face.size(); at += 4, ++flips) {
    QByteArray flipped = face;
    flipped[at] = static_cast<char>(flipped[at] ^ 0xFF);
    if (CheckDigitFace(flipped) != DigitFaceFault::kUsable) continue;
    if (flipsTaken++ % 25 == 0) taken.push_back(flipped);
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  std::printf("%d cut and %d corrupted copies checked in %.0f ms (%d glyphs FreeType could not load); taken: %d cut "
              "past the outlines (at %lld bytes), %d corrupted; %zu of them drawn\n", cuts, flips, took.count(),
              QuietGlyphErrors::count(), cutsTaken, static_cast<long long>(outlinesEnd), flipsTaken, taken.size());
  for (const QByteArray& copy : taken) {
    SCOPED_TRACE(copy.size());
    ExpectHalfEmDigitsDrawn(copy);
  }
  QFontDatabase::removeAllApplicationFonts();
  InstallLayoutFaces(kDigitFace);
}

}  // namespace
}  // namespace drill::testing
