// The rules of an exercise, without a window: each event's effects in their order, the
// fields they leave, the repeat check, the wrong-try limit, the end and its record.
#include "exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cp932.h"
#include "exercise_texts.h"
#include "fake_clock.h"
#include "utf8_text.h"

namespace drill {
namespace {

// Everything that happens, in order: the effects, the prompts and questions, the clock
// readings, the reseeds, the draws and the verdicts.
using Log = std::vector<std::string>;

// Text for the log and failure messages as UTF-8, with a lone surrogate shown as U+FFFD.
std::string U8(std::u16string_view text) { return Utf8FromUtf16(text); }

// Each byte becomes one unit, which is its UTF-16 form only for ASCII, such as the digits
// to_string gives.
std::u16string U16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// %g with its six significant digits keeps the expected texts short: 100.0 prints as "100",
// 3601.25 as "3601.25", and 86372.5 still exactly, while a seventh digit would be rounded away.
std::string Number(float x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(x));
  return text;
}

// The two mark colours appear by name and any other as its three numbers, so an unexpected colour
// still reads plainly in a failing log.
std::string ColourName(const Rgb& c) {
  if (c == texts::kRightColour) return "blue";
  if (c == texts::kWrongColour) return "red";
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string OnOff(bool on) { return on ? "on" : "off"; }

// One visitor out of many lambdas: it inherits each one's call operator, so std::visit picks the
// handler for the effect's type.
template <typename... Handlers>
struct EachEffect : Handlers... {
  using Handlers::operator()...;
};
// Lets EachEffect{...} take its base types from the lambdas passed in.
template <typename... Handlers>
EachEffect(Handlers...) -> EachEffect<Handlers...>;

// Each effect becomes one short line, the form in which the expected logs are written; std::visit
// will not compile unless every alternative of Effect has a handler.
std::string Describe(const Effect& e) {
  return std::visit(
      EachEffect{
          [](const effect::PlayCue& s) -> std::string {
            switch (s.cue) {
              case CueName::RightAnswer:
                return "cue right";
              case CueName::WrongAnswer:
                return "cue wrong";
              case CueName::NextProblem:
                return "cue next";
              case CueName::EndAsked:
                return "cue end";
            }
            // Reached only by a value outside the four enumerators; it also gives the lambda a
            // return on every path.
            return "cue ?";
          },
          [](const effect::ShowMark& s) { return "mark " + U8(s.text) + " " + ColourName(s.colour); },
          [](const effect::ClearMark&) -> std::string { return "clear mark"; },
          [](const effect::MarkShown& s) -> std::string { return s.shown ? "mark shown" : "mark hidden"; },
          [](const effect::RewardShown& s) -> std::string { return s.shown ? "reward shown" : "reward hidden"; },
          [](const effect::AnswerButton& s) { return "こたえ " + OnOff(s.enabled); },
          [](const effect::NextButton& s) { return "つぎへ " + OnOff(s.enabled); },
          [](const effect::ShowCounter& s) { return "counter " + (s.text.empty() ? "empty" : U8(s.text)); },
          [](const effect::ShowProblem& s) {
            // Three empty boxes are the clearing form of ShowProblem and are logged apart from a
            // real problem.
            if (s.boxes == ProblemBoxes{}) return std::string("problem empty");
            return "problem " + U8(s.boxes.first) + "|" + U8(s.boxes.op) + "|" + U8(s.boxes.second);
          },
          [](const effect::ClearAnswers&) -> std::string { return "clear answers"; },
          [](const effect::Recorded& s) { return "record " + std::to_string(s.problem); },
          [](const effect::FocusFirstBox&) -> std::string { return "focus"; },
          [](const effect::WriteHistory& s) { return "write " + U8(s.record.path); },
          [](const effect::FillResults&) -> std::string { return "fill results"; },
          [](const effect::CloseQuestions&) -> std::string { return "close"; },
          [](const effect::ShowResults&) -> std::string { return "show results"; },
      },
      e);
}

// A clock whose every reading is logged: "clock" for the time of day, "steady" for the clock
// problems are timed on.
class LoggedClock final : public Clock {
 public:
  explicit LoggedClock(Log& log) : log_(log) {}
  // The reading is logged as it is returned, so a test sees both that the wall clock was read and
  // the value the reseed then gets.
  float TimeOfDay() override {
    const float reading = inner_.TimeOfDay();
    log_.push_back("clock " + Number(reading));
    return reading;
  }
  double Steady() override {
    // Logs now as a float, the form that expected texts such as "steady 107.5" use; the value
    // returned is the fake clock's own.
    log_.push_back("steady " + Number(static_cast<float>(now)));
    return inner_.Steady();
  }

 private:
  testing::FakeClock inner_;
  Log& log_;

 public:
  // These are references into the fake clock's settings, so tests set the steady time and the wall
  // clock's step here; they are declared after inner_, and declaration order makes it exist before
  // they bind.
  double& now = inner_.now;
  double& wallStep = inner_.wallStep;
};

class LoggedRandom final : public RandomSource {
 public:
  explicit LoggedRandom(Log& log) : log_(log) {}
  // Only logs the reseed; every draw gives 0, and ScriptedSet never reads the source, so the
  // problems come from the script alone.
  void Reseed(float reading) override { log_.push_back("reseed " + Number(reading)); }
  float NextRandom() override { return 0.0f; }

 private:
  Log& log_;
};

struct Problem {
  ProblemBoxes boxes;
  std::u16string text;                // its ProblemText
  std::vector<std::u16string> right;  // the texts judged right
};

// Builds a problem with its boxes, its text and its one right answer; the text puts a blank before
// each number, so Sum(3, '+', 4) gives boxes 3|+|4, text " 3+ 4" and answer "7", and Sum(5, '-',
// 2) answers "3".
Problem Sum(int a, char op, int c) {
  const std::u16string sa = U16(std::to_string(a)), sc = U16(std::to_string(c)), sop(1, char16_t(op));
  return {{sa, sop, sc}, u" " + sa + sop + u" " + sc, {U16(std::to_string(op == '+' ? a + c : a - c))}};
}

// Hands out the problems it is given, in order; once they run out, new ones that repeat
// nothing ("k+0" for the k-th draw). Logs every draw and verdict.
class ScriptedSet final : public ProblemSet {
 public:
  ScriptedSet(std::deque<Problem>& upcoming, Log& log) : upcoming_(upcoming), log_(log) {}
  // draws_ counts scripted draws too, so a made-up problem is numbered by every draw so far: after
  // three scripted draws the fourth gives 104+0.
  ProblemBoxes NewProblem(RandomSource&, bool first) override {
    ++draws_;
    log_.push_back(first ? "draw first" : "draw");
    if (upcoming_.empty()) {
      current_ = Sum(100 + draws_, '+', 0);
    } else {
      current_ = upcoming_.front();
      upcoming_.pop_front();
    }
    return current_.boxes;
  }
  // Judged by exact equality with the whole list, so box order matters: 2,1 is right for 7÷3 and
  // 1,2 wrong; the typed texts are logged joined by commas.
  bool CheckAnswer(std::span<const std::u16string> answers) const override {
    std::string judged;
    for (const auto& a : answers) judged += (judged.empty() ? "" : ",") + U8(a);
    log_.push_back("judge " + judged);
    return std::vector<std::u16string>(answers.begin(), answers.end()) == current_.right;
  }
  std::u16string ProblemText() const override { return current_.text; }
  // The problem last drawn, from which AnswerRight reads its right texts.
  const Problem& Current() const { return current_; }

 private:
  std::deque<Problem>& upcoming_;
  Log& log_;
  Problem current_;
  int draws_ = 0;
};

class RecordingView final : public ExerciseView {
 public:
  explicit RecordingView(Log& log) : log_(log) {}
  // Keeps the effect as well as its line, so tests can look into its contents; onCarry runs after
  // both, so it can change the clock for whatever follows this effect.
  void Carry(const Effect& e) override {
    log_.push_back(Describe(e));
    effects.push_back(e);
    if (onCarry) onCarry(e);
  }
  // onAsk runs while the prompt counts as open and before the text is chosen, so a test can call
  // back into the exercise from there.
  std::u16string Ask(Prompt prompt) override {
    log_.push_back(prompt == Prompt::Date ? "ask date" : "ask id");
    if (onAsk) onAsk();
    if (typed.empty()) return {};  // cancel
    std::u16string text = typed.front();
    typed.pop_front();
    return text;
  }
  // An empty queue answers No, so a test that sets nothing never ends the exercise by accident;
  // the answer is logged before onConfirm runs.
  bool ConfirmEnd() override {
    const bool yes = !confirms.empty() && confirms.front();
    if (!confirms.empty()) confirms.pop_front();
    log_.push_back(yes ? "confirm yes" : "confirm no");
    if (onConfirm) onConfirm();
    return yes;
  }

  std::deque<std::u16string> typed;  // into the prompts in turn; none left = cancel
  std::deque<bool> confirms;         // answers to the end question in turn; none left = No
  std::vector<Effect> effects;
  std::function<void(const Effect&)> onCarry;
  std::function<void()> onAsk, onConfirm;

 private:
  Log& log_;
};

// The first effect of its kind, or null.
template <typename Step>
const Step* Find(const std::vector<Effect>& effects) {
  // Scans in order and stops at the first match; the pointer points into effects and lasts only
  // while that vector is unchanged.
  for (const Effect& e : effects)
    if (const auto* step = std::get_if<Step>(&e)) return step;
  return nullptr;
}

// Every field, as one text, so that "nothing changed" can be checked whole.
std::string Dump(const ExerciseFields& f) {
  // Problems 1 to 20 each appear as [text|time|tries]; times go through Number, so they compare to
  // six significant digits.
  std::string out = "n=" + std::to_string(f.n) + " lastnum=" + std::to_string(f.lastnum) +
                    " mytime=" + Number(f.mytime) + " date=" + U8(f.mydate) + " id=" + U8(f.myid);
  for (int k = 1; k <= kProblemsPerExercise; ++k)
    out += " [" + U8(f.mym.at(k)) + "|" + Number(f.mytt.at(k)) + "|" + std::to_string(f.mygotou.at(k)) + "]";
  return out;
}

// Concatenates the parts in order, for an expected log built from shared pieces.
Log Join(std::initializer_list<Log> parts) {
  Log all;
  for (const Log& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// What every "つぎへ" does before the number moves on.
const Log kNextOpening = {"cue next",      "こたえ on",  "つぎへ off", "problem empty",
                          "clear answers", "clear mark", "mark shown", "reward hidden"};

// Public, so the tables of events can drive it.
class ExerciseTest : public ::testing::Test {
 public:
  // The exercise calls problemset to make its set; the raw pointer kept in set lets tests read the
  // current problem, and it is good only while the exercise that owns that set lives.
  ExerciseTest() {
    profile.msgtitle = u"テスト";
    // Written with a backslash; the record paths the tests expect have a slash in its place.
    profile.prefix = u"rirekidata\\Fexercise";
    profile.problemset = [this] {
      auto made = std::make_unique<ScriptedSet>(upcoming, log);
      set = made.get();
      return made;
    };
  }

  // The profile is read in the constructor, so tests change profile before this; a second call
  // replaces the exercise and with it the problem set.
  void Make() { exercise = std::make_unique<Exercise>(profile, clock, random, view); }
  // Started with `first` as problem 1, the date and ID typed; the log begins after the start.
  void Started(Problem first = Sum(3, '+', 4), std::u16string date = u"8/1", std::u16string id = u"12") {
    // Pushed to the front, so this is problem 1 even if upcoming already holds later problems.
    upcoming.push_front(std::move(first));
    view.typed = {std::move(date), std::move(id)};
    Make();
    exercise->Start();
    Take();
  }
  // Hands over the log so far and empties it and the kept effects; a moved-from vector is in an
  // unspecified state, hence the clear.
  Log Take() {
    Log taken = std::move(log);
    log.clear();
    view.effects.clear();
    return taken;
  }
  void Answer(std::vector<std::u16string> typed) { exercise->Answer(typed); }
  void AnswerRight() { Answer(set->Current().right); }
  // Right answers and "つぎへ" until problem `last` is up.
  void UpTo(int last) {
    // Each round answers right and moves on, raising n by one, so it stops with problem last up
    // and unanswered; a right answer already given is ignored and Next still moves on.
    while (Fields().n < last) {
      AnswerRight();
      exercise->Next();
    }
  }
  // Started at 100 s with the ID `id`: problem 1 wrong once, then right at 102.5 s; problem 2
  // tried twice and wrong both times; the log empty after.
  void OneRightThenTwoWrong(std::u16string id) {
    // Steady time 100 at the start and 102.5 at the right answer make problem 1's time 2.5 s.
    clock.now = 100;
    Started(Sum(3, '+', 4), u"8/1", std::move(id));
    Answer({u"1"});
    clock.now = 102.5f;
    AnswerRight();
    upcoming = {Sum(5, '-', 2)};
    exercise->Next();
    // Problem 2 stays unanswered with two wrong tries, so the record holds an empty text for it.
    Answer({u"9"});
    Answer({u"9"});
    Take();
  }
  const ExerciseFields& Fields() const { return exercise->Fields(); }

  // Declared first, since the clock, source and view below keep references to it and members are
  // built in declaration order.
  Log log;
  LoggedClock clock{log};
  LoggedRandom random{log};
  RecordingView view{log};
  std::deque<Problem> upcoming;
  ScriptedSet* set = nullptr;
  DrillProfile profile;
  std::unique_ptr<Exercise> exercise;
};

// ---- the start ----

struct StartCase {
  const char* name;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
  std::deque<std::u16string> typed;
  std::u16string date, id;
};

class Start : public ExerciseTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Start, AsksBothPromptsThenReseedsAndPutsUpProblemOne) {
  clock.now = 3600.5f;
  upcoming = {Sum(3, '+', 4)};
  // Each case gives the texts to type; whatever Ask returns is stored unchanged.
  view.typed = GetParam().typed;
  // The time of problem 1 runs from the end of the start: a clock moving on during the
  // draw shows the reading is taken after it.
  view.onCarry = [this](const Effect& e) {
    if (std::holds_alternative<effect::ShowProblem>(e)) clock.now = 3601.25f;
  };
  Make();
  // The exercise is not started until Start runs; from its first prompt on, Started is true.
  EXPECT_FALSE(exercise->Started());
  exercise->Start();
  EXPECT_TRUE(exercise->Started());
  EXPECT_EQ(Take(), (Log{"ask date", "ask id", "clock 3600.5", "reseed 3600.5", "つぎへ off", "counter ［もんだい 1］",
                         "draw first", "problem 3|+|4", "steady 3601.25"}));
  EXPECT_EQ(Fields().mydate, GetParam().date);
  EXPECT_EQ(Fields().myid, GetParam().id);
  EXPECT_EQ(Fields().n, 1);
  EXPECT_EQ(Fields().mytime, 3601.25f);
  // A default field set given only what the start writes, compared whole, shows that no problem's
  // entry was touched.
  ExerciseFields untouched;
  untouched.n = 1;
  untouched.mytime = 3601.25f;
  untouched.mydate = GetParam().date;
  untouched.myid = GetParam().id;
  EXPECT_EQ(Dump(Fields()), Dump(untouched));  // no problem has a record yet

  exercise->Start();  // a later activation
  EXPECT_EQ(Take(), Log{});
}

// Full-width and blank texts, cancelled prompts and slashes: the start neither checks nor alters
// any of them.
INSTANTIATE_TEST_SUITE_P(Typed, Start,
                         ::testing::Values(StartCase{"AsTyped", {u"８／１ です", u"  "}, u"８／１ です", u"  "},
                                           StartCase{"BothCancelled", {}, u"", u""},
                                           StartCase{"SlashDateAndId", {u"8/1", u"a/b"}, u"8/1", u"a/b"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The re-entrant calls come during the first prompt, when the phase is already Prompting, so each
// is refused and the log holds the one start.
TEST_F(ExerciseTest, AStartAskedForAgainDuringItsPromptsAsksNothingMore) {
  upcoming = {Sum(3, '+', 4)};
  view.typed = {u"8/1", u"12"};
  bool reentered = false;
  view.onAsk = [&] {
    // exchange returns the old flag, so only the first prompt re-enters.
    if (std::exchange(reentered, true)) return;
    exercise->Start();
    exercise->Answer(std::vector<std::u16string>{u"7"});
    exercise->Next();
    exercise->End();
  };
  Make();
  exercise->Start();
  EXPECT_EQ(Take(), (Log{"ask date", "ask id", "clock 0", "reseed 0", "つぎへ off", "counter ［もんだい 1］",
                         "draw first", "problem 3|+|4", "steady 0"}));
  EXPECT_EQ(Fields().myid, u"12");
}

// ---- "こたえ" ----

struct AnswerCase {
  const char* name;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
  int boxes;
  int at;  // the problem answered
  std::vector<std::u16string> typed;
  Log expected;
  float time;  // mytt of the problem afterwards
  // Whether the problem's text is kept afterwards, which happens only on a right answer.
  bool recorded;
  std::int16_t tries;
};

class AnswerTest : public ExerciseTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, CueMarkButtonsRecordFocusInThatOrder) {
  const AnswerCase& c = GetParam();
  profile.boxes = c.boxes;
  // The two-box problem is 7÷3, with quotient 2 then remainder 1 as its right texts.
  Problem quotient{{u"7", u"÷", u"3"}, u" 7÷ 3", {u"2", u"1"}};
  clock.now = 100;
  Started(c.boxes == 2 ? quotient : Sum(3, '+', 4));
  // Every later problem is the same, so UpTo can answer each right on its way to at.
  for (int k = 2; k <= c.at; ++k) upcoming.push_back(c.boxes == 2 ? quotient : Sum(3, '+', 4));
  UpTo(c.at);
  const std::string text = U8(set->Current().text);
  Take();

  // Whether the answered problem's entries have changed yet, at each effect.
  const std::string before = Dump(Fields());
  std::vector<bool> changed;
  // At each effect, notes whether any field differs from its state before the answer.
  view.onCarry = [&](const Effect&) { changed.push_back(Dump(Fields()) != before); };
  clock.now = 107.5f;
  Answer(c.typed);
  const std::vector<Effect> effects = view.effects;
  EXPECT_EQ(Take(), c.expected);

  const int n = c.at;
  EXPECT_EQ(Fields().n, n);
  EXPECT_EQ(Fields().mytime, 100.0f);  // never touched by an answer
  EXPECT_EQ(Fields().mytt.at(n), c.time);
  EXPECT_EQ(U8(Fields().mym.at(n)), c.recorded ? text : "");
  EXPECT_EQ(Fields().mygotou.at(n), c.tries);
  // The fields change at the record and not before.
  const auto record = std::find_if(effects.begin(), effects.end(),
                                   [](const Effect& e) { return std::holds_alternative<effect::Recorded>(e); });
  ASSERT_NE(record, effects.end());
  ASSERT_EQ(changed.size(), effects.size());
  for (std::size_t k = 0; k < changed.size(); ++k)
    EXPECT_EQ(changed[k], k >= static_cast<std::size_t>(record - effects.begin())) << Describe(effects[k]);
}

// The only clock reading sits between the buttons and the record: 107.5 minus the 100 of the start
// gives problem 1's 7.5 s.
const Log kRightTo1 = {"judge 7",   "cue right",   "mark ◎ blue", "こたえ off",
                       "つぎへ on", "steady 107.5", "record 1",    "focus"};
// A wrong answer reads no clock; つぎへ is disabled before こたえ is enabled.
const Log kWrongTo1 = {"judge 6", "cue wrong", "mark × red", "つぎへ off", "こたえ on", "record 1", "focus"};

INSTANTIATE_TEST_SUITE_P(
    Verdicts, AnswerTest,
    ::testing::Values(
        AnswerCase{"RightOneBox", 1, 1, {u"7"}, kRightTo1, 7.5f, true, 0},
        AnswerCase{"WrongOneBox", 1, 1, {u"6"}, kWrongTo1, 0.0f, false, 1},
        AnswerCase{"RightTwoBoxesMovesNoFocus",
                   2,
                   1,
                   {u"2", u"1"},
                   {"judge 2,1", "cue right", "mark ◎ blue", "こたえ off", "つぎへ on", "steady 107.5", "record 1"},
                   7.5f,
                   true,
                   0},
        AnswerCase{"WrongTwoBoxesMovesNoFocus",
                   2,
                   1,
                   {u"1", u"2"},
                   {"judge 1,2", "cue wrong", "mark × red", "つぎへ off", "こたえ on", "record 1"},
                   0.0f,
                   false,
                   1},
        AnswerCase{"RightToTwentyShowsTheRewardInsteadOfTheMark",
                   1,
                   20,
                   {u"7"},
                   {"judge 7", "cue right", "mark hidden", "reward shown", "こたえ off", "つぎへ on", "steady 107.5",
                    "record 20", "focus"},
                   7.5f,
                   true,
                   0},
        AnswerCase{"WrongToTwentyIsLikeAnyOther",
                   1,
                   20,
                   {u"0"},
                   {"judge 0", "cue wrong", "mark × red", "つぎへ off", "こたえ on", "record 20", "focus"},
                   0.0f,
                   false,
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

// Both wrong tries at 103 leave the time at 0; the right answer at 107.5 records 7.5, counted from
// the display at 100.
TEST_F(ExerciseTest, TheTimeRunsFromTheDisplayThroughEveryWrongTry) {
  clock.now = 100;
  Started();
  clock.now = 103;
  Answer({u"6"});
  Answer({u"5"});
  EXPECT_EQ(Fields().mygotou.at(1), 2);
  EXPECT_EQ(Fields().mytt.at(1), 0.0f);
  clock.now = 107.5f;
  AnswerRight();
  EXPECT_EQ(Fields().mytt.at(1), 7.5f);
  EXPECT_EQ(Fields().mym.at(1), u" 3+ 4");
  EXPECT_EQ(Fields().mygotou.at(1), 2);
  EXPECT_EQ(Fields().mytime, 100.0f);
}

// The wall clock moves on its own while a problem is up: past midnight, or set back or on (an
// NTP correction). The time recorded is what really passed; the random source still reads the
// wall clock as it now stands.
struct WallCase {
  const char* name;
  friend void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }
  double shown;     // the steady reading when problem 1 is put up
  double step;      // what the wall clock is set by while it is up
  double took;      // seconds really passed until its right answer
  float wallAfter;  // the wall clock's reading at the next draw
};

class WallClock : public ExerciseTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallClock, TheRecordedTimeIsTheTimeThatPassed) {
  const WallCase& c = GetParam();
  clock.now = c.shown;
  Started();
  // The step moves only the wall clock; the steady time is set on its own, so the recorded time
  // depends on it alone.
  clock.wallStep = c.step;
  clock.now = c.shown + c.took;
  AnswerRight();
  EXPECT_FLOAT_EQ(Fields().mytt.at(1), static_cast<float>(c.took));
  upcoming = {Sum(5, '-', 2)};
  Take();
  exercise->Next();
  const Log log = Take();
  // The next draw reseeds with the wall clock as it then stands, step included.
  EXPECT_NE(std::find(log.begin(), log.end(), "reseed " + Number(c.wallAfter)), log.end()) << ::testing::PrintToString(log);
}

// Each expected wall reading is the steady time plus the step, taken within a day: 86399 + 3.5 =
// 86402.5 gives 2.5, and 30 + 2.5 − 60 = −27.5 gives 86372.5.
INSTANTIATE_TEST_SUITE_P(
    Steps, WallClock,
    ::testing::Values(WallCase{"across_midnight", 86399, 0, 3.5, 2.5f},
                      WallCase{"set_back_a_minute", 36000, -60, 2, 35942},
                      WallCase{"set_back_an_hour", 36000, -3600, 2, 32402},
                      WallCase{"set_on_two_hours", 36000, 7200, 2, 43202},
                      WallCase{"set_back_past_midnight", 30, -60, 2.5, 86372.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExerciseTest, WrongTriesStopAtTheCountersLimit) {
  constexpr int kLimit = std::numeric_limits<std::int16_t>::max();
  Started();
  // The last of these kLimit + 1 answers finds the count at 32767 and leaves it there.
  for (int k = 0; k < kLimit + 1; ++k) Answer({u"0"});
  EXPECT_EQ(Fields().mygotou.at(1), kLimit);
  Take();
  Answer({u"0"});  // past the limit: still a wrong answer in every other way
  EXPECT_EQ(Take(), (Log{"judge 0", "cue wrong", "mark × red", "つぎへ off", "こたえ on", "record 1", "focus"}));
  EXPECT_EQ(Fields().mygotou.at(1), kLimit);
  // The start was at steady time 0, so this answer records 9 s.
  clock.now = 9;
  AnswerRight();
  EXPECT_EQ(Fields().mytt.at(1), 9.0f);
  EXPECT_EQ(Fields().mym.at(1), u" 3+ 4");
  EXPECT_EQ(Fields().mygotou.at(1), kLimit);
}

TEST_F(ExerciseTest, AChangeOfTheTypedTextClearsTheMarkAndNothingElse) {
  // The moments run in turn on one fixture, each reaching on from the state the one before left.
  const std::vector<std::pair<const char*, std::function<void()>>> moments = {
      {"before the start", [this] { Make(); }},
      {"at problem 1", [this] { Started(); }},
      {"after a wrong answer", [this] { Answer({u"1"}); }},
      {"after the right answer", [this] { AnswerRight(); }},
      {"at problem 20", [this] { UpTo(20); }},
      {"after 終",
       [this] {
         AnswerRight();
         exercise->Next();
       }},
  };
  for (const auto& [when, reach] : moments) {
    SCOPED_TRACE(when);
    reach();
    Take();
    const std::string before = Dump(Fields());
    exercise->TextChanged();
    // The mark is cleared at every moment, before the start and after 終 as well: TextChanged
    // checks no phase.
    EXPECT_EQ(Take(), Log{"clear mark"});
    EXPECT_EQ(Dump(Fields()), before);
  }
}

// ---- "つぎへ" ----

TEST_F(ExerciseTest, NextPutsUpTheFollowingProblemWithItsOwnClock) {
  // With two boxes the focus still moves, unlike after an answer.
  for (int boxes : {1, 2}) {
    SCOPED_TRACE(boxes);
    profile.boxes = boxes;
    upcoming.clear();
    clock.now = 50;
    Started(Problem{{u"3", u"+", u"4"}, u" 3+ 4", {u"7"}});
    AnswerRight();
    upcoming = {Sum(5, '-', 2)};
    clock.now = 60;
    Take();
    // Problem 2's clock, 60, is read before the reseed and the draw it sees.
    exercise->Next();
    // Both box counts end with the focus in the first box.
    EXPECT_EQ(
        Take(),
        Join({kNextOpening,
              {"steady 60", "counter ［もんだい 2］", "clock 60", "reseed 60", "draw", "problem 5|-|2", "focus"}}));
    EXPECT_EQ(Fields().n, 2);
    EXPECT_EQ(Fields().mytime, 60.0f);
    EXPECT_EQ(Fields().mym.at(1), u" 3+ 4");
    EXPECT_EQ(Fields().mym.at(2), u"");  // recorded only at its right answer
  }
}

TEST_F(ExerciseTest, NextAfterTwentyShowsTheEndMarkAndDrawsNothing) {
  for (int boxes : {1, 2}) {
    SCOPED_TRACE(boxes);
    profile.boxes = boxes;
    clock.now = 10;
    Started();
    UpTo(20);
    AnswerRight();
    // This is problem 20's start time; the last つぎへ reads no clock, so it must stay.
    const double problem20 = Fields().mytime;
    clock.now = 99;
    Take();
    exercise->Next();
    EXPECT_EQ(Take(), Join({kNextOpening, {"こたえ off", "つぎへ off", "mark 終 blue", "counter empty", "focus"}}));
    // n passes from 20 to 21, which empties the counter.
    EXPECT_EQ(Fields().n, 21);
    EXPECT_EQ(Fields().mytime, problem20);
    // Problem 20's text is kept too, since its right answer came before 終.
    for (int k = 1; k <= 20; ++k) EXPECT_NE(Fields().mym.at(k), u"") << k;
  }
}

struct RepeatCase {
  const char* name;
  friend void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }
  bool norepeat;
  std::vector<Problem> draws;  // what problem 3's draws give, in turn
  int drawn;                   // how many of them "つぎへ" takes
  std::string shown;
};

class RepeatCheck : public ExerciseTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCheck, RedrawsOnlyWhileTheDrawRepeatsAnEarlierProblem) {
  const RepeatCase& c = GetParam();
  profile.norepeat = c.norepeat;
  clock.now = 50;
  Started(Sum(3, '+', 4));
  AnswerRight();
  upcoming = {Sum(5, '-', 2)};
  exercise->Next();
  AnswerRight();
  upcoming.assign(c.draws.begin(), c.draws.end());
  clock.now = 60;  // an unchanged reading for every redraw
  Take();
  exercise->Next();

  Log draws;
  // Each draw, kept or rejected, logs its own wall reading and reseed.
  for (int k = 0; k < c.drawn; ++k) draws.insert(draws.end(), {"clock 60", "reseed 60", "draw"});
  // A rejected draw is never shown: only the accepted one reaches the boxes.
  EXPECT_EQ(Take(),
            Join({kNextOpening, {"steady 60", "counter ［もんだい 3］"}, draws, {"problem " + c.shown, "focus"}}));
  EXPECT_EQ(Fields().n, 3);
  // The draws left in the script show how many つぎへ took.
  EXPECT_EQ(upcoming.size(), c.draws.size() - static_cast<std::size_t>(c.drawn));
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, RepeatCheck,
    ::testing::Values(
        // Problem 1 again, then problem 2, then 4 + 3: new, since its text differs from 3 + 4.
        RepeatCase{"AnyEarlierProblemIsRejected", true, {Sum(3, '+', 4), Sum(5, '-', 2), Sum(4, '+', 3)}, 3, "4|+|3"},
        RepeatCase{"RepeatsAllowed", false, {Sum(3, '+', 4), Sum(5, '-', 2), Sum(4, '+', 3)}, 1, "3|+|4"},
        // The texts are compared exactly: one blank less is another problem.
        RepeatCase{"ExactTexts", true, {Problem{{u"3", u"+", u"4"}, u" 3+4", {u"7"}}}, 1, "3|+|4"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- events that cannot happen now ----

struct IgnoredCase {
  const char* name;
  friend void PrintTo(const IgnoredCase& c, std::ostream* os) { *os << c.name; }
  std::function<void(ExerciseTest&)> reach;
  std::function<void(Exercise&)> event;
};

class Ignored : public ExerciseTest, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(Ignored, HasNoEffectAndChangesNothing) {
  GetParam().reach(*this);
  Take();
  const std::string before = Dump(Fields());
  GetParam().event(*exercise);
  // An empty log means no effect, prompt, clock reading, reseed or draw.
  EXPECT_EQ(Take(), Log{});
  EXPECT_EQ(Dump(Fields()), before);
}

// Right for the default problem 3 + 4, so a refused answer cannot pass for a wrong one.
const std::vector<std::u16string> kSeven = {u"7"};

INSTANTIATE_TEST_SUITE_P(
    Events, Ignored,
    ::testing::Values(
        IgnoredCase{"AnswerBeforeTheStart", [](ExerciseTest& t) { t.Make(); }, [](Exercise& e) { e.Answer(kSeven); }},
        IgnoredCase{"NextBeforeTheStart", [](ExerciseTest& t) { t.Make(); }, [](Exercise& e) { e.Next(); }},
        IgnoredCase{"EndBeforeTheStart", [](ExerciseTest& t) { t.Make(); }, [](Exercise& e) { e.End(); }},
        IgnoredCase{"NextBeforeTheRightAnswer", [](ExerciseTest& t) { t.Started(); }, [](Exercise& e) { e.Next(); }},
        IgnoredCase{"NextAfterAWrongAnswer",
                    [](ExerciseTest& t) {
                      t.Started();
                      t.exercise->Answer(std::vector<std::u16string>{u"1"});
                    },
                    [](Exercise& e) { e.Next(); }},
        IgnoredCase{"ASecondAnswerAfterTheRightOne",
                    [](ExerciseTest& t) {
                      t.Started();
                      t.AnswerRight();
                    },
                    [](Exercise& e) { e.Answer(kSeven); }},
        IgnoredCase{"ASecondStart", [](ExerciseTest& t) { t.Started(); }, [](Exercise& e) { e.Start(); }},
        IgnoredCase{"AnswerAfterTheEndMark",
                    [](ExerciseTest& t) {
                      t.Started();
                      t.UpTo(20);
                      t.AnswerRight();
                      t.exercise->Next();
                    },
                    [](Exercise& e) { e.Answer(std::vector<std::u16string>{u"120"}); }},
        IgnoredCase{"NextAfterTheEndMark",
                    [](ExerciseTest& t) {
                      t.Started();
                      t.UpTo(20);
                      t.AnswerRight();
                      t.exercise->Next();
                    },
                    [](Exercise& e) { e.Next(); }},
        IgnoredCase{"EveryEventAfterTheEnd",
                    [](ExerciseTest& t) {
                      t.Started();
                      // Yes, so the exercise has ended before the events arrive.
                      t.view.confirms = {true};
                      t.exercise->End();
                    },
                    [](Exercise& e) {
                      e.Start();
                      e.Answer(kSeven);
                      e.Next();
                      e.End();
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- "おわり" ----

TEST_F(ExerciseTest, NoToTheEndQuestionKeepsTheExerciseWhereItWas) {
  clock.now = 20;
  Started();
  Answer({u"5"});
  Take();
  const std::string before = Dump(Fields());
  view.confirms = {false};
  exercise->End();
  // No answers the end question: only the cue and the question are logged, and nothing is written
  // or closed.
  EXPECT_EQ(Take(), (Log{"cue end", "confirm no"}));
  // The refused end leaves every field as it was, the wrong try included.
  EXPECT_EQ(Dump(Fields()), before);

  // The exercise goes on, and a later "おわり" asks again.
  AnswerRight();
  EXPECT_EQ(Fields().mym.at(1), u" 3+ 4");
  Take();
  view.confirms = {false};
  exercise->End();
  EXPECT_EQ(Take(), (Log{"cue end", "confirm no"}));
}

TEST_F(ExerciseTest, EventsWhileTheEndQuestionIsOpenAreIgnored) {
  Started();
  AnswerRight();
  Take();
  view.confirms = {false};
  bool reentered = false;
  // Runs while the question is open; after AnswerRight a Next would move on, so n staying 1 shows
  // these calls were refused.
  view.onConfirm = [&] {
    if (std::exchange(reentered, true)) return;
    exercise->End();  // a close request from outside
    exercise->Next();
    exercise->Answer(std::vector<std::u16string>{u"7"});
  };
  exercise->End();
  EXPECT_EQ(Take(), (Log{"cue end", "confirm no"}));
  EXPECT_EQ(Fields().n, 1);
}

TEST_F(ExerciseTest, YesWritesTheRecordThenFillsClosesAndShows) {
  OneRightThenTwoWrong(u"12");

  view.confirms = {true};
  exercise->End();
  // The record is written before the results are filled, the question window closed and the
  // results shown.
  EXPECT_EQ(Take(), (Log{"cue end", "confirm yes", "write rirekidata/Fexercise12.txt", "fill results", "close",
                         "show results"}));
  EXPECT_EQ(Fields().lastnum, 2);  // an early end writes the current problem too
}

TEST_F(ExerciseTest, TheRecordAndTheResultsHoldTheExercise) {
  OneRightThenTwoWrong(u"a/b");
  view.confirms = {true};
  exercise->End();

  const auto* write = Find<effect::WriteHistory>(view.effects);
  ASSERT_NE(write, nullptr);
  // The slash in the ID becomes an underscore in the file name.
  EXPECT_EQ(write->record.path, u"rirekidata/Fexercisea_b.txt");
  ASSERT_TRUE(write->record.bytes.has_value());
  // The header, problem 1 with its 2.5 s and one wrong try, and problem 2 unanswered: an empty
  // text, "." for its time and its two tries; each line ends CR LF.
  EXPECT_EQ(*write->record.bytes, ToCp932(u"\"問題内容\",\"解答時間\",\"誤答回数\",\"解答日付\"\r\n"
                                          u"\" 3+ 4\",\"2.5\",1,\"8/1\"\r\n"
                                          u"\"\",\".\",2,\"8/1\"\r\n"));
  const auto* fill = Find<effect::FillResults>(view.effects);
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->cells.m.at(1), u" 3+ 4");
  EXPECT_EQ(fill->cells.tt.at(1), u" 2.5");
  EXPECT_EQ(fill->cells.gotou.at(1), u" 1");
  // Problem 2 was never answered right, so its three cells stay empty though it had two wrong
  // tries.
  for (const auto* cells : {&fill->cells.m, &fill->cells.tt, &fill->cells.gotou}) EXPECT_EQ(cells->at(2), u"");
  EXPECT_EQ(fill->cells.labid, u"a/b");  // as typed; only the file name is made safe
  EXPECT_EQ(fill->cells.labdate, u"8/1");
}

struct EndCase {
  const char* name;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
  std::function<void(ExerciseTest&)> reach;
  std::u16string id;
  Log expected;
  int lastnum;
  int answered;  // rows of the record with a problem text
};

class EndTest : public ExerciseTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, AsksUnlessOverAndRecordsUpToTheCurrentProblem) {
  const EndCase& c = GetParam();
  Started(Sum(3, '+', 4), u"8/1", c.id);
  c.reach(*this);
  Take();
  view.confirms = {true};
  exercise->End();
  const auto* fill = Find<effect::FillResults>(view.effects);
  ASSERT_NE(fill, nullptr);
  int answered = 0;
  // Texts are recorded only at a right answer, so this counts problems answered right.
  for (int k = 1; k <= kProblemsPerExercise; ++k) answered += fill->cells.m.at(k).empty() ? 0 : 1;
  EXPECT_EQ(answered, c.answered);
  EXPECT_EQ(Take(), c.expected);
  EXPECT_EQ(Fields().lastnum, c.lastnum);
}

const Log kFinish = {"fill results", "close", "show results"};

// At problem 7 answered wrong, lastnum is 7 with six texts; after 終, n is 21 but lastnum stays 20;
// an ID of blanks still names a file.
INSTANTIATE_TEST_SUITE_P(
    Moments, EndTest,
    ::testing::Values(EndCase{"BeforeProblemOneIsAnswered", [](ExerciseTest&) {}, u"12",
                              Join({{"cue end", "confirm yes", "write rirekidata/Fexercise12.txt"}, kFinish}), 1, 0},
                      EndCase{"AtProblemSevenAnsweredWrong",
                              [](ExerciseTest& t) {
                                t.UpTo(7);
                                t.exercise->Answer(std::vector<std::u16string>{u"x"});
                              },
                              u"12", Join({{"cue end", "confirm yes", "write rirekidata/Fexercise12.txt"}, kFinish}), 7,
                              6},
                      EndCase{"AfterTheRightAnswerToTwenty",
                              [](ExerciseTest& t) {
                                t.UpTo(20);
                                t.AnswerRight();
                              },
                              u"12", Join({{"cue end", "confirm yes", "write rirekidata/Fexercise12.txt"}, kFinish}),
                              20, 20},
                      EndCase{"AfterTheEndMarkNoCueNoQuestion",
                              [](ExerciseTest& t) {
                                t.UpTo(20);
                                t.AnswerRight();
                                t.exercise->Next();
                              },
                              u"12", Join({{"write rirekidata/Fexercise12.txt"}, kFinish}), 20, 20},
                      EndCase{"AnEmptyIdWritesNoRecord", [](ExerciseTest&) {}, u"",
                              Join({{"cue end", "confirm yes"}, kFinish}), 1, 0},
                      EndCase{"AnIdOfBlanksIsNotEmpty", [](ExerciseTest&) {}, u"  ",
                              Join({{"cue end", "confirm yes", "write rirekidata/Fexercise  .txt"}, kFinish}), 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExerciseTest, AFinishedExerciseRecordsTwentyRows) {
  Started();
  UpTo(20);
  AnswerRight();
  exercise->Next();
  Take();
  // No answer is queued: after 終 the end asks nothing, so it finishes straight away.
  exercise->End();
  const auto* write = Find<effect::WriteHistory>(view.effects);
  ASSERT_NE(write, nullptr);
  ASSERT_TRUE(write->record.bytes.has_value());
  const std::string& bytes = *write->record.bytes;
  std::size_t lines = 0;
  for (char ch : bytes) lines += ch == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 21u);  // the header and twenty rows
  // The last row ends with CR LF like the others.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

}  // namespace
}  // namespace drill
