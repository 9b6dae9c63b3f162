// Reading a picture the programs ship beside them, whatever its name now points at.
#pragma once

#include <QPixmap>
#include <QString>

namespace drill {

// The picture in the PNG file at `path`; an empty picture when the name is not a plain file
// of a picture's size, or its content is not a picture of a sane size. Never blocks on the
// name: a FIFO or a device is refused from its status, before anything is read from it.
QPixmap LoadPicture(const QString& path);

}  // namespace drill
