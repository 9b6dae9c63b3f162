#include "wrap_anywhere_label.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace drill {

WrapAnywhereLabel::WrapAnywhereLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int WrapAnywhereLabel::NaturalWidth() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  for (const QString& paragraph : text().split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(paragraph));
  const QMargins m = contentsMargins();
  return widest + m.left() + m.right() + 2 * margin();
}

int WrapAnywhereLabel::LayOut(int width, QPainter* painter) const {
  QTextOption option(Qt::AlignLeading);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(layoutDirection());
  qreal y = 0;
  for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(std::max(width, 1));
      line.setPosition(QPointF(0, y));
      y += line.height();
    }
    layout.endLayout();
    if (painter) layout.draw(painter, contentsRect().topLeft() + QPointF(margin(), margin()));
  }
  return qCeil(y);
}

int WrapAnywhereLabel::heightForWidth(int width) const {
  const QMargins m = contentsMargins();
  const int inner = width - m.left() - m.right() - 2 * margin();
  return LayOut(inner, nullptr) + m.top() + m.bottom() + 2 * margin();
}

QSize WrapAnywhereLabel::sizeHint() const {
  const int width = std::min(NaturalWidth(), QFontMetrics(font()).averageCharWidth() * 60);
  return {width, heightForWidth(width)};
}

QSize WrapAnywhereLabel::minimumSizeHint() const {
  const int width = std::min(NaturalWidth(), QFontMetrics(font()).averageCharWidth() * 20);
  return {width, heightForWidth(width)};
}

void WrapAnywhereLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QMargins m = contentsMargins();
  LayOut(width() - m.left() - m.right() - 2 * margin(), &painter);
}

}  // namespace drill
