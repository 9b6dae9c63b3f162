// The window's drawn frame and line: painted in the window-text colour, they take no clicks and no focus.
#pragma once

#include <QWidget>

namespace drill {

// A rectangle's one-pixel outline along the inside of its bounds; transparent within.
class RectangleShape final : public QWidget {
 public:
  explicit RectangleShape(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A one-pixel level or upright line filling its bounds.
class LineShape final : public QWidget {
 public:
  explicit LineShape(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace drill
