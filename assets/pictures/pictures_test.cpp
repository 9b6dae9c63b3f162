// Checks the pictures the build painted into the run folder: present, the right size, really drawn.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>

#include <ostream>

namespace {

struct ExpectedPicture {
  const char* fileName;
  int width;
  int height;
};

void PrintTo(const ExpectedPicture& picture, std::ostream* out) {
  *out << picture.fileName << " " << picture.width << "x" << picture.height;
}

const ExpectedPicture kPictures[] = {
    {"emblem1.png", 81, 73},  {"emblem2.png", 81, 73}, {"emblem3.png", 42, 41},
    {"reward.png", 289, 281}, {"drill.png", 64, 64},   {"launcher.png", 64, 64},
};

QImage Load(const char* fileName) {
  return QImage(QStringLiteral(PICTURES_DIR "/") + QString::fromLatin1(fileName))
      .convertToFormat(QImage::Format_ARGB32);
}

// Share of pixels that are at least half opaque.
double OpaqueShare(const QImage& image) {
  qsizetype opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) >= 128) {
        ++opaque;
      }
    }
  }
  return static_cast<double>(opaque) / (static_cast<double>(image.width()) * image.height());
}

int DistinctOpaqueColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 255) {
        colours.insert(pixel);
      }
    }
  }
  return static_cast<int>(colours.size());
}

// A background pixel is see-through or light, so the pictures sit well on a pale window.
bool TransparentOrLight(QRgb pixel) {
  return qAlpha(pixel) < 32 || QColor::fromRgb(pixel).lightness() > 200;
}

class PictureFile : public testing::TestWithParam<ExpectedPicture> {};

TEST_P(PictureFile, HasItsSizeAndIsReallyDrawn) {
  const ExpectedPicture expected = GetParam();
  const QImage image = Load(expected.fileName);
  ASSERT_FALSE(image.isNull()) << expected.fileName << " is missing or not a picture";
  EXPECT_EQ(image.width(), expected.width);
  EXPECT_EQ(image.height(), expected.height);

  const double opaque = OpaqueShare(image);
  EXPECT_GT(opaque, 0.2) << "too little drawn";
  EXPECT_GT(DistinctOpaqueColours(image), 12) << "too few colours to be a picture";

  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  for (const QRgb corner : {image.pixel(0, 0), image.pixel(right, 0), image.pixel(0, bottom),
                            image.pixel(right, bottom)}) {
    EXPECT_TRUE(TransparentOrLight(corner)) << expected.fileName << " has a dark corner";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureFile, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<ExpectedPicture>& info) {
                           return QString::fromLatin1(info.param.fileName).section('.', 0, 0).toStdString();
                         });

// The praise words are red text under the flower: the lower band must hold plenty of strong red.
TEST(RewardPicture, CarriesRedPraiseWordsUnderTheFlower) {
  const QImage image = Load("reward.png");
  ASSERT_FALSE(image.isNull());
  int red = 0;
  for (int y = 225; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 255 && qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 90) {
        ++red;
      }
    }
  }
  EXPECT_GT(red, 1500);
}

// Every file is its own picture: the launcher's icon differs from the drills', each emblem from the others.
TEST(PictureSet, NoTwoPicturesAreTheSame) {
  for (size_t i = 0; i < std::size(kPictures); ++i) {
    for (size_t j = i + 1; j < std::size(kPictures); ++j) {
      const QImage a = Load(kPictures[i].fileName);
      const QImage b = Load(kPictures[j].fileName);
      if (a.size() == b.size()) {
        EXPECT_NE(a, b) << kPictures[i].fileName << " equals " << kPictures[j].fileName;
      }
    }
  }
}

}  // namespace
