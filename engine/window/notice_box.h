// The teacher's notice: a warning with a single OK whose text, a long file path included,
// shows whole, wrapped inside the box.
#pragma once

#include <QString>
#include <memory>

class QDialog;
class QWidget;

namespace drill {

// Builds the notice, not yet shown; `text` is plain text, its line ends kept.
std::unique_ptr<QDialog> MakeNotice(QWidget* parent, const QString& title, const QString& text);

}  // namespace drill
