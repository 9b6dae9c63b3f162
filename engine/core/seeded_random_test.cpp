#include "seeded_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "scripted_random.h"
#include "whole_draw.h"

namespace drill {
namespace {

std::vector<float> Take(RandomSource& r, int count) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) out.push_back(r.NextRandom());
  return out;
}

TEST(SeededRandom, StaysInsideTheUnitInterval) {
  SeededRandom r;
  r.Reseed(1234.5f);
  for (float v : Take(r, 100000)) {
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

TEST(SeededRandom, AnUnchangedReadingNeverRepeatsTheSequence) {
  SeededRandom r;
  std::set<std::vector<float>> seen;
  for (int i = 0; i < 1000; ++i) {
    r.Reseed(40000.0f);  // the same clock tick every time
    ASSERT_TRUE(seen.insert(Take(r, 3)).second) << "sequence repeated after reseed " << i;
  }
}

// Two programs started alike are told apart only by their readings: each bit of the reading
// counts, down to the smallest step of the clock's float and the sign of a zero.
TEST(SeededRandom, FreshSourcesGivenDifferentReadingsDiffer) {
  const std::pair<float, float> readings[] = {
      {100.0f, 100.5f}, {100.0f, std::nextafter(100.0f, 200.0f)}, {86399.99f, std::nextafter(86399.99f, 0.0f)},
      {0.0f, -0.0f}, {0.0f, 86399.0f}};
  for (const auto& [a, b] : readings) {
    SeededRandom x, y;
    x.Reseed(a);
    y.Reseed(b);
    EXPECT_NE(Take(x, 4), Take(y, 4)) << a << " and " << b;
  }
}

TEST(WholeDraw, BoundsAtBothEndsOfTheSource) {
  ScriptedRandom r({0.0f, kBelowOne, 0.0f, kBelowOne, 0.0f, kBelowOne});
  EXPECT_EQ(DrawWhole(r, 9), 1);
  EXPECT_EQ(DrawWhole(r, 9), 9);
  EXPECT_EQ(DrawWhole(r, 100, DrawFrom::Zero), 0);
  EXPECT_EQ(DrawWhole(r, 100, DrawFrom::Zero), 99);
  EXPECT_EQ(DrawWhole(r, 1000), 1);
  EXPECT_EQ(DrawWhole(r, 1000), 1000);
}

TEST(WholeDraw, ASourceOutsideItsContractStillGivesARangeValue) {
  ScriptedRandom r({1.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()});
  EXPECT_EQ(DrawWhole(r, 9), 9);
  EXPECT_EQ(DrawWhole(r, 9), 1);
  EXPECT_EQ(DrawWhole(r, 9), 1);
}

TEST(WholeDraw, EveryValueOccursEvenly) {
  SeededRandom r;
  r.Reseed(0.0f);
  std::vector<int> count(10);
  constexpr int kDraws = 90000;
  for (int i = 0; i < kDraws; ++i) ++count.at(DrawWhole(r, 9));
  EXPECT_EQ(count[0], 0);
  double chi2 = 0;
  for (int v = 1; v <= 9; ++v) chi2 += (count[v] - 10000.0) * (count[v] - 10000.0) / 10000.0;
  EXPECT_LT(chi2, 40.0);  // 8 degrees of freedom: p < 1e-5 for a fair source
}

}  // namespace
}  // namespace drill
