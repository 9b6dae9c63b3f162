// Where a caption whose line is taller than its label is drawn: its glyphs inside the label.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "caption_label.h"
#include "screen_units.h"
#include "text_fit.h"

namespace drill::testing {
namespace {

struct Tight {
  double points;
  int height;  // the label's, in pixels
  std::u16string caption;
};

class KeptBaselineOf : public ::testing::TestWithParam<Tight> {};

TEST_P(KeptBaselineOf, KeepsTheGlyphsInsideTheLabel) {
  const Tight& t = GetParam();
  const QFontMetricsF fm(LayoutFont(t.points, false));
  const QString caption = QString::fromStdU16String(t.caption);
  const QRect area(0, 0, 400, t.height);
  const QRectF ink = fm.tightBoundingRect(caption);
  const std::optional<int> kept = KeptBaseline(fm, caption, area, Qt::AlignLeft | Qt::AlignVCenter);
  if (fm.height() <= t.height) {
    EXPECT_FALSE(kept) << "a line that fits stays where centring puts it";
    return;
  }
  const qreal baseline = kept ? *kept : (t.height - fm.height()) / 2 + fm.ascent();
  if (ink.height() <= t.height) {
    EXPECT_GE(baseline + ink.top(), -0.5);
    EXPECT_LE(baseline + ink.bottom(), t.height + 0.5);
  } else {
    ASSERT_TRUE(kept);
    EXPECT_NEAR(baseline + ink.center().y(), t.height / 2.0, 0.5) << "glyphs taller than the label are centred";
  }
  // A label aligned to its top is drawn as the platform draws it.
  EXPECT_FALSE(KeptBaseline(fm, caption, area, Qt::AlignLeft | Qt::AlignTop));
}

INSTANTIATE_TEST_SUITE_P(Captions, KeptBaselineOf,
                         ::testing::Values(Tight{14.25, 17, u"半角"}, Tight{14.25, 17, u"で入力！"},
                                           Tight{36, 49, u"【たしざん・ひきざん】"}, Tight{12, 17, u"ＩＤ："},
                                           Tight{72, 103, u"99"}, Tight{200.25, 273, u"終"}, Tight{14.25, 25, u"解答"},
                                           Tight{14.25, 12, u"半角"}));

// The label draws on the kept baseline: every dark pixel of "半角" in its 17-pixel hint row.
TEST(CaptionLabel, ShowsAHintWholeWhereAPlainLabelCutsIt) {
  CaptionLabel caption(QString::fromUtf16(u"半角"));
  QLabel plain(caption.text());
  for (QLabel* label : {static_cast<QLabel*>(&caption), &plain}) {
    label->setTextFormat(Qt::PlainText);
    label->setFont(LayoutFont(14.25, false));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->resize(41, 17);
  }
  EXPECT_TRUE(CheckInk(caption).Whole()) << CheckInk(caption);
  EXPECT_FALSE(CheckInk(plain).Whole()) << "the fault this label is for: " << CheckInk(plain);
}

}  // namespace
}  // namespace drill::testing
