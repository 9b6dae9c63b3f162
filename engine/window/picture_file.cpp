#include "picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "plain_file.h"

namespace drill {
namespace {

// The emblems, the praise picture and the icons are a few kilobytes; anything far larger is
// not a file the build made.
constexpr std::size_t kMaxPictureBytes = 4u << 20;
// A small file can still claim a huge picture: decoding stops before it costs this much.
constexpr int kMaxDecodedMiB = 32;

}  // namespace

QPixmap LoadPicture(const QString& path) {
  const auto bytes = ReadPlainFile(QFile::encodeName(path).toStdString(), kMaxPictureBytes);
  if (!bytes) return {};
  QByteArray data = QByteArray::fromStdString(*bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  reader.setAllocationLimit(kMaxDecodedMiB);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace drill
