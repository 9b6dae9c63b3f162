// Build tool: paints every picture of the system and saves it as PNG into the given folder.
#include "pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
  // The build has no display; text and shapes still need a platform for the fonts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);

  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    err << "usage: paint_pictures <output folder>\n";
    return 2;
  }
  if (!QFontDatabase::families().contains(QStringLiteral("IPAPGothic"))) {
    err << "paint_pictures: the font IPAPGothic is not installed (fonts-ipafont-gothic)\n";
    return 1;
  }
  const QDir folder(args.at(1));
  if (!folder.mkpath(QStringLiteral("."))) {
    err << "paint_pictures: cannot create " << folder.path() << "\n";
    return 1;
  }

  for (const drill::PictureSpec& picture : drill::AllPictures()) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    picture.paint(image);
    const QString path = folder.filePath(picture.fileName);
    if (!image.save(path, "PNG")) {
      err << "paint_pictures: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
