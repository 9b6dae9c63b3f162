// Drills with a quotient and a remainder box: both texts judged, and their focus rule.
#include "question_fixture.h"

namespace drill::testing {
namespace {

// Every problem is 7 ÷ 3 = 2 remainder 1, under a text of its own so nothing repeats.
class QuotientRemainderSet final : public ProblemSet {
 public:
  // Keeps a reference to the fixture's judged list. The list must outlive the set, because
  // CheckAnswer appends every call's texts to it, even from a const method.
  explicit QuotientRemainderSet(std::vector<std::vector<std::u16string>>& judged) : judged_(judged) {}
  ProblemBoxes NewProblem(RandomSource&, bool) override {
    ++drawn_;
    return {u"7", u"÷", u"3"};
  }
  // Right only when exactly two texts arrive, "2" then "1", in box order.
  bool CheckAnswer(std::span<const std::u16string> answers) const override {
    judged_.emplace_back(answers.begin(), answers.end());
    return answers.size() == 2 && answers[0] == u"2" && answers[1] == u"1";
  }
  // Adds one '|' per draw ("7÷3 #|", "7÷3 #||", …), so the same 7 ÷ 3 never gives the same text
  // twice.
  std::u16string ProblemText() const override { return u"7÷3 #" + std::u16string(drawn_, u'|'); }

 private:
  std::vector<std::vector<std::u16string>>& judged_;
  int drawn_ = 0;
};

class TwoBoxes : public QuestionFixture {
 protected:
  // The profile is changed before the window is built. The single answer box is swapped for a
  // quotient box, a remainder box and a dots label. The tab order puts the remainder last, so the
  // focus checks cannot follow the tab chain from the quotient.
  void SetUp() override {
    profile.boxes = 2;
    profile.problemset = [this] { return std::make_unique<QuotientRemainderSet>(judged); };
    LayoutVariant& v = profile.formlayout;
    v.removed = {qw::kAnswer};
    ControlSpec quotient{qw::kQuotient, ControlKind::TextBox, u"", {7440, 1800}, {1455, 1575}};
    ControlSpec remainder{qw::kRemainder, ControlKind::TextBox, u"", {9000, 1800}, {1455, 1575}};
    quotient.back = remainder.back = Rgb{255, 255, 255};
    v.added = {quotient, remainder, ControlSpec{qw::kDots, ControlKind::Label, u"…", {8895, 1800}, {105, 1575}}};
    v.taborder = {qw::kQuotient, qw::kAnswerButton, qw::kEndButton, qw::kNextButton, qw::kRemainder};
    // Answers to the two start prompts: the date, then the ID.
    rig.dialogs.inputs = {u"8/1", u"12"};
    window = std::make_unique<QuestionWindow>(profile, rig.Services(), QString());
    OpenAndActivate(*window);
  }
  void Type(const QString& quotient, const QString& remainder) {
    Box(qw::kQuotient)->setText(quotient);
    Box(qw::kRemainder)->setText(remainder);
  }
  // click() runs the handler without moving the focus, so the tests can see whether the window
  // itself moves it.
  void PressAnswer() { Button(qw::kAnswerButton)->click(); }  // as the keyboard would: no focus taken

  std::vector<std::vector<std::u16string>> judged;
};

// The wrong pair "1", "2" is judged in box order, and the focus stays in the remainder box, where
// it was left.
TEST_F(TwoBoxes, BothTextsAreJudgedInOrderAndTheFocusIsNotMoved) {
  EXPECT_EQ(window->focusWidget(), Box(qw::kQuotient));
  Type("1", "2");
  Box(qw::kRemainder)->setFocus();
  PressAnswer();
  ASSERT_EQ(judged.size(), 1u);
  EXPECT_EQ(judged[0], (std::vector<std::u16string>{u"1", u"2"}));
  EXPECT_EQ(Mark(), QStringLiteral("×"));
  EXPECT_EQ(window->focusWidget(), Box(qw::kRemainder));

  Box(qw::kRemainder)->setText("1");  // a change of the remainder box clears the mark too
  EXPECT_EQ(Mark(), QString());
  Box(qw::kQuotient)->setText("2");
  PressAnswer();
  EXPECT_EQ(Mark(), QStringLiteral("◎"));
  EXPECT_EQ(Box(qw::kQuotient)->text(), QStringLiteral("2"));
  EXPECT_EQ(Box(qw::kRemainder)->text(), QStringLiteral("1"));
}

// After each right answer and next, both boxes are emptied and the focus goes to the quotient box.
// This holds for all twenty problems, including the one that ends with "終".
TEST_F(TwoBoxes, EveryNextPutsTheFocusIntoTheQuotientBoxAlsoAtTheEnd) {
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    Type("2", "1");
    Box(qw::kRemainder)->setFocus();
    PressAnswer();
    ASSERT_TRUE(NextEnabled());
    Click(qw::kNextButton);
    EXPECT_EQ(Box(qw::kQuotient)->text(), QString());
    EXPECT_EQ(Box(qw::kRemainder)->text(), QString());
    EXPECT_EQ(window->focusWidget(), Box(qw::kQuotient));
  }
  EXPECT_EQ(Fields().n, 21);
  EXPECT_EQ(Mark(), QStringLiteral("終"));
  Box(qw::kQuotient)->setText("3");  // typing after "終" clears it
  EXPECT_EQ(Mark(), QString());
}

}  // namespace
}  // namespace drill::testing
