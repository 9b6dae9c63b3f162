// A label that keeps the glyphs of its one-line caption inside itself, also where its font's line is taller than it.
#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <optional>

namespace drill {

// Where the baseline of a one-line caption, vertically centred in `area`, must go for its
// glyphs to stay inside: nothing where centring the line already keeps them in (always so
// when the whole line fits); else the nearest baseline that keeps them in, or, for glyphs
// taller than the area, the one that centres them.
std::optional<int> KeptBaseline(const QFontMetricsF& metrics, const QString& caption, const QRect& area,
                                Qt::Alignment alignment);

class CaptionLabel final : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRect TextArea() const;
};

}  // namespace drill
