// The SDL backend, heard through SDL's disk driver (which writes what it mixes to a file)
// and run through drivers that cannot play at all.
#include "sdl_media_control.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "disk_driver_listening.h"
#include "drill_cues.h"
#include "launcher_cues.h"
#include "play_cue.h"

namespace drill {
namespace {

namespace fs = std::filesystem;
using namespace sound_test;

class DiskDriver : public testing::Test {
 protected:
  void SetUp() override { UseDiskDriver(output()); }
  fs::path output() const { return folder_.path() / "heard.raw"; }
  CurrentFolder folder_;
};

TEST_F(DiskDriver, RightAnswerCueSoundsItsFileOnceWhileTheOpenedCopyStaysIdle) {
  ASSERT_TRUE(WriteTone("Chimes.wav", 0.3, 440, 0.4));
  {
    SdlMediaControl control;
    PlayCue(control, kRightAnswerCue);
    WaitForOutput(output(), 1.0);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, 1.0);
  EXPECT_NEAR(heard.audible_seconds, 0.3, 0.1);
  EXPECT_NEAR(heard.last_frequency, 440, 20);
  // One copy heard: the file that "Open" holds does not play along with the effect.
  EXPECT_GT(heard.peak, 0.3);
  EXPECT_LT(heard.peak, 0.5);
}

TEST_F(DiskDriver, ANewSoundCutsTheEarlierOneOff) {
  double cut = 0;
  ASSERT_TRUE(WriteTone("Chimes2.wav", 5.0, 330, 0.4));
  ASSERT_TRUE(WriteTone("Chimes.wav", 0.2, 880, 0.4));
  {
    SdlMediaControl control;
    PlayCue(control, kWrongAnswerCue);
    WaitForOutput(output(), 0.3);
    cut = OutputSeconds(output());
    PlayCue(control, kRightAnswerCue);
    WaitForOutput(output(), cut + 1.5);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, cut + 1.5);
  // Had the long tone gone on, everything after the cut would be sound too.
  EXPECT_LT(heard.audible_seconds, cut + 0.2 + 0.3);
  EXPECT_GT(heard.audible_seconds, 0.3);
  EXPECT_NEAR(heard.last_frequency, 880, 40);
}

TEST_F(DiskDriver, TwoQuickSoundsOfOneFileStartItAgain) {
  double again = 0;
  ASSERT_TRUE(WriteTone("Chimes2.wav", 0.6, 500, 0.4));
  {
    SdlMediaControl control;
    PlayCue(control, kWrongAnswerCue);
    WaitForOutput(output(), 0.3);
    again = OutputSeconds(output());
    PlayCue(control, kWrongAnswerCue);
    WaitForOutput(output(), again + 1.5);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, again + 1.5);
  // Cut off and started from the beginning: sound up to the second start, then one whole play.
  EXPECT_NEAR(heard.audible_seconds, again + 0.6, 0.15);
  EXPECT_LT(heard.peak, 0.5) << "the two must not play on top of each other";
}

TEST_F(DiskDriver, PlayOfTheHeldWaveSoundsIt) {
  ASSERT_TRUE(WriteTone("endpinpon.wav", 0.4, 600, 0.4));
  {
    SdlMediaControl control;
    PlayCue(control, kEndSoundCue);
    WaitForOutput(output(), 1.2);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, 1.2);
  EXPECT_NEAR(heard.audible_seconds, 0.4, 0.1);
  EXPECT_NEAR(heard.last_frequency, 600, 25);
}

TEST_F(DiskDriver, PlayOfTheHeldMidiFileSoundsIt) {
  WriteShortTune("smusic.mid");
  {
    SdlMediaControl control;
    PlayCue(control, kMusicStartCue);
    WaitForOutput(output(), 2.5);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, 2.5);
  EXPECT_GT(heard.audible_seconds, 0.5);
  EXPECT_GT(heard.peak, 0.02);
}

TEST_F(DiskDriver, StopHoldsThePlaceAndPlayGoesOnFromIt) {
  double played = 0;
  ASSERT_TRUE(WriteTone("endpinpon.wav", 2.0, 400, 0.4));
  {
    SdlMediaControl control;
    PlayCue(control, kEndSoundCue);
    WaitForOutput(output(), 1.0);
    PlayCue(control, kDrillStartCue);
    WaitForOutput(output(), OutputSeconds(output()) + 0.6);
    played = OutputSeconds(output());
    control.SetCommand(u"Play");
    WaitForOutput(output(), played + 2.5);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, played + 2.5);
  // Played from its start again it would have sounded for about three seconds in all.
  EXPECT_NEAR(heard.audible_seconds, 2.0, 0.4);
}

TEST_F(DiskDriver, StopOfTheMusicSilencesIt) {
  double stopped = 0;
  WriteShortTune("smusic.mid");
  {
    SdlMediaControl control;
    PlayCue(control, kMusicStartCue);
    WaitForOutput(output(), 0.5);
    stopped = OutputSeconds(output());
    PlayCue(control, kDrillStartCue);
    WaitForOutput(output(), stopped + 2.0);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, stopped + 2.0);
  // The tune would have sounded for well over a second after the stop.
  EXPECT_LT(heard.audible_seconds, stopped + 0.4);
}

TEST_F(DiskDriver, MissingAndBrokenFilesStaySilentAndLaterCuesStillPlay) {
  std::ofstream("pinpon.wav") << "not a wave file";
  ASSERT_TRUE(WriteTone("Chimes.wav", 0.3, 700, 0.4));
  {
    SdlMediaControl control;
    PlayCue(control, kEndAskedCue);     // endpinpon.wav is missing
    PlayCue(control, kNextProblemCue);  // pinpon.wav is not a wave file
    PlayCue(control, kMusicStartCue);   // smusic.mid is missing
    // A NUL inside the name must not make it name the shorter "Chimes.wav".
    control.SetFileName(std::u16string(u"Chimes.wav\0x.wav", 16));
    control.SetCommand(u"Sound");
    WaitForOutput(output(), 0.8);
    const Heard silence = Listen(output());
    EXPECT_GE(silence.seconds, 0.8);
    EXPECT_EQ(silence.audible_seconds, 0);
    PlayCue(control, kRightAnswerCue);
    WaitForOutput(output(), 1.8);
  }
  const Heard heard = Listen(output());
  EXPECT_NEAR(heard.audible_seconds, 0.3, 0.1);
  EXPECT_NEAR(heard.last_frequency, 700, 30);
}

// Every command in every order, on a control that cannot play.
void RunEveryCommand(MediaControl& control) {
  for (const Cue* cue : {&kRightAnswerCue, &kWrongAnswerCue, &kNextProblemCue, &kEndAskedCue,
                         &kMusicStartCue, &kEndSoundCue, &kDrillStartCue}) {
    PlayCue(control, *cue);
  }
  for (const char16_t* command : {u"Stop", u"close", u"Play", u"Sound", u"Open", u"Play",
                                  u"Stop", u"Stop", u"Play", u"Close", u"Bogus", u""}) {
    control.SetCommand(command);
  }
}

class DeadDevice : public testing::TestWithParam<const char*> {
 protected:
  // Every command, twice, and a broken tune; on this thread or on one of its own, made, used
  // and ended there as the programs' sound thread does. Whatever it prints is kept.
  void RunOnDeadDevice(bool ownThread);
  std::string out_, err_;
};

void DeadDevice::RunOnDeadDevice(bool ownThread) {
  CurrentFolder folder;
  ASSERT_TRUE(WriteTone("Chimes.wav", 0.2, 440, 0.4));
  ASSERT_TRUE(WriteTone("endpinpon.wav", 0.2, 440, 0.4));
  WriteShortTune("smusic.mid");
  // A tune whose track runs off the end: the synthesizer has things to say about it.
  std::ofstream("broken.mid", std::ios::binary)
      << std::string("MThd\0\0\0\6\0\1\0\1\1\xE0MTrk\0\0\0\x10\0\xFF\1\xFF\xFF\xFF\xFFgarbage", 36);
  UseDriver(GetParam());
  setenv("PULSE_SERVER", "unix:/nonexistent/pulse/native", 1);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  const auto run = [] {
    SdlMediaControl control;
    RunEveryCommand(control);
    RunEveryCommand(control);
    control.SetFileName(u"broken.mid");
    control.SetCommand(u"Open");
    control.SetCommand(u"Play");
    // Time for the mixer to get into the broken track, where the synthesizer complains.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  };
  if (ownThread) {
    std::thread(run).join();
  } else {
    run();
  }
  out_ = testing::internal::GetCapturedStdout();
  err_ = testing::internal::GetCapturedStderr();
  unsetenv("PULSE_SERVER");
}

TEST_P(DeadDevice, EveryCommandRunsQuietly) {
  RunOnDeadDevice(false);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, "");
}

// The programs' sound thread is not one SDL made, so SDL frees nothing of that thread's own by
// itself when it ends (under LeakSanitizer, the error text a failed open leaves would count).
TEST_P(DeadDevice, EveryCommandRunsQuietlyOnAThreadOfItsOwn) {
  RunOnDeadDevice(true);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, "");
}

// "dummy" plays into nothing; the others find no device at all, or no such driver; an
// empty name lets SDL try every driver it has.
INSTANTIATE_TEST_SUITE_P(Drivers, DeadDevice,
                         testing::Values("dummy", "no-such-driver", "alsa", "pulseaudio", ""));

TEST_F(DiskDriver, ASecondControlStaysSilentWhileTheFirstHoldsTheMixer) {
  ASSERT_TRUE(WriteTone("Chimes.wav", 0.3, 440, 0.4));
  {
    SdlMediaControl first;
    first.SetFileName(u"Chimes.wav");
    first.SetCommand(u"Open");  // opens the device, plays nothing
    {
      SdlMediaControl second;
      RunEveryCommand(second);
      PlayCue(second, kRightAnswerCue);
    }
    WaitForOutput(output(), 0.6);
    EXPECT_EQ(Listen(output()).audible_seconds, 0);
    // The first one still plays once the second has gone.
    PlayCue(first, kRightAnswerCue);
    WaitForOutput(output(), 1.4);
  }
  EXPECT_NEAR(Listen(output()).audible_seconds, 0.3, 0.1);
}

}  // namespace
}  // namespace drill
