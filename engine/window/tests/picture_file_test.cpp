// Pictures are read only from plain files holding a picture of a sane size; anything else is an
// empty picture, at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "picture_file.h"

namespace drill::testing {
namespace {

const QString kShipped = QStringLiteral(PICTURES_DIR "/emblem1.png");

QByteArray Shipped() {
  QFile f(kShipped);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << kShipped.toStdString();
  return f.readAll();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

struct PictureCase {
  const char* name;
  friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
  std::function<void(const QString& path)> make;  // puts something under the picture's name
  bool shown;
};

class PictureFile : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureFile, OnlyAPlainFileOfASanePictureIsShown) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = QDir(folder.path()).filePath(QStringLiteral("emblem1.png"));
  GetParam().make(path);
  const QPixmap picture = LoadPicture(path);
  if (GetParam().shown) {
    EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(kShipped).convertToFormat(QImage::Format_ARGB32));
  } else {
    EXPECT_TRUE(picture.isNull());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, PictureFile,
    ::testing::Values(
        PictureCase{"the_shipped_picture", [](const QString& p) { Put(p, Shipped()); }, true},
        PictureCase{"missing", [](const QString&) {}, false},
        PictureCase{"a_folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, false},
        // Opened by name, a FIFO with no writer waits for one for ever.
        PictureCase{"a_fifo", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p), 0644), 0); }, false},
        PictureCase{"a_link_to_dev_zero",
                    [](const QString& p) { ASSERT_EQ(symlink("/dev/zero", QFile::encodeName(p)), 0); }, false},
        PictureCase{"empty", [](const QString& p) { Put(p, {}); }, false},
        PictureCase{"cut_short", [](const QString& p) { Put(p, Shipped().left(Shipped().size() / 2)); }, false},
        PictureCase{"not_a_picture", [](const QString& p) { Put(p, "just some text\n"); }, false},
        PictureCase{"larger_than_a_picture_file",
                    [](const QString& p) {
                      QByteArray big = Shipped();
                      big.append(QByteArray(5 << 20, '\0'));  // a picture followed by 5 MB of nothing
                      Put(p, big);
                    },
                    false},
        // A few kilobytes of PNG that decode to 64 MB.
        PictureCase{"a_huge_picture_in_a_small_file",
                    [](const QString& p) {
                      QImage huge(8000, 8000, QImage::Format_Grayscale8);
                      huge.fill(255);
                      ASSERT_TRUE(huge.save(p, "png"));
                      ASSERT_LT(QFile(p).size(), 1 << 20);
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drill::testing
