// Sound file names that point at something other than a cue's plain file: each cue is silent,
// returns, costs no memory to speak of, and the next good cue still plays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

#include "disk_driver_listening.h"
#include "drill_cues.h"
#include "launcher_cues.h"
#include "lazy_media_control.h"
#include "media_command.h"
#include "play_cue.h"
#include "sdl_media_control.h"
#include "sound_file.h"

namespace drill {
namespace {

namespace fs = std::filesystem;
using namespace sound_test;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A good file of the kind the name asks for, as bytes.
std::string GoodBytes(MediaKind kind) {
  if (kind == MediaKind::Sequence) return ShortTune();
  const fs::path scratch = "scratch-tone.wav";
  EXPECT_TRUE(WriteTone(scratch, 0.2, 500, 0.4));
  std::string bytes = FileBytes(scratch);
  fs::remove(scratch);
  return bytes;
}

// A wave with only its sample rate changed (the field at bytes 24 to 27 of a plain header).
std::string WithRate(std::string wave, std::uint32_t rate) {
  for (int k = 0; k < 4; ++k) wave[24 + k] = char(rate >> (8 * k));
  return wave;
}

// The other kind's good data under this kind's name: a tune named ".wav", a wave named ".mid".
std::string OtherKindsBytes(MediaKind kind) {
  return GoodBytes(kind == MediaKind::Wave ? MediaKind::Sequence : MediaKind::Wave);
}

struct BadFile {
  const char* label;
  void (*make)(const fs::path& name, MediaKind kind);
  // Known bad before decoding, but for files of this kind, which are left to the decoder to
  // turn down.
  MediaKind left_to_decoder = MediaKind::Unsupported;
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.label; }

const BadFile kBadFiles[] = {
    {"Folder", [](const fs::path& name, MediaKind) { fs::create_directory(name); }},
    {"DevZero", [](const fs::path& name, MediaKind) { fs::create_symlink("/dev/zero", name); }},
    {"DevUrandom", [](const fs::path& name, MediaKind) { fs::create_symlink("/dev/urandom", name); }},
    // Never written: an open that waits for a writer waits for ever.
    {"Fifo", [](const fs::path& name, MediaKind) { ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0); }},
    {"SymlinkToFifo",
     [](const fs::path& name, MediaKind) {
       const fs::path fifo = name.string() + ".fifo";
       ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
       fs::create_symlink(fifo, name);
     }},
    // A good header in front of nearly two gigabytes of holes.
    {"HugeSparse",
     [](const fs::path& name, MediaKind kind) {
       WriteBytes(name, GoodBytes(kind).substr(0, 44));
       fs::resize_file(name, std::uintmax_t(1900) << 20);
     }},
    {"JustOverTheBound",
     [](const fs::path& name, MediaKind kind) {
       WriteBytes(name, GoodBytes(kind));
       fs::resize_file(name, kMaxSoundFileBytes + 1);
     }},
    {"OtherKindsData", [](const fs::path& name, MediaKind kind) { WriteBytes(name, OtherKindsBytes(kind)); }},
    {"Empty", [](const fs::path& name, MediaKind) { WriteBytes(name, ""); }},
    // The header that says what kind it is, and then the end.
    {"Truncated", [](const fs::path& name, MediaKind kind) { WriteBytes(name, GoodBytes(kind).substr(0, 20)); },
     MediaKind::Sequence},
    // A good wave whose header says it runs at 1 or 7 frames a second: converted to the mixer's
    // rate it would crash the audio library or take gigabytes.
    {"RateOneHertz", [](const fs::path& name, MediaKind) { WriteBytes(name, WithRate(GoodBytes(MediaKind::Wave), 1)); }},
    {"RateSevenHertz", [](const fs::path& name, MediaKind) { WriteBytes(name, WithRate(GoodBytes(MediaKind::Wave), 7)); }},
    {"Garbage",
     [](const fs::path& name, MediaKind) {
       std::mt19937 random(7);
       std::string bytes(4096, '\0');
       for (char& c : bytes) c = char(random());
       WriteBytes(name, bytes);
     }},
};

// The three ways a name is played: a drill's "Sound", and the launcher's "Open" then "Play" of
// a wave and of a tune.
struct Way {
  const char* label;
  const Cue* cue;
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.label; }

const Way kWays[] = {
    {"Sound", &kWrongAnswerCue},
    {"OpenPlayWave", &kEndSoundCue},
    {"OpenPlayTune", &kMusicStartCue},
};

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// What the process holds now: a bad file kept decoded shows here even after an earlier test
// has raised the peak beyond it.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// ReadSoundFile on its own: nothing of a bad file comes back unless only decoding can tell it
// is bad, and good files come back whole.
TEST(ReadSoundFile, RefusesEveryBadFileAndReadsGoodOnesWhole) {
  CurrentFolder folder;
  for (MediaKind kind : {MediaKind::Wave, MediaKind::Sequence}) {
    const char* extension = kind == MediaKind::Wave ? ".wav" : ".mid";
    for (const BadFile& bad : kBadFiles) {
      const fs::path name = std::string(bad.label) + extension;
      bad.make(name, kind);
      const auto bytes = ReadSoundFile(name, kind);
      if (bad.left_to_decoder != kind) {
        EXPECT_FALSE(bytes) << bad.label << extension;
      } else {
        EXPECT_EQ(bytes, FileBytes(name)) << bad.label << extension;
      }
    }
    const fs::path good = std::string("good") + extension;
    const std::string bytes = GoodBytes(kind);
    WriteBytes(good, bytes);
    EXPECT_EQ(ReadSoundFile(good, kind), bytes) << good;
    EXPECT_FALSE(ReadSoundFile(good, MediaKind::Unsupported));
    EXPECT_FALSE(ReadSoundFile(std::string("missing") + extension, kind));
  }
  EXPECT_FALSE(ReadSoundFile("", MediaKind::Wave));
}

TEST(ReadSoundFile, TakesAFileOfExactlyTheBound) {
  CurrentFolder folder;
  WriteBytes("long.wav", GoodBytes(MediaKind::Wave));
  fs::resize_file("long.wav", kMaxSoundFileBytes);
  const auto bytes = ReadSoundFile("long.wav", MediaKind::Wave);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), kMaxSoundFileBytes);
}

TEST(ReadSoundFile, KnowsEachKindByItsFirstBytes) {
  EXPECT_TRUE(LooksLike(MediaKind::Wave, std::string("RIFF\x10\0\0\0WAVEfmt ", 16)));
  EXPECT_FALSE(LooksLike(MediaKind::Wave, std::string("RIFF\x10\0\0\0RMID", 12)));
  EXPECT_FALSE(LooksLike(MediaKind::Wave, "RIFF"));
  EXPECT_FALSE(LooksLike(MediaKind::Wave, std::string("MThd\0\0\0\6", 8)));
  EXPECT_TRUE(LooksLike(MediaKind::Sequence, std::string("MThd\0\0\0\6", 8)));
  EXPECT_TRUE(LooksLike(MediaKind::Sequence, std::string("RIFF\x10\0\0\0RMIDdata", 16)));
  EXPECT_FALSE(LooksLike(MediaKind::Sequence, std::string("RIFF\x10\0\0\0WAVE", 12)));
  EXPECT_FALSE(LooksLike(MediaKind::Sequence, "MTh"));
  EXPECT_FALSE(LooksLike(MediaKind::Unsupported, std::string("MThd\0\0\0\6", 8)));
}

class BadSoundFile : public ::testing::TestWithParam<std::tuple<BadFile, Way>> {
 protected:
  void SetUp() override { UseDiskDriver(output()); }
  fs::path output() const { return folder_.path() / "heard.raw"; }
  CurrentFolder folder_;
};

// The good cue that follows: "Chimes.wav" sounded, or opened and played, as the way was.
Cue GoodCueAfter(const Way& way) {
  if (way.cue == &kWrongAnswerCue) return kRightAnswerCue;
  return Cue{{u"Stop", u"Close"}, u"Chimes.wav", {u"Open", u"Play"}};
}

TEST_P(BadSoundFile, IsSilentAndTheNextGoodCueStillPlays) {
  const auto& [bad, way] = GetParam();
  ASSERT_TRUE(WriteTone("Chimes.wav", 0.3, 700, 0.4));
  const fs::path name = *way.cue->file;
  bad.make(name, MediaKindOf(name.u16string()));
  const long peak_before = PeakResidentKiB();
  const long resident_before = ResidentKiB();
  double good_from = 0;
  {
    SdlMediaControl control;
    // Twice: the second finds what the first learnt of the name.
    PlayCue(control, *way.cue);
    PlayCue(control, *way.cue);
    WaitForOutput(output(), 0.5);
    EXPECT_LT(ResidentKiB() - resident_before, 64 * 1024) << "KiB more held while the control lives";
    const Heard silence = Listen(output());
    EXPECT_GE(silence.seconds, 0.5);
    EXPECT_EQ(silence.audible_seconds, 0) << "the bad file was heard";
    good_from = OutputSeconds(output());
    PlayCue(control, GoodCueAfter(way));
    WaitForOutput(output(), good_from + 0.8);
  }
  const Heard heard = Listen(output(), good_from);
  EXPECT_NEAR(heard.audible_seconds, 0.3, 0.1);
  EXPECT_NEAR(heard.last_frequency, 700, 30);
  // Reading a device or a huge file whole would have taken hundreds of megabytes at least.
  EXPECT_LT(PeakResidentKiB() - peak_before, 64 * 1024) << "KiB more at the peak";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSoundFile, ::testing::Combine(::testing::ValuesIn(kBadFiles), ::testing::ValuesIn(kWays)),
    [](const ::testing::TestParamInfo<std::tuple<BadFile, Way>>& info) {
      return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
    });

class ReadOnce : public ::testing::Test {
 protected:
  void SetUp() override { UseDiskDriver(output()); }
  fs::path output() const { return folder_.path() / "heard.raw"; }
  CurrentFolder folder_;
};

// A file is read on its first cue only: changing it afterwards changes nothing that is heard.
TEST_F(ReadOnce, ALaterCuePlaysWhatTheFirstRead) {
  ASSERT_TRUE(WriteTone("Chimes.wav", 0.3, 440, 0.4));
  double again = 0;
  {
    SdlMediaControl control;
    PlayCue(control, kRightAnswerCue);
    ASSERT_TRUE(WriteTone("Chimes.wav", 0.3, 880, 0.4));
    WaitForOutput(output(), 0.6);
    again = OutputSeconds(output());
    PlayCue(control, kRightAnswerCue);
    WaitForOutput(output(), again + 0.6);
  }
  EXPECT_NEAR(Listen(output(), again).last_frequency, 440, 20);
}

// A name that could not be played stays silent: it is not looked at again on every cue.
TEST_F(ReadOnce, ANameThatFailedStaysSilent) {
  double later = 0, next = 0;
  {
    SdlMediaControl control;
    PlayCue(control, kRightAnswerCue);  // Chimes.wav is missing
    ASSERT_TRUE(WriteTone("Chimes.wav", 0.3, 440, 0.4));
    ASSERT_TRUE(WriteTone("pinpon.wav", 0.3, 660, 0.4));
    WaitForOutput(output(), 0.3);
    later = OutputSeconds(output());
    PlayCue(control, kRightAnswerCue);
    WaitForOutput(output(), later + 0.5);
    next = OutputSeconds(output());
    PlayCue(control, kNextProblemCue);
    WaitForOutput(output(), next + 0.6);
  }
  EXPECT_EQ(Listen(output(), later, next).audible_seconds, 0) << "Chimes.wav was heard once it was there";
  const Heard heard = Listen(output(), next);
  EXPECT_NEAR(heard.audible_seconds, 0.3, 0.1) << "pinpon.wav, read for the first time";
  EXPECT_NEAR(heard.last_frequency, 660, 30);
}

// Through the programs' own control and the real module: the cues return though the files
// behind them are a FIFO, a device and a folder, and only the good one is heard.
TEST_F(ReadOnce, TheProgramsControlReturnsFromEveryBadFile) {
  ASSERT_EQ(::mkfifo("Chimes2.wav", 0644), 0);
  fs::create_symlink("/dev/zero", "endpinpon.wav");
  fs::create_directory("smusic.mid");
  fs::create_symlink("/dev/urandom", "pinpon.wav");
  ASSERT_TRUE(WriteTone("Chimes.wav", 0.3, 700, 0.4));
  {
    LazyMediaControl control(SOUND_MODULE);
    control.Preload();
    for (const Cue* cue : {&kWrongAnswerCue, &kEndAskedCue, &kMusicStartCue, &kEndSoundCue, &kNextProblemCue})
      PlayCue(control, *cue);
    PlayCue(control, kRightAnswerCue);
    WaitForOutput(output(), 1.5);
  }
  const Heard heard = Listen(output());
  EXPECT_NEAR(heard.audible_seconds, 0.3, 0.1);
  EXPECT_NEAR(heard.last_frequency, 700, 30);
}

}  // namespace
}  // namespace drill
