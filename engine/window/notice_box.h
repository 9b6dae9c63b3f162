// The teacher's notice: a warning with a single OK whose text, a long file path included,
// shows wrapped inside the box, and the box on the screen.
#pragma once

#include <QString>
#include <memory>

class QDialog;
class QWidget;

namespace drill {

// Builds the notice, not yet shown; `text` is plain text, its line ends kept. A text too tall
// for the screen is drawn with the middle of its longest line left out; the label's text,
// which assistive tools read, is always the whole of it.
std::unique_ptr<QDialog> MakeNotice(QWidget* parent, const QString& title, const QString& text);

}  // namespace drill
