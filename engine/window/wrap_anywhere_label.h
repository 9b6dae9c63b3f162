// A plain-text label that wraps at word boundaries and, where a word is wider than the
// label (a long file path has no blanks), anywhere inside it; its line ends are kept. A text
// too long for the room it has is drawn with the middle of its longest line left out, while
// the label's text, which assistive tools read, stays whole.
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
  // Shortens what is drawn so that it takes no more than `maxHeight` at `width`: the longest
  // line loses as much of its middle as it must, marked by "…".
  void FitHeight(int width, int maxHeight);
  // What is drawn: the text, or its shortened form.
  const QString& Drawn() const { return drawn_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Lays `text` out in lines of `width` pixels and returns its height; draws it at the
  // contents' top left when a painter is given.
  int LayOut(const QString& text, int width, QPainter* painter) const;
  int HeightOf(const QString& text, int width) const;

  QString drawn_;
};

}  // namespace drill
