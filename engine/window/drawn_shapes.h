// Figures drawn on a window's face, a rectangle's outline and a line: they take no clicks and no focus.
#pragma once

#include <QWidget>

namespace drill {

// A rectangle's one-pixel outline along the inside of its bounds, in the text colour; transparent within.
class RectangleShape final : public QWidget {
 public:
  explicit RectangleShape(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A one-pixel level or upright line filling its bounds, in the text colour.
class LineShape final : public QWidget {
 public:
  explicit LineShape(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace drill
