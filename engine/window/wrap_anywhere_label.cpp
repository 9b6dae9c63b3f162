#include "wrap_anywhere_label.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace drill {

namespace {

// However large the room, no more of one line is ever drawn than this: it keeps each trial
// layout of a line of a million characters short.
constexpr qsizetype kMostDrawn = 8192;

constexpr QChar kLeftOut(0x2026);  // "…"

// The line with its middle left out: `kept` of its characters stay, half from each end, never
// splitting a character that takes two UTF-16 units.
QString WithoutMiddle(const QString& line, qsizetype kept) {
  qsizetype head = kept / 2;
  qsizetype tail = kept - head;
  if (head > 0 && line.at(head - 1).isHighSurrogate()) --head;
  if (tail > 0 && line.at(line.size() - tail).isLowSurrogate()) --tail;
  return line.left(head) + kLeftOut + line.right(tail);
}

}  // namespace

WrapAnywhereLabel::WrapAnywhereLabel(const QString& text, QWidget* parent) : QLabel(text, parent), drawn_(text) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int WrapAnywhereLabel::NaturalWidth() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  // A longer line is wider than any screen already.
  for (const QString& paragraph : text().split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(paragraph.left(kMostDrawn)));
  const QMargins m = contentsMargins();
  return widest + m.left() + m.right() + 2 * margin();
}

void WrapAnywhereLabel::FitHeight(int width, int maxHeight) {
  drawn_ = text();
  QStringList lines = text().split(QLatin1Char('\n'));
  const auto longest = std::max_element(lines.begin(), lines.end(),
                                        [](const QString& a, const QString& b) { return a.size() < b.size(); });
  const QString line = *longest;
  // A line longer than kMostDrawn takes more room than any screen has: it is not laid out whole.
  if (line.size() <= kMostDrawn && HeightOf(drawn_, width) <= maxHeight) return;
  // The most of the line that still fits, found by halving: each trial lays out at most kMostDrawn.
  qsizetype fits = 0;
  qsizetype tooMany = std::min(line.size(), kMostDrawn) + 1;
  while (tooMany - fits > 1) {
    const qsizetype trial = fits + (tooMany - fits) / 2;
    *longest = WithoutMiddle(line, trial);
    if (HeightOf(lines.join(QLatin1Char('\n')), width) <= maxHeight)
      fits = trial;
    else
      tooMany = trial;
  }
  *longest = WithoutMiddle(line, fits);
  drawn_ = lines.join(QLatin1Char('\n'));
  updateGeometry();
  update();
}

int WrapAnywhereLabel::LayOut(const QString& text, int width, QPainter* painter) const {
  QTextOption option(Qt::AlignLeading);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(layoutDirection());
  qreal y = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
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

int WrapAnywhereLabel::HeightOf(const QString& text, int width) const {
  const QMargins m = contentsMargins();
  const int inner = width - m.left() - m.right() - 2 * margin();
  return LayOut(text, inner, nullptr) + m.top() + m.bottom() + 2 * margin();
}

int WrapAnywhereLabel::heightForWidth(int width) const { return HeightOf(drawn_, width); }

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
  LayOut(drawn_, width() - m.left() - m.right() - 2 * margin(), &painter);
}

}  // namespace drill
