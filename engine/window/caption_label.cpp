#include "caption_label.h"

#include <QPainter>
#include <algorithm>

namespace drill {

std::optional<int> KeptBaseline(const QFontMetricsF& metrics, const QString& caption, const QRect& area,
                                Qt::Alignment alignment) {
  if (!(alignment & Qt::AlignVCenter) || caption.isEmpty() || caption.contains(QLatin1Char('\n'))) return std::nullopt;
  const qreal line = metrics.height();
  if (line <= area.height()) return std::nullopt;
  // A line taller than the area is centred with its ascent, which includes room above the
  // glyphs: they may still fit, or lose a row at the top or the bottom.
  const qreal centred = area.top() + (area.height() - line) / 2 + metrics.ascent();
  const QRectF ink = metrics.tightBoundingRect(caption);
  const qreal highest = area.top() - ink.top();                  // glyphs' top on the area's top
  const qreal lowest = area.top() + area.height() - ink.bottom();  // glyphs' bottom on the area's bottom
  if (centred >= highest && centred <= lowest) return std::nullopt;
  if (highest > lowest) return qRound((highest + lowest) / 2);
  return qRound(std::clamp(centred, highest, lowest));
}

QRect CaptionLabel::TextArea() const {
  // As the label lays out its text: inside the frame and the margin, indented on the sides it
  // is aligned to (by half an "x" where a framed label sets no indent).
  QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const int m = indent() < 0 ? (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0) : indent();
  const Qt::Alignment a = alignment();
  if (a & Qt::AlignLeft) area.setLeft(area.left() + m);
  if (a & Qt::AlignRight) area.setRight(area.right() - m);
  if (a & Qt::AlignTop) area.setTop(area.top() + m);
  if (a & Qt::AlignBottom) area.setBottom(area.bottom() - m);
  return area;
}

void CaptionLabel::paintEvent(QPaintEvent* e) {
  const QRect area = TextArea();
  const QFontMetricsF metrics(font());
  const std::optional<int> baseline =
      textFormat() == Qt::PlainText ? KeptBaseline(metrics, text(), area, alignment()) : std::nullopt;
  if (!baseline) {
    QLabel::paintEvent(e);
    return;
  }
  // What the label paints for a plain caption, on the kept baseline.
  QPainter painter(this);
  drawFrame(&painter);
  const qreal advance = metrics.horizontalAdvance(text());
  qreal x = area.left();
  if (alignment() & Qt::AlignHCenter) x += (area.width() - advance) / 2;
  if (alignment() & Qt::AlignRight) x += area.width() - advance;
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  painter.drawText(QPointF(x, *baseline), text());
}

}  // namespace drill
