// A plain-text label that wraps at word boundaries and, where a word is wider than the
// label (a long file path has no blanks), anywhere inside it; its line ends are kept.
#pragma once

#include <QLabel>

class QPainter;

namespace drill {

class WrapAnywhereLabel final : public QLabel {
  Q_OBJECT
 public:
  WrapAnywhereLabel(const QString& text, QWidget* parent);

  // The width the text takes on one line, its widest line when it holds line ends.
  int NaturalWidth() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Lays the text out in lines of `width` pixels and returns its height; draws it at the
  // contents' top left when a painter is given.
  int LayOut(int width, QPainter* painter) const;
};

}  // namespace drill
