// The order of a click's effects on the question window. Every moment the window gives away
// while a click runs (a media command, a button enabled or disabled, the mark's colour, the
// focus about to move or moved, an answer box's text, a clock reading, a reseed or a draw) is
// caught together with what the window shows at that moment; the effects a pupil meets must
// appear in their order, each one on its own.
#include <QLineEdit>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "drill_cues.h"
#include "question_fixture.h"

namespace drill::testing {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// What the window shows, and the record it keeps of the problem being answered, at one moment.
struct Moment {
  std::string hook;               // what gave the moment away
  std::size_t settingsGiven = 0;  // media settings given since the click began
  QString mark;
  QColor markColour;
  bool markShown = false;
  bool rewardShown = false;
  bool answerEnabled = false;
  bool nextEnabled = false;
  const QWidget* focus = nullptr;
  QString answerBox;
  QString counter;
  QString problem;
  std::int16_t n = 0;
  double mytime = 0;
  float tt = 0;          // of the problem that was up when the click began
  std::u16string m;      // likewise
  std::int16_t gotou = 0;  // likewise
};

// One effect of a click, and whether a moment shows it done.
struct Effect {
  std::string name;
  std::function<bool(const Moment&)> done;
};

// Stand-ins that pass everything on and report each call as a moment.
class WatchedClock final : public Clock {
 public:
  WatchedClock(Clock& inner, std::function<void(std::string)> seen) : inner_(inner), seen_(std::move(seen)) {}
  float TimeOfDay() override {
    seen_("clock read");  // before the caller has the reading
    return inner_.TimeOfDay();
  }
  double Steady() override {
    seen_("clock read");
    return inner_.Steady();
  }

 private:
  Clock& inner_;
  std::function<void(std::string)> seen_;
};

class WatchedRandom final : public RandomSource {
 public:
  WatchedRandom(RandomSource& inner, std::function<void(std::string)> seen) : inner_(inner), seen_(std::move(seen)) {}
  void Reseed(float reading) override {
    inner_.Reseed(reading);
    seen_("reseed");
  }
  float NextRandom() override {
    seen_("draw");
    return inner_.NextRandom();
  }

 private:
  RandomSource& inner_;
  std::function<void(std::string)> seen_;
};

class WatchedMedia final : public MediaControl {
 public:
  WatchedMedia(RecordingMediaControl& inner, std::function<void(std::string)> seen)
      : inner_(inner), seen_(std::move(seen)) {}
  void SetFileName(std::u16string name) override {
    const std::string text = QString::fromStdU16String(name).toStdString();
    inner_.SetFileName(std::move(name));
    seen_("file name " + text);
  }
  void SetCommand(std::u16string_view command) override {
    inner_.SetCommand(command);
    seen_("command " + QString::fromStdU16String(std::u16string(command)).toStdString());
  }

 private:
  RecordingMediaControl& inner_;
  std::function<void(std::string)> seen_;
};

// Reports the widget events that Qt sends at once, while the click is still running.
class WidgetEvents final : public QObject {
 public:
  explicit WidgetEvents(std::function<void(std::string)> seen) : seen_(std::move(seen)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    const std::string name = o->objectName().toStdString();
    switch (e->type()) {
      case QEvent::EnabledChange:
        seen_(name + (static_cast<QWidget*>(o)->isEnabled() ? " enabled" : " disabled"));
        break;
      case QEvent::PaletteChange: seen_(name + " colour"); break;
      case QEvent::Show: seen_(name + " shown"); break;
      case QEvent::Hide: seen_(name + " hidden"); break;
      case QEvent::FocusAboutToChange: seen_("focus leaving " + name); break;
      case QEvent::FocusIn: seen_("focus into " + name); break;
      default: break;
    }
    return false;
  }

 private:
  std::function<void(std::string)> seen_;
};

class EffectOrder : public QuestionFixture {
 protected:
  // Opens orvalen over the watched services with a op c as problem 1, and makes the window
  // the active one, so that the focus moves as on a desktop (with its focus events).
  void OpenWatched(int a, char op, int c) {
    rig.dialogs.inputs = {u"8/1", u"12"};
    rig.random.Push(OneDigitDraw(a, op, c));
    window = std::make_unique<QuestionWindow>(
        profile, DrillServices{clock_, random_, rig.dialogs, media_, [this] { ++rig.endProgramCalls; }}, QString());
    OpenAndActivate(*window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(&events_);
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
      QObject::connect(box, &QLineEdit::textChanged, window.get(), [this, box] { Seen(box->objectName().toStdString() + " text changed"); });
  }

  // The moments of `click`, and last the state it leaves.
  std::vector<Moment> Watch(const std::function<void()>& click) {
    moments_.clear();
    rig.media.Clear();
    problemUp_ = Fields().n;
    watching_ = true;
    click();
    Seen("after the click");
    watching_ = false;
    return moments_;
  }

  void Seen(std::string hook) {
    if (!watching_) return;
    Moment m;
    m.hook = std::move(hook);
    m.settingsGiven = rig.media.Settings().size();
    m.mark = Mark();
    m.markColour = MarkColour();
    m.markShown = MarkShown();
    m.rewardShown = RewardShown();
    m.answerEnabled = AnswerEnabled();
    m.nextEnabled = NextEnabled();
    m.focus = window->focusWidget();
    m.answerBox = Box()->text();
    m.counter = Label(qw::kCounter)->text();
    m.problem = ShownProblem();
    m.n = Fields().n;
    m.mytime = Fields().mytime;
    m.tt = Fields().mytt.at(problemUp_);
    m.m = Fields().mym.at(problemUp_);
    m.gotou = Fields().mygotou.at(problemUp_);
    moments_.push_back(std::move(m));
  }

  // How many of `order` each moment shows done, whenever that number changes. A moment that
  // shows a later effect done before an earlier one fails the test.
  static std::vector<int> Progression(const std::vector<Moment>& moments, const std::vector<Effect>& order) {
    std::vector<int> progression;
    for (const Moment& m : moments) {
      std::size_t k = 0;
      while (k < order.size() && order[k].done(m)) ++k;
      for (std::size_t later = k + 1; later < order.size(); ++later)
        EXPECT_FALSE(order[later].done(m)) << order[later].name << " before " << order[k].name << ", at " << m.hook;
      if (progression.empty() || progression.back() != static_cast<int>(k)) progression.push_back(static_cast<int>(k));
    }
    return progression;
  }

  // The moments with the effects each shows done, for a failure's message.
  static std::string Describe(const std::vector<Moment>& moments, const std::vector<Effect>& order) {
    std::ostringstream out;
    for (const Moment& m : moments) {
      out << "\n  " << m.hook << ":";
      for (const Effect& e : order)
        if (e.done(m)) out << " [" << e.name << "]";
    }
    return out.str();
  }

  Effect CueGiven(const std::string& name, const drill::Cue& cue) const {
    const std::size_t all = CueSettings(cue).size();
    return {name, [all](const Moment& m) { return m.settingsGiven == all; }};
  }

  WidgetEvents events_{[this](std::string hook) { Seen(std::move(hook)); }};
  WatchedClock clock_{rig.clock, [this](std::string hook) { Seen(std::move(hook)); }};
  WatchedRandom random_{rig.random, [this](std::string hook) { Seen(std::move(hook)); }};
  WatchedMedia media_{rig.media, [this](std::string hook) { Seen(std::move(hook)); }};
  std::vector<Moment> moments_;
  bool watching_ = false;
  int problemUp_ = 0;
};

TEST_F(EffectOrder, ARightAnswerCueThenMarkThenButtonsThenRecordThenFocus) {
  rig.clock.now = 100;
  OpenWatched(3, '+', 4);
  rig.clock.now = 107.5f;
  Box()->setText(QStringLiteral("7"));
  Button(qw::kAnswerButton)->setFocus();  // where a pupil's click puts it
  const std::vector<Moment> moments = Watch([&] { Click(qw::kAnswerButton); });

  const QWidget* box = Box();
  const std::vector<Effect> order = {
      CueGiven("the right-answer cue", kRightAnswerCue),
      {"◎ in bright blue", [](const Moment& m) { return m.mark == QStringLiteral("◎") && m.markColour == kBlue && m.markShown; }},
      {"こたえ disabled, つぎへ enabled", [](const Moment& m) { return !m.answerEnabled && m.nextEnabled; }},
      {"the time and the problem recorded", [](const Moment& m) { return m.tt == 7.5f && m.m == u" 3+ 4"; }},
      {"the focus in the answer box", [box](const Moment& m) { return m.focus == box; }},
  };
  EXPECT_EQ(rig.media.Settings(), CueSettings(kRightAnswerCue));
  EXPECT_EQ(Progression(moments, order), (std::vector<int>{0, 1, 2, 3, 4, 5})) << Describe(moments, order);
}

TEST_F(EffectOrder, AWrongAnswerCueThenMarkThenCountThenFocus) {
  rig.clock.now = 100;
  OpenWatched(3, '+', 4);
  Box()->setText(QStringLiteral("6"));
  Button(qw::kAnswerButton)->setFocus();
  const std::vector<Moment> moments = Watch([&] { Click(qw::kAnswerButton); });

  const QWidget* box = Box();
  const std::vector<Effect> order = {
      CueGiven("the wrong-answer cue", kWrongAnswerCue),
      {"× in bright red", [](const Moment& m) { return m.mark == QStringLiteral("×") && m.markColour == kRed && m.markShown; }},
      {"one wrong try counted", [](const Moment& m) { return m.gotou == 1; }},
      {"the focus in the answer box", [box](const Moment& m) { return m.focus == box; }},
  };
  EXPECT_EQ(rig.media.Settings(), CueSettings(kWrongAnswerCue));
  // The caption "×" and the count follow each other with no moment between them that the
  // window gives away; the red colour, set first, shows the mark's step under way before the count.
  EXPECT_EQ(Progression(moments, order), (std::vector<int>{0, 1, 3, 4})) << Describe(moments, order);
  for (const Moment& m : moments) {
    EXPECT_TRUE(m.answerEnabled) << m.hook;
    EXPECT_FALSE(m.nextEnabled) << m.hook;
    if (m.markColour == kRed) {
      EXPECT_EQ(m.settingsGiven, CueSettings(kWrongAnswerCue).size()) << m.hook;
    }
    if (m.gotou == 1) {
      EXPECT_EQ(m.markColour, kRed) << m.hook;
    }
  }
}

TEST_F(EffectOrder, NextCueThenButtonsThenEmptiedThenCountedThenCounterThenDrawn) {
  rig.clock.now = 100;
  OpenWatched(3, '+', 4);
  Answer(QStringLiteral("7"));
  ASSERT_EQ(Mark(), QStringLiteral("◎"));
  rig.clock.now = 110;
  rig.random.Push(OneDigitDraw(5, '-', 2));
  Button(qw::kNextButton)->setFocus();  // where a pupil's click puts it
  const std::vector<Moment> moments = Watch([&] { Click(qw::kNextButton); });

  const QWidget* box = Box();
  const std::vector<Effect> order = {
      CueGiven("the next-problem cue", kNextProblemCue),
      // Disabling the focused "つぎへ" hands the focus on along the Tab order, to the answer box.
      {"こたえ enabled, つぎへ disabled, the focus in the answer box",
       [box](const Moment& m) { return m.answerEnabled && !m.nextEnabled && m.focus == box; }},
      {"the answer box and the mark emptied, problem 1 gone",
       [](const Moment& m) { return m.answerBox.isEmpty() && m.mark.isEmpty() && m.problem != QStringLiteral("3+4"); }},
      {"problem 2 counted, its clock started", [](const Moment& m) { return m.n == 2 && m.mytime == 110.0f; }},
      {"the counter at problem 2", [](const Moment& m) { return m.counter == QStringLiteral("［もんだい 2］"); }},
      {"problem 2 shown", [](const Moment& m) { return m.problem == QStringLiteral("5-2"); }},
  };
  EXPECT_EQ(rig.media.Settings(), CueSettings(kNextProblemCue));
  // The counter follows the clock's reading with no moment between them that the window gives away.
  EXPECT_EQ(Progression(moments, order), (std::vector<int>{0, 1, 2, 3, 5, 6})) << Describe(moments, order);
  // Only the accepted draw is shown: while the source is reseeded and drawn from, the boxes are empty.
  for (const Moment& m : moments) {
    if (m.hook == "reseed" || m.hook == "draw") {
      EXPECT_EQ(m.problem, QString()) << m.hook;
    }
  }
}

}  // namespace
}  // namespace drill::testing
