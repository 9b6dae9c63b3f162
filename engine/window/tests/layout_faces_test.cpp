// The layouts' font as the programs set it up: half-em digits from the digit face, everything
// else from IPAPGothic; and IPAPGothic alone when the digit face cannot be had.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <set>

#include "layout_faces.h"
#include "screen_units.h"

namespace drill::testing {
namespace {

const QString kDigitFace = QStringLiteral(DIGIT_FACE_FILE);

QFont TextFace(int pixels) {
  QFont font(QString::fromLatin1(kTextFaceFamily));
  font.setPixelSize(pixels);
  return font;
}

// The faces the characters of `text` are drawn with, by character class.
std::set<QString> FacesOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  std::set<QString> faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces.insert(run.rawFont().familyName().toLower());
  return faces;
}

// The texts of the windows that are not digits: kana, kanji, signs and the decimal point.
const QString kNotDigits = QString::fromUtf16(u"【かずのぶんかい】ミルトア学園［もんだい ］×÷+=＝・.□◎終");

TEST(LayoutFaces, DigitsAdvanceHalfAnEmAndEverythingElseIsIPAPGothicsOwn) {
  for (double points : {9.75, 14.25, 24.0, 27.75, 36.0, 48.0, 72.0}) {
    SCOPED_TRACE(points);
    const QFont layout = LayoutFont(points, false);
    const int pixels = PointsToPixels(points);
    const QFontMetricsF fm(layout);
    const QFontMetricsF text(TextFace(pixels));
    for (QChar digit : QStringLiteral("0123456789")) EXPECT_DOUBLE_EQ(fm.horizontalAdvance(digit), pixels / 2.0) << digit.toLatin1();
    EXPECT_DOUBLE_EQ(fm.horizontalAdvance(kNotDigits), text.horizontalAdvance(kNotDigits));
    // One line box for digits and kana alike: the heights of IPAPGothic.
    EXPECT_DOUBLE_EQ(fm.ascent(), text.ascent());
    EXPECT_DOUBLE_EQ(fm.descent(), text.descent());
    EXPECT_DOUBLE_EQ(fm.height(), text.height());
  }
}

std::vector<std::string> Lower(const QStringList& names) {
  std::vector<std::string> lower;
  for (const QString& name : names) lower.push_back(name.toLower().toStdString());
  return lower;
}

TEST(LayoutFaces, EachCharacterIsTakenFromTheFirstFaceThatHasIt) {
  // Qt keeps the names of substitutes in lower case.
  const QStringList faces = QFont::substitutes(QString::fromUtf16(kLayoutFontFamily));
  ASSERT_EQ(Lower(faces), (std::vector<std::string>{"miltoa digits", "ipapgothic"}));
  const QFont layout = LayoutFont(72, false);
  EXPECT_EQ(FacesOf(QStringLiteral("1078"), layout), std::set<QString>{faces.front().toLower()});
  EXPECT_EQ(FacesOf(kNotDigits, layout), std::set<QString>{QString::fromLatin1(kTextFaceFamily).toLower()});
  EXPECT_EQ(FacesOf(QString::fromUtf16(u"99=98+□"), layout).size(), 2u);
}

// A digit face that cannot be had, for whatever reason, leaves IPAPGothic drawing everything.
class MissingDigitFace : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Forget the digit face loaded at start, and every font resolved with it.
    QFontDatabase::removeAllApplicationFonts();
  }
  void TearDown() override { InstallLayoutFaces(kDigitFace); }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
};

TEST_P(MissingDigitFace, LeavesIPAPGothicAlone) {
  const std::string kind = GetParam();
  QString path = Path("face.ttf");
  if (kind == "folder") {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("face.ttf")));
  } else if (kind == "fifo") {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);  // opening it for reading would block
  } else if (kind == "empty" || kind == "not a font" || kind == "huge") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (kind == "not a font") file.write("0123456789 is no font\n");
    if (kind == "huge") ASSERT_TRUE(file.resize(qint64{64} << 20));  // sparse: no disk is used
  } else if (kind == "device") {
    path = QStringLiteral("/dev/zero");
  }  // "missing": nothing there

  EXPECT_EQ(Lower(InstallLayoutFaces(path)), std::vector<std::string>{"ipapgothic"});
  EXPECT_EQ(Lower(QFont::substitutes(QString::fromUtf16(kLayoutFontFamily))), std::vector<std::string>{"ipapgothic"});
  const QFontMetricsF fm(LayoutFont(72, false));
  const QFontMetricsF text(TextFace(96));
  EXPECT_DOUBLE_EQ(fm.horizontalAdvance(QStringLiteral("99")), text.horizontalAdvance(QStringLiteral("99")));
  EXPECT_GT(fm.horizontalAdvance(QStringLiteral("99")), 96.0);  // IPAPGothic's own, wider digits
  EXPECT_EQ(FacesOf(QStringLiteral("99"), LayoutFont(72, false)), std::set<QString>{QString::fromLatin1(kTextFaceFamily).toLower()});
}

INSTANTIATE_TEST_SUITE_P(Faces, MissingDigitFace,
                         ::testing::Values("missing", "folder", "fifo", "empty", "not a font", "huge", "device"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST(LayoutFaces, TheRealFaceLoadsAgainAfterItWasDropped) {
  QFontDatabase::removeAllApplicationFonts();
  EXPECT_EQ(Lower(InstallLayoutFaces(kDigitFace)), (std::vector<std::string>{"miltoa digits", "ipapgothic"}));
  EXPECT_DOUBLE_EQ(QFontMetricsF(LayoutFont(72, false)).horizontalAdvance(QStringLiteral("99")), 96.0);
}

}  // namespace
}  // namespace drill::testing
