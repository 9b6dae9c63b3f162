// What the problem-set tests share: draw values that give a chosen number, the verdict on typed
// texts, and many problems drawn as an exercise draws them, tallied for a chi-square check.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "problem_set.h"
#include "seeded_random.h"

namespace drill::set_test {

// The draw value in the middle of the whole number v's share of a draw of 1 to k.
inline float WholeDraw(int v, int k) { return static_cast<float>((v - 0.5) / k); }

// The set's verdict on the texts typed into its answer boxes, in the boxes' order.
template <typename... Texts>
bool Right(const ProblemSet& set, Texts... typed) {
  const std::array<std::u16string, sizeof...(Texts)> boxes{std::u16string(typed)...};
  return set.CheckAnswer(boxes);
}

// An ASCII text as the boxes hold it, and back for a failure message ("?" for the rest).
inline std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }
inline std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t ch : text) out += ch < 0x80 ? static_cast<char>(ch) : '?';
  return out;
}

// The clock readings the source is reseeded from, one per problem: the seconds of a day, each
// `phase` past the whole second, and `dayStep` later for each further day.
struct Reseeds {
  float phase = 0;
  float dayStep = 0;
  float At(int k) const {
    return static_cast<float>(k % 86400) + phase + dayStep * static_cast<float>(k / 86400);
  }
};

// Which of the problems are drawn as an exercise's first.
enum class First { OnlyTheFirstProblem, Never, Always };

// Draws `problems` problems from `set`, each right after a reseed as the drills do it, and hands
// the set to `check` after each draw; an ASSERT failing in `check` stops the draws.
template <typename Set, typename Check>
void DrawMany(Set& set, int problems, Reseeds reseeds, First first, Check check) {
  SeededRandom random;
  for (int k = 0; k < problems; ++k) {
    random.Reseed(reseeds.At(k));
    set.NewProblem(random, first == First::Always || (first == First::OnlyTheFirstProblem && k == 0));
    check(set);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// How often each outcome came, and Pearson's statistic of that against the share of the draws
// that a fair draw gives each outcome.
template <typename Key>
class Tally {
 public:
  void Add(const Key& key) {
    ++counts_[key];
    ++total_;
  }
  std::size_t Kinds() const { return counts_.size(); }
  int Total() const { return total_; }

  // Over every outcome with a share; one that came but has no share makes the statistic infinite.
  double ChiSquare(const std::map<Key, double>& shares) const {
    for (const auto& [key, count] : counts_)
      if (!shares.contains(key)) return std::numeric_limits<double>::infinity();
    double chi2 = 0;
    for (const auto& [key, share] : shares) {
      const double expected = total_ * share;
      const auto it = counts_.find(key);
      const double got = it == counts_.end() ? 0 : it->second;
      chi2 += (got - expected) * (got - expected) / expected;
    }
    return chi2;
  }

 private:
  std::map<Key, int> counts_;
  int total_ = 0;
};

// The same share for each of the outcomes.
template <typename Key>
std::map<Key, double> EvenShares(const std::vector<Key>& outcomes) {
  std::map<Key, double> shares;
  for (const Key& key : outcomes) shares[key] = 1.0 / static_cast<double>(outcomes.size());
  return shares;
}

}  // namespace drill::set_test
