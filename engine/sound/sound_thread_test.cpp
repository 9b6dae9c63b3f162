// The sound thread: commands run in order on a thread of their own, a stuck command holds up
// no caller, and the end neither loses what was handed over nor hangs on a stuck thread.
#include "sound_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "drill_cues.h"
#include "play_cue.h"

namespace drill {
namespace {

using namespace std::chrono_literals;

// What the control on the sound thread was given, and a gate that can hold its "Open".
struct Journal {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> entries;
  std::thread::id made_on, ran_on;
  int made = 0;
  bool gate_open = true;

  void Add(std::string entry) {
    {
      std::lock_guard lock(mutex);
      entries.push_back(std::move(entry));
    }
    changed.notify_all();
  }
  std::vector<std::string> Entries() {
    std::lock_guard lock(mutex);
    return entries;
  }
  // Waits until the journal holds `entry`; false when it never came (the test then fails
  // instead of hanging).
  bool WaitFor(const std::string& entry) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 60s, [&] {
      return std::find(entries.begin(), entries.end(), entry) != entries.end();
    });
  }
  void SetGate(bool open) {
    {
      std::lock_guard lock(mutex);
      gate_open = open;
    }
    changed.notify_all();
  }
};

std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

class JournalControl : public MediaControl {
 public:
  explicit JournalControl(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  ~JournalControl() override { journal_->Add("gone"); }
  void SetFileName(std::u16string name) override { journal_->Add("file " + Narrow(name)); }
  void SetCommand(std::u16string_view command) override {
    {
      std::lock_guard lock(journal_->mutex);
      journal_->ran_on = std::this_thread::get_id();
    }
    journal_->Add(Narrow(command));
    if (command != u"Open") return;
    std::unique_lock lock(journal_->mutex);
    // Bounded only so that a caller held by it shows as a failure, not as a hang.
    if (!journal_->changed.wait_for(lock, 60s, [this] { return journal_->gate_open; })) {
      lock.unlock();
      journal_->Add("gate timed out");
    }
  }

 private:
  std::shared_ptr<Journal> journal_;
};

SoundThread::Maker MakerFor(std::shared_ptr<Journal> journal) {
  return [journal]() -> std::unique_ptr<MediaControl> {
    {
      std::lock_guard lock(journal->mutex);
      journal->made_on = std::this_thread::get_id();
      ++journal->made;
    }
    return std::make_unique<JournalControl>(journal);
  };
}

const std::vector<std::string> kRightAnswerJournal{"close", "file Chimes.wav", "Open", "Sound"};

TEST(SoundThread, RunsEveryCommandInOrderOnItsOwnThreadAndLetsTheControlGoAtTheEnd) {
  auto journal = std::make_shared<Journal>();
  {
    SoundThread thread(MakerFor(journal));
    PlayCue(thread, kRightAnswerCue);
    PlayCue(thread, kNextProblemCue);
  }
  std::vector<std::string> expected = kRightAnswerJournal;
  for (const char* entry : {"Stop", "Close", "file pinpon.wav", "Open", "Sound", "gone"}) expected.push_back(entry);
  EXPECT_EQ(journal->Entries(), expected);
  EXPECT_EQ(journal->made, 1);
  EXPECT_NE(journal->made_on, std::this_thread::get_id());
  EXPECT_EQ(journal->ran_on, journal->made_on);
}

TEST(SoundThread, AStuckCommandHoldsUpNoCaller) {
  auto journal = std::make_shared<Journal>();
  journal->SetGate(false);
  {
    SoundThread thread(MakerFor(journal));
    PlayCue(thread, kRightAnswerCue);  // its "Open" is held at the gate
    ASSERT_TRUE(journal->WaitFor("Open"));
    PlayCue(thread, kWrongAnswerCue);
    // Here already: the caller was not held. Nothing after the stuck command has run yet.
    EXPECT_EQ(journal->Entries(), (std::vector<std::string>{"close", "file Chimes.wav", "Open"}));
    journal->SetGate(true);
  }
  std::vector<std::string> expected = kRightAnswerJournal;
  for (const char* entry : {"close", "file Chimes2.wav", "Open", "Sound", "gone"}) expected.push_back(entry);
  EXPECT_EQ(journal->Entries(), expected);
}

TEST(SoundThread, TheEndDoesNotHangOnAStuckCommand) {
  auto journal = std::make_shared<Journal>();
  journal->SetGate(false);
  {
    SoundThread thread(MakerFor(journal), 50ms);
    PlayCue(thread, kEndAskedCue);
    ASSERT_TRUE(journal->WaitFor("Open"));
    PlayCue(thread, kNextProblemCue);
  }
  // The owner is gone, the thread is still held: its control has not gone yet.
  const std::vector<std::string> held = journal->Entries();
  EXPECT_EQ(held.back(), "Open");
  // Let go, the thread finishes what it was handed on its own and then lets the control go.
  journal->SetGate(true);
  ASSERT_TRUE(journal->WaitFor("gone"));
  EXPECT_EQ(journal->Entries(),
            (std::vector<std::string>{"Stop", "Close", "file endpinpon.wav", "Open", "Sound", "Stop", "Close",
                                      "file pinpon.wav", "Open", "Sound", "gone"}));
}

TEST(SoundThread, DropsCommandsBeyondItsBoundWhileStuck) {
  auto journal = std::make_shared<Journal>();
  journal->SetGate(false);
  const std::size_t extra = 10;
  {
    SoundThread thread(MakerFor(journal));
    thread.SetCommand(u"Open");
    ASSERT_TRUE(journal->WaitFor("Open"));
    for (std::size_t i = 0; i < SoundThread::kMaxWaiting + extra; ++i) thread.SetCommand(u"Stop");
    journal->SetGate(true);
  }
  const std::vector<std::string> all = journal->Entries();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Stop"), std::ptrdiff_t(SoundThread::kMaxWaiting));
  EXPECT_EQ(all.back(), "gone");
}

TEST(SoundThread, MakesTheControlOnceAndOnlyWhenAsked) {
  auto journal = std::make_shared<Journal>();
  { SoundThread unused(MakerFor(journal)); }
  EXPECT_EQ(journal->made, 0) << "a thread never started makes nothing";
  {
    SoundThread thread(MakerFor(journal));
    thread.Start();
    thread.Start();
    PlayCue(thread, kRightAnswerCue);
    thread.Start();
  }
  EXPECT_EQ(journal->made, 1);
  std::vector<std::string> expected = kRightAnswerJournal;
  expected.push_back("gone");
  EXPECT_EQ(journal->Entries(), expected);
}

// A maker that gives nothing, as a missing sound module does: commands go nowhere, and the
// thread still ends when its owner does.
TEST(SoundThread, WithoutAControlEveryCommandIsDropped) {
  int made = 0;
  {
    SoundThread thread([&made]() -> std::unique_ptr<MediaControl> {
      ++made;
      return nullptr;
    });
    for (int i = 0; i < 3; ++i) PlayCue(thread, kWrongAnswerCue);
  }
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace drill
