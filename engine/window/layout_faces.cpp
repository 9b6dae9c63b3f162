#include "layout_faces.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <optional>

#include "screen_units.h"

namespace drill {
namespace {

// The digit face is a few kilobytes; anything far larger is not the file the build made.
constexpr qint64 kMaxFaceBytes = 1 << 20;

// Reads a plain file of sane size without ever blocking: a FIFO or a device in the file's
// place gives nothing instead of a hang or an endless read.
std::optional<QByteArray> ReadSmallFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= kMaxFaceBytes) {
    QByteArray data(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
      const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
      if (n <= 0) break;
      got += n;
    }
    if (got == data.size()) bytes = std::move(data);
  }
  ::close(fd);
  return bytes;
}

}  // namespace

QString DigitFacePath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(DIGIT_FACE_NAME));
}

QStringList InstallLayoutFaces(const QString& digitFace) {
  QStringList faces;
  if (const auto bytes = ReadSmallFile(digitFace)) {
    const int id = QFontDatabase::addApplicationFontFromData(*bytes);
    if (id >= 0) {
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) faces << families.front();
    }
  }
  faces << QString::fromLatin1(kTextFaceFamily);
  const QString layoutFamily = QString::fromUtf16(kLayoutFontFamily);
  QFont::removeSubstitutions(layoutFamily);
  QFont::insertSubstitutions(layoutFamily, faces);
  return faces;
}

}  // namespace drill
