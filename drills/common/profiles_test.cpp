// Every drill profile of the table side by side: what a slip in one of them would break.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "decimal_add_sub_set.h"
#include "decimal_factor_set.h"
#include "decomposition_set.h"
#include "division_set.h"
#include "drill_table.h"
#include "one_digit_add_sub_set.h"
#include "question_layout.h"
#include "seeded_random.h"
#include "whole_multiplication_set.h"

namespace drill {
namespace {

// The shape of a drill's problem row: it picks the expected reading order in the row test and
// decides whether two answer boxes are required.
enum class Row { Plain, Decomposition, Division };

// What each drill is known to be, written out apart from its profile.
struct Expected {
  std::function<bool(const ProblemSet&)> isItsSet;  // the right set with the right constants
  Row row;
};

// A drill of the table with what it is known to be.
struct Drill {
  std::string name;
  // The table's profile function, called anew by each test that needs a profile.
  DrillProfile (*profile)();
  Expected expected;
};

// Builds a predicate that holds when the set's dynamic type is Set, or derives from it, and
// `constants` accepts it; the default accepts any such set.
template <typename Set>
std::function<bool(const ProblemSet&)> SetOf(std::function<bool(const Set&)> constants = [](const Set&) { return true; }) {
  return [constants](const ProblemSet& set) {
    const auto* typed = dynamic_cast<const Set*>(&set);
    return typed != nullptr && constants(*typed);
  };
}

const std::map<std::string, Expected, std::less<>>& Expectations() {
  // Keyed by drill name; the transparent std::less<> lets find look up entry.name without first
  // building a std::string key.
  static const std::map<std::string, Expected, std::less<>> expected = {
      {"orvalen", {SetOf<OneDigitAddSubSet>(), Row::Plain}},
      {"eskorat", {SetOf<DecimalAddSubSet>(), Row::Plain}},
      {"falvino", {SetOf<WholeMultiplicationSet>([](auto& s) { return s.amax() == 9; }), Row::Plain}},
      {"hulvane", {SetOf<WholeMultiplicationSet>([](auto& s) { return s.amax() == 999; }), Row::Plain}},
      {"ixmorel", {SetOf<DecimalFactorSet>([](auto& s) { return s.bound() == 100; }), Row::Plain}},
      {"jelkarno", {SetOf<DecimalFactorSet>([](auto& s) { return s.bound() == 1000; }), Row::Plain}},
      {"kovraine",
       {SetOf<DivisionSet>([](auto& s) { return s.dividendLimit() == 99 && s.divisorLimit() == 9; }), Row::Division}},
      {"lunmesko",
       {SetOf<DivisionSet>([](auto& s) { return s.dividendLimit() == 999 && s.divisorLimit() == 99; }), Row::Division}},
      {"mirvola", {SetOf<DecompositionSet>([](auto& s) { return s.maxnum() == 9; }), Row::Decomposition}},
      {"nostrelo", {SetOf<DecompositionSet>([](auto& s) { return s.maxnum() == 99; }), Row::Decomposition}},
  };
  return expected;
}

// The drills of the table that this test knows; TheTableHoldsExactlyTheDrillsThisTestKnows fails on
// any other.
const std::vector<Drill>& Drills() {
  // Built once, on first use, in the table's order; table entries with no expectation are left out
  // here, so the tests below never meet them and the first test reports them instead.
  static const std::vector<Drill> drills = [] {
    std::vector<Drill> all;
    for (const DrillEntry& entry : AllDrills()) {
      const auto known = Expectations().find(entry.name);
      if (known != Expectations().end()) all.push_back({std::string(entry.name), entry.profile, known->second});
    }
    return all;
  }();
  return drills;
}

TEST(DrillProfiles, TheTableHoldsExactlyTheDrillsThisTestKnows) {
  std::set<std::string> inTable;
  for (const DrillEntry& entry : AllDrills()) {
    // insert returns false in .second for a name already seen, which marks a duplicate row.
    EXPECT_TRUE(inTable.insert(std::string(entry.name)).second) << entry.name << " twice";
    EXPECT_NE(entry.profile, nullptr) << entry.name;
  }
  std::set<std::string> known;
  for (const auto& [name, expected] : Expectations()) known.insert(name);
  EXPECT_EQ(inTable, known);
  // Equal sizes mean every entry of the table found an expectation.
  EXPECT_EQ(Drills().size(), AllDrills().size());
}

TEST(DrillProfiles, HistoryPrefixesAndTitlesTellTheDrillsApart) {
  std::set<std::u16string> prefixes, formcaptions, msgtitles;
  for (const Drill& d : Drills()) {
    const DrillProfile p = d.profile();
    // The expected prefix is a fixed text followed by the drill's name, widened one char at a
    // time.
    EXPECT_EQ(p.prefix, u"rirekidata\\F" + std::u16string(d.name.begin(), d.name.end())) << d.name;
    prefixes.insert(p.prefix);
    formcaptions.insert(p.formcaption);
    msgtitles.insert(p.msgtitle);
    EXPECT_FALSE(p.levelcaption.empty()) << d.name;
    EXPECT_FALSE(p.headcaption.empty()) << d.name;
  }
  // Sets drop repeats, so equal sizes mean no two drills share a prefix, form caption or message
  // title.
  EXPECT_EQ(prefixes.size(), Drills().size());
  EXPECT_EQ(formcaptions.size(), Drills().size());
  EXPECT_EQ(msgtitles.size(), Drills().size());
}

TEST(DrillProfiles, EachMakesFreshSetsOfItsOwnKindThatDraw) {
  for (const Drill& d : Drills()) {
    SCOPED_TRACE(d.name);
    const DrillProfile p = d.profile();
    ASSERT_TRUE(p.problemset);
    auto first = p.problemset();
    // Two calls must yield two distinct objects, so no set is shared between exercises.
    auto second = p.problemset();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(d.expected.isItsSet(*first));
    SeededRandom random;
    for (int i = 0; i < 50; ++i) {
      // Reseeding from 0 to 49 makes the run repeatable; only the first draw is flagged as the
      // exercise's first.
      random.Reseed(static_cast<float>(i));
      const ProblemBoxes boxes = first->NewProblem(random, i == 0);
      EXPECT_FALSE(boxes.first.empty());
      EXPECT_FALSE(boxes.second.empty());
      // The operator shown in the row must appear in the set's own problem text.
      EXPECT_NE(first->ProblemText().find(boxes.op), std::u16string::npos);
    }
  }
}

TEST(DrillProfiles, OnlyTheDivisionDrillsHaveTwoAnswerBoxes) {
  // The base layout's answer box and equals sign give the look that the division row's boxes and
  // dots must copy.
  const FormSpec base = BaseQuestionLayout();
  const ControlSpec& baseAnswer = *base.Find(qw::kAnswer);
  const ControlSpec& baseEquals = *base.Find(qw::kEquals);
  for (const Drill& d : Drills()) {
    SCOPED_TRACE(d.name);
    const DrillProfile p = d.profile();
    const FormSpec f = QuestionLayout(p);
    // Drills that are not division keep a single answer box, no quotient box and the base tab
    // order.
    if (d.expected.row != Row::Division) {
      EXPECT_EQ(p.boxes, 1);
      EXPECT_NE(f.Find(qw::kAnswer), nullptr);
      EXPECT_EQ(f.Find(qw::kQuotient), nullptr);
      EXPECT_EQ(f.taborder, base.taborder);
      continue;
    }
    EXPECT_EQ(p.boxes, 2);
    EXPECT_EQ(f.Find(qw::kAnswer), nullptr);
    const ControlSpec* dots = f.Find(qw::kDots);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->caption, u"・・・");
    EXPECT_EQ(dots->kind, baseEquals.kind);
    EXPECT_EQ(dots->back, baseEquals.back);
    EXPECT_EQ(dots->border, baseEquals.border);
    EXPECT_EQ(dots->align, baseEquals.align);
    for (const char* name : {qw::kQuotient, qw::kRemainder}) {
      const ControlSpec* box = f.Find(name);
      ASSERT_NE(box, nullptr) << name;
      EXPECT_EQ(box->kind, baseAnswer.kind) << name;
      EXPECT_EQ(box->back, baseAnswer.back) << name;
      EXPECT_EQ(box->fore, baseAnswer.fore) << name;
      EXPECT_EQ(box->align, baseAnswer.align) << name;
      EXPECT_TRUE(box->visible) << name;
    }
    // Tab order for division: quotient, answer, end and next buttons, then the remainder box.
    EXPECT_EQ(f.taborder, (std::vector<std::string>{qw::kQuotient, qw::kAnswerButton, qw::kEndButton,
                                                    qw::kNextButton, qw::kRemainder}));
  }
}

// A layout row naming a control that is not there would be dropped without a word.
TEST(DrillProfiles, EveryLayoutRowNamesAControlOfTheWindow) {
  const FormSpec base = BaseQuestionLayout();
  for (const Drill& d : Drills()) {
    SCOPED_TRACE(d.name);
    // The drill's layout as changes, removals and added controls, applied to the base window by
    // QuestionLayout.
    const LayoutVariant v = d.profile().formlayout;
    // A name counts as known if the base window or this drill's added controls hold it.
    auto known = [&](const std::string& name) {
      return base.Find(name) != nullptr ||
             std::any_of(v.added.begin(), v.added.end(), [&](const ControlSpec& c) { return c.name == name; });
    };
    for (const ControlChange& change : v.changes) EXPECT_TRUE(known(change.name)) << change.name;
    // Removals may only name base controls, since added ones are this drill's own.
    for (const std::string& name : v.removed) EXPECT_NE(base.Find(name), nullptr) << name;
    const FormSpec f = QuestionLayout(d.profile());
    for (const std::string& name : f.taborder) EXPECT_NE(f.Find(name), nullptr) << name;
    // A control both changed and removed would make its change pointless, so no change may name a
    // removed control.
    for (const ControlChange& change : v.changes)
      EXPECT_EQ(std::count(v.removed.begin(), v.removed.end(), change.name), 0) << change.name;
  }
}

// The problem row in reading order, no box over another, one font for all of them, and every
// control inside the window.
TEST(DrillProfiles, TheProblemRowReadsInOrderAndTheWindowHoldsEveryControl) {
  const std::vector<std::string> plain = {qw::kFirst, qw::kOperator, qw::kSecond, qw::kEquals, qw::kAnswer};
  const std::vector<std::string> decomposition = {qw::kFirst, qw::kEquals, qw::kSecond, qw::kOperator, qw::kAnswer};
  const std::vector<std::string> division = {qw::kFirst,    qw::kOperator, qw::kSecond,   qw::kEquals,
                                             qw::kQuotient, qw::kDots,     qw::kRemainder};
  for (const Drill& d : Drills()) {
    SCOPED_TRACE(d.name);
    const FormSpec f = QuestionLayout(d.profile());
    const Row kind = d.expected.row;
    // The expected left-to-right order of boxes for this drill's row shape.
    const auto& expected = kind == Row::Division ? division : kind == Row::Decomposition ? decomposition : plain;
    std::vector<const ControlSpec*> row;
    for (const std::string& name : expected) {
      const ControlSpec* c = f.Find(name);
      ASSERT_NE(c, nullptr) << name;
      row.push_back(c);
    }
    std::vector<const ControlSpec*> byLeft = row;
    // Sorting by left edge and comparing with the expected list checks that the boxes run in
    // reading order.
    std::sort(byLeft.begin(), byLeft.end(), [](auto* x, auto* y) { return x->place.left < y->place.left; });
    EXPECT_EQ(byLeft, row);
    for (std::size_t i = 1; i < row.size(); ++i) {
      // Each box must end at or before the next begins. Example: a box at left 100 with width 300
      // needs the next one at 400 or more.
      EXPECT_LE(row[i - 1]->place.left + row[i - 1]->size.width, row[i]->place.left) << row[i]->name;
      EXPECT_EQ(row[i]->fontpt, row[0]->fontpt) << row[i]->name;
      EXPECT_EQ(row[i]->place.top, row[0]->place.top) << row[i]->name;
    }
    // Every control, not just the row, must end within the client width and height.
    for (const ControlSpec& c : f.controls) {
      EXPECT_LE(c.place.left + c.size.width, f.client.width) << c.name;
      EXPECT_LE(c.place.top + c.size.height, f.client.height) << c.name;
    }
  }
}

}  // namespace
}  // namespace drill
