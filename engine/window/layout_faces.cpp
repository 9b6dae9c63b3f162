#include "layout_faces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include "digit_face_check.h"
#include "plain_file.h"
#include "screen_units.h"

namespace drill {
namespace {

// The digit face is a few kilobytes; anything far larger is not the file the build made.
constexpr std::size_t kMaxFaceBytes = 1 << 20;

}  // namespace

QString DigitFacePath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(DIGIT_FACE_NAME));
}

QStringList InstallLayoutFaces(const QString& digitFace) {
  QStringList faces;
  if (const auto bytes = ReadPlainFile(QFile::encodeName(digitFace).toStdString(), kMaxFaceBytes)) {
    // Qt takes any face FreeType opens; one that does not draw the ten digits as IPAPGothic's
    // line needs them would hide them, so it is never registered.
    const QByteArray face = QByteArray::fromStdString(*bytes);
    const int id = CheckDigitFace(face) == DigitFaceFault::kUsable ? QFontDatabase::addApplicationFontFromData(face) : -1;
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
