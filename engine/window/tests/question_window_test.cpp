// The exercise on the question window: its prompts, problems, marks, cues, buttons and focus.
// The rules behind them (the repeat check, the wrong-try limit, the times) are the Exercise tests'.
#include "drill_cues.h"
#include "question_fixture.h"

namespace drill::testing {
namespace {

using P = RecordingMediaControl::Property;
// The mark's two colours: in these tests "◎" and "終" are blue, and "×" is red.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Opens at clock 3600.5 with a date and an ID as answers to the two prompts, then activates the
// window twice more. Only the first activation may prompt, reseed and draw, so there are exactly
// two input boxes, one reseed and three draws.
TEST_F(QuestionFixture, TheStartAsksBothPromptsOnceAndPutsUpProblemOne) {
  rig.clock.now = 3600.5f;
  // Both answers are kept exactly as typed: the full-width date with its trailing word, and an ID
  // of two blanks.
  Open(3, '+', 4, u"８／１ です", u"  ");
  // More activations: switching back to the program, a prompt or message box closing.
  OpenAndActivate(*window);
  // Hiding and showing the window gives a further activation, which must not start the exercise a
  // second time.
  window->hide();
  OpenAndActivate(*window);

  ASSERT_EQ(rig.dialogs.inputBoxes.size(), 2u);
  EXPECT_EQ(rig.dialogs.inputBoxes[0].text, u"８がつ１にちだったら、８／１といれましょう。");
  EXPECT_EQ(rig.dialogs.inputBoxes[0].title, u"－－\u3000きょうはなんがつなんにちですか。\u3000－－");
  EXPECT_EQ(rig.dialogs.inputBoxes[1].text, u"あなたのＩＤをいれましょう。");
  EXPECT_EQ(rig.dialogs.inputBoxes[1].title, u"－－\u3000あなたのＩＤはなんですか。\u3000－－");
  EXPECT_EQ(Fields().mydate, u"８／１ です");
  EXPECT_EQ(Fields().myid, u"  ");
  // The seed is the clock time at the start, with its fraction kept.
  EXPECT_EQ(rig.random.reseeds, std::vector<float>{3600.5f});
  EXPECT_EQ(rig.random.drawn, 3u);  // one problem drawn
  EXPECT_EQ(Fields().n, 1);
  EXPECT_EQ(Label(qw::kCounter)->text(), QStringLiteral("［もんだい 1］"));
  EXPECT_EQ(ShownProblem(), QStringLiteral("3+4"));
  // mytime is the moment problem 1 was put up, the same clock value that seeded the draws.
  EXPECT_EQ(Fields().mytime, 3600.5f);
  EXPECT_TRUE(AnswerEnabled());
  EXPECT_FALSE(NextEnabled());
  EXPECT_TRUE(Button(qw::kEndButton)->isEnabled());
  EXPECT_EQ(window->focusWidget(), Box());
  EXPECT_TRUE(rig.media.Settings().empty());  // the start makes no sound
}

// The window is built but never shown. An activate event sent straight to it must not prompt or
// draw, so n stays 0 and the next button keeps the enabled state it has in the design.
TEST_F(QuestionFixture, NoActivationBeforeTheWindowIsShownStartsTheExercise) {
  window = std::make_unique<QuestionWindow>(profile, rig.Services(), QString());
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window.get(), &activate);
  EXPECT_TRUE(rig.dialogs.inputBoxes.empty());
  EXPECT_EQ(Fields().n, 0);
  EXPECT_TRUE(NextEnabled());  // still the design state
}

// Problem 1 goes up at 100, a wrong try comes at 103 and the right answer at 107.5. The recorded
// time is 107.5 − 100 = 7.5, counted from when the problem was shown and not from the wrong try.
TEST_F(QuestionFixture, AWrongThenARightAnswer) {
  rig.clock.now = 100;
  Open(3, '+', 4);
  rig.clock.now = 103;
  Answer(QStringLiteral("6"));
  EXPECT_EQ(Mark(), QStringLiteral("×"));
  EXPECT_EQ(MarkColour(), kRed);
  EXPECT_TRUE(MarkShown());
  EXPECT_TRUE(AnswerEnabled());
  EXPECT_FALSE(NextEnabled());
  // A wrong try raises the count for problem 1 and leaves its time and its text empty; they are
  // written only on the right answer.
  EXPECT_EQ(Fields().mygotou.at(1), 1);
  EXPECT_EQ(Fields().mytt.at(1), 0.0f);
  EXPECT_EQ(Fields().mym.at(1), u"");
  EXPECT_EQ(Box()->text(), QStringLiteral("6"));  // the typed text stays
  EXPECT_EQ(window->focusWidget(), Box());
  // Each cue is four settings in this order: close, then the file name, then Open, then Sound.
  const std::vector<RecordingMediaControl::Setting> wrongCue = {
      {P::Command, u"close"}, {P::FileName, u"Chimes2.wav"}, {P::Command, u"Open"}, {P::Command, u"Sound"}};
  EXPECT_EQ(rig.media.Settings(), wrongCue);

  // The box's text-change handler clears the caption only. The colour stays red until the next
  // verdict sets it.
  Box()->setText(QStringLiteral("7"));  // correcting clears the mark, keeps its colour
  EXPECT_EQ(Mark(), QString());
  EXPECT_EQ(MarkColour(), kRed);

  rig.clock.now = 107.5f;
  Click(qw::kAnswerButton);
  EXPECT_EQ(Mark(), QStringLiteral("◎"));
  EXPECT_EQ(MarkColour(), kBlue);
  EXPECT_FALSE(AnswerEnabled());
  EXPECT_TRUE(NextEnabled());
  EXPECT_EQ(Fields().mytt.at(1), 7.5f);  // from the display, not from the wrong try
  // The problem is recorded with a blank before each number.
  EXPECT_EQ(Fields().mym.at(1), u" 3+ 4");
  EXPECT_EQ(Fields().mygotou.at(1), 1);
  // Answering never moves mytime; only the start and each next problem set it.
  EXPECT_EQ(Fields().mytime, 100.0f);
  EXPECT_EQ(Box()->text(), QStringLiteral("7"));
  EXPECT_EQ(window->focusWidget(), Box());
  // Cues add up in the recording: the right cue follows the wrong cue.
  std::vector<RecordingMediaControl::Setting> both = wrongCue;
  for (const auto& s : std::vector<RecordingMediaControl::Setting>{
           {P::Command, u"close"}, {P::FileName, u"Chimes.wav"}, {P::Command, u"Open"}, {P::Command, u"Sound"}})
    both.push_back(s);
  EXPECT_EQ(rig.media.Settings(), both);

  // Typing after the right answer clears the mark and nothing else.
  Box()->setText(QStringLiteral("77"));
  EXPECT_EQ(Mark(), QString());
  EXPECT_FALSE(AnswerEnabled());
  EXPECT_TRUE(NextEnabled());
  EXPECT_EQ(Fields().mytt.at(1), 7.5f);
}

// Nineteen rounds of answering right and pressing next, with the clock going +2 before each answer
// and +1 before each next. Every next must play the next-problem cue, raise n, set mytime to the
// clock now, and empty the mark and the box.
TEST_F(QuestionFixture, TwentyProblemsToTheEnd) {
  rig.clock.now = 10;
  OpenExercise();
  for (int k = 1; k <= 19; ++k) {
    EXPECT_EQ(Label(qw::kCounter)->text(), QStringLiteral("［もんだい %1］").arg(k));
    rig.clock.now += 2;
    Answer(RightAnswerShown());
    ASSERT_EQ(Mark(), QStringLiteral("◎")) << k;
    EXPECT_FALSE(RewardShown());
    // The recording is cleared so that only the cue played by next is compared.
    rig.media.Clear();
    rig.clock.now += 1;
    // kExercise[k] supplies the problem put up next, number k + 1.
    const Drawn& d = kExercise[k];
    Next(d.a, d.op, d.c);
    EXPECT_EQ(rig.media.Settings(), CueSettings(kNextProblemCue));
    EXPECT_EQ(Fields().n, k + 1);
    EXPECT_EQ(Fields().mytime, rig.clock.now);
    EXPECT_EQ(Mark(), QString());
    EXPECT_EQ(Box()->text(), QString());
    EXPECT_TRUE(AnswerEnabled());
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(window->focusWidget(), Box());
  }
  EXPECT_EQ(Label(qw::kCounter)->text(), QStringLiteral("［もんだい 20］"));
  EXPECT_EQ(ShownProblem(), QStringLiteral("9+9"));

  // Problem 20 is answered 4 seconds after it is shown, so its time is 4.0. A right answer here
  // shows the reward picture instead of the mark.
  rig.clock.now += 4;
  Answer(QStringLiteral("18"));
  EXPECT_FALSE(MarkShown());
  EXPECT_TRUE(RewardShown());
  EXPECT_EQ(Fields().mytt.at(20), 4.0f);
  EXPECT_EQ(Fields().mym.at(20), u" 9+ 9");
  Box()->setText(QStringLiteral("1"));  // the reward stays
  EXPECT_TRUE(RewardShown());

  // These values are saved so we can check that the step past problem 20 neither resets the time
  // nor reseeds nor draws.
  const double problem20Shown = Fields().mytime;
  const std::size_t reseeds = rig.random.reseeds.size();
  const std::size_t drawn = rig.random.drawn;
  rig.clock.now += 5;
  // Next after problem 20 makes n 21 and ends the exercise. It puts up a blue "終", empties the
  // counter and the problem, and disables both big buttons.
  Click(qw::kNextButton);
  EXPECT_EQ(Fields().n, 21);
  EXPECT_EQ(Mark(), QStringLiteral("終"));
  EXPECT_EQ(MarkColour(), kBlue);
  EXPECT_TRUE(MarkShown());
  EXPECT_FALSE(RewardShown());
  EXPECT_EQ(Label(qw::kCounter)->text(), QString());
  EXPECT_EQ(ShownProblem(), QString());
  EXPECT_FALSE(AnswerEnabled());
  EXPECT_FALSE(NextEnabled());
  EXPECT_EQ(Fields().mytime, problem20Shown);
  EXPECT_EQ(rig.random.reseeds.size(), reseeds);  // no reseed, no draw
  EXPECT_EQ(rig.random.drawn, drawn);
  EXPECT_EQ(window->focusWidget(), Box());
  // All twenty problems were recorded, one per right answer.
  for (int k = 1; k <= 20; ++k) EXPECT_NE(Fields().mym.at(k), u"") << k;

  Box()->setText(QStringLiteral("5"));  // typing still clears the mark
  EXPECT_EQ(Mark(), QString());
}

// One answer text for problem 3 + 4. The name is used by PrintTo and by the test-name generator
// below.
struct OddAnswer {
  const char* name;
  QString text;
  bool right;  // for 3 + 4
  // The default member initializer copies text, which is set first because it is declared first.
  QString shown = text;  // what the one-line box holds: controls turned into blanks
  friend void PrintTo(const OddAnswer& a, std::ostream* os) { *os << a.name; }
};

class AnyTextGivesAVerdict : public QuestionFixture, public ::testing::WithParamInterface<OddAnswer> {};

TEST_P(AnyTextGivesAVerdict, AndTheTextStaysAsTyped) {
  Open(3, '+', 4);
  Answer(GetParam().text);
  EXPECT_EQ(Mark(), GetParam().right ? QStringLiteral("◎") : QStringLiteral("×"));
  EXPECT_EQ(Fields().mygotou.at(1), GetParam().right ? 0 : 1);
  EXPECT_EQ(Box()->text(), GetParam().shown);
}

// These cases expect the verdict to come from a 7 at the front, whatever follows it. A full-width
// seven, an empty text and a lone surrogate each count as a wrong try. In the line edit, control
// characters show as blanks.
INSTANTIATE_TEST_SUITE_P(
    Texts, AnyTextGivesAVerdict,
    ::testing::Values(OddAnswer{"HundredThousandDigits", QString(100000, QLatin1Char('9')), false},
                      OddAnswer{"SevenThenHundredThousandMore", QStringLiteral("7") + QString(100000, QChar(u'あ')), true},
                      OddAnswer{"Empty", QString(), false},
                      OddAnswer{"FullWidthSeven", QStringLiteral("７"), false},
                      OddAnswer{"Emoji", QStringLiteral("7😀"), true},
                      OddAnswer{"ControlCharacters", QStringLiteral("\t7\x01\x7f"), true, QStringLiteral(" 7  ")},
                      OddAnswer{"LoneSurrogate", QString(QChar(0xD800)), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Return, Enter and Escape in the answer box must not press a default or cancel button. So there
// is no cue, no verdict, nothing recorded and no end question, and the window stays up.
TEST_F(QuestionFixture, EnterAndEscapeInTheAnswerBoxPressNoButton) {
  Open(3, '+', 4);
  Box()->setText(QStringLiteral("7"));
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(Box(), key);
  EXPECT_TRUE(rig.media.Settings().empty());
  EXPECT_EQ(Mark(), QString());
  EXPECT_EQ(Fields().mym.at(1), u"");
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(rig.dialogs.endQuestions.empty());
}

// The mark, the reward picture and the two big buttons after each event of an exercise.
TEST_F(QuestionFixture, MarkPictureAndButtonsAfterEachEvent) {
  // One event of the exercise, and the expected state of the mark, picture and buttons after it.
  struct Row {
    const char* after;
    std::function<void(QuestionFixture&)> act;
    QString mark;
    QColor colour;
    bool markShown, rewardShown, answerOn, nextOn;
  };
  // The rows run in order on one window, each event acting on the state the row before left
  // behind.
  const std::vector<Row> rows = {
      {"the start", [](QuestionFixture& t) { t.OpenExercise(); }, "", kBlue, true, false, true, false},
      {"a wrong answer", [](QuestionFixture& t) { t.Answer("1"); }, "×", kRed, true, false, true, false},
      {"a change", [](QuestionFixture& t) { t.Box()->setText("12"); }, "", kRed, true, false, true, false},
      {"a second wrong answer", [](QuestionFixture& t) { t.Click(qw::kAnswerButton); }, "×", kRed, true, false,
       true, false},
      {"a right answer", [](QuestionFixture& t) { t.Answer("7"); }, "◎", kBlue, true, false, false, true},
      {"a change after it", [](QuestionFixture& t) { t.Box()->setText("8"); }, "", kBlue, true, false, false, true},
      {"problem 20 shown", [](QuestionFixture& t) { t.RightAndNextUpTo(20); }, "", kBlue, true, false, true, false},
      {"a wrong answer to 20", [](QuestionFixture& t) { t.Answer("0"); }, "×", kRed, true, false, true, false},
      // Typing "18" emptied the "×"; hiding the mark keeps its caption and colour.
      {"the right answer to 20", [](QuestionFixture& t) { t.Answer("18"); }, "", kRed, false, true, false, true},
      {"a change after 20", [](QuestionFixture& t) { t.Box()->setText("3"); }, "", kRed, false, true, false, true},
      {"つぎへ after 20", [](QuestionFixture& t) { t.Click(qw::kNextButton); }, "終", kBlue, true, false, false,
       false},
      {"a change after 終", [](QuestionFixture& t) { t.Box()->setText("3"); }, "", kBlue, true, false, false, false},
  };
  // The action runs before SCOPED_TRACE, so only the checks carry the row's name.
  for (const Row& row : rows) {
    row.act(*this);
    SCOPED_TRACE(row.after);
    EXPECT_EQ(Mark(), row.mark);
    EXPECT_EQ(MarkColour(), row.colour);
    EXPECT_EQ(MarkShown(), row.markShown);
    EXPECT_EQ(RewardShown(), row.rewardShown);
    EXPECT_EQ(AnswerEnabled(), row.answerOn);
    EXPECT_EQ(NextEnabled(), row.nextOn);
  }
}

// The next button is disabled at the start, so a click neither advances n nor plays a cue.
TEST_F(QuestionFixture, DisabledButtonsIgnoreClicks) {
  Open(3, '+', 4);
  Click(qw::kNextButton);  // disabled at the start
  EXPECT_EQ(Fields().n, 1);
  EXPECT_TRUE(rig.media.Settings().empty());
}

}  // namespace
}  // namespace drill::testing
