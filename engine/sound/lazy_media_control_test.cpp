// The lazy control over test modules: every command reaches a module's control in order and
// the control ends with the lazy one; a module that cannot serve leaves the program silent
// and quiet, asked once for its control.
#include "lazy_media_control.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "drill_cues.h"
#include "launcher_cues.h"
#include "play_cue.h"

namespace drill {
namespace {

const std::vector<const Cue*> kAllCues = {&kRightAnswerCue, &kWrongAnswerCue, &kNextProblemCue, &kEndAskedCue,
                                          &kMusicStartCue,  &kEndSoundCue,    &kDrillStartCue};

// The log a test module keeps, read through the module the test holds open itself.
class ModuleLog {
 public:
  explicit ModuleLog(const char* path) : module_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
    if (!module_) return;
    read_ = reinterpret_cast<std::size_t (*)(char16_t*, std::size_t)>(dlsym(module_, "recording_module_log"));
    clear_ = reinterpret_cast<void (*)()>(dlsym(module_, "recording_module_clear"));
  }
  ~ModuleLog() {
    if (module_) dlclose(module_);
  }
  ModuleLog(const ModuleLog&) = delete;
  ModuleLog& operator=(const ModuleLog&) = delete;

  bool Open() const { return read_ && clear_; }
  // A copy made by the module under its lock, grown until the whole log fits.
  std::u16string Text() const {
    std::u16string text(256, u'\0');
    for (;;) {
      const std::size_t length = read_(text.data(), text.size());
      if (length <= text.size()) {
        text.resize(length);
        return text;
      }
      text.resize(length * 2);
    }
  }
  void Clear() const { clear_(); }

 private:
  void* module_;
  std::size_t (*read_)(char16_t*, std::size_t) = nullptr;
  void (*clear_)() = nullptr;
};

// The lines the recording module writes for a cue.
std::u16string Lines(const Cue& cue) {
  std::u16string out;
  for (const auto& command : cue.leading) out += u"command " + command + u'\n';
  if (cue.file) out += u"file " + *cue.file + u'\n';
  for (const auto& command : cue.trailing) out += u"command " + command + u'\n';
  return out;
}

std::string Printable(const std::u16string& text) { return {text.begin(), text.end()}; }  // the logs are ASCII

enum class Preloading { Never, BeforeTheFirstCue, AfterTheFirstCue, Twice };

TEST(LazyMediaControl, EveryCommandReachesTheModuleInOrderAndItsControlEndsWithTheLazyOne) {
  ModuleLog log(RECORDING_SOUND_MODULE);
  ASSERT_TRUE(log.Open()) << dlerror();
  std::u16string expected = u"created\n";
  for (const Cue* cue : kAllCues) expected += Lines(*cue);
  expected += u"destroyed\n";

  for (Preloading preloading :
       {Preloading::Never, Preloading::BeforeTheFirstCue, Preloading::AfterTheFirstCue, Preloading::Twice}) {
    SCOPED_TRACE(static_cast<int>(preloading));
    log.Clear();
    {
      LazyMediaControl control(RECORDING_SOUND_MODULE);
      if (preloading == Preloading::BeforeTheFirstCue || preloading == Preloading::Twice) control.Preload();
      if (preloading == Preloading::Twice) control.Preload();
      for (const Cue* cue : kAllCues) {
        PlayCue(control, *cue);
        if (preloading == Preloading::AfterTheFirstCue && cue == kAllCues.front()) control.Preload();
      }
      EXPECT_EQ(log.Text().find(u"destroyed"), std::u16string::npos) << "ended before the lazy control";
    }
    EXPECT_EQ(Printable(log.Text()), Printable(expected));
  }
}

TEST(LazyMediaControl, AModuleWithoutAControlIsAskedOnceAndTheCuesFallSilent) {
  ModuleLog log(EMPTY_SOUND_MODULE);
  ASSERT_TRUE(log.Open()) << dlerror();
  for (bool preload : {false, true}) {
    SCOPED_TRACE(preload);
    log.Clear();
    {
      LazyMediaControl control(EMPTY_SOUND_MODULE);
      if (preload) control.Preload();
      for (const Cue* cue : kAllCues) PlayCue(control, *cue);
    }
    EXPECT_EQ(Printable(log.Text()), "asked, gave nothing\n");
  }
}

// A module that is missing or is none: every cue runs through and the lazy control ends,
// with a clean exit and nothing on the terminal. Each runs in a child process of its own, so
// that a crash is reported as this test's failure.
TEST(LazyMediaControl, AMissingOrBrokenModuleLeavesTheProgramSilentAndQuiet) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string notAModule = testing::TempDir() + "lazy_media_control_not_a_module.so";
  std::ofstream(notAModule) << "plain text, not a shared object\n";
  const std::string paths[] = {"/nonexistent/libdrillsound_sdl.so", notAModule, "libc.so.6"};  // libc: no entry point
  for (const std::string& path : paths) {
    for (bool preload : {false, true}) {
      EXPECT_EXIT(
          {
            {
              LazyMediaControl control(path);
              if (preload) control.Preload();
              for (const Cue* cue : kAllCues) PlayCue(control, *cue);
              control.Preload();  // too late to matter
            }
            std::exit(0);
          },
          testing::ExitedWithCode(0), "^$")
          << path << (preload ? ", preloaded" : "");
    }
  }
  std::remove(notAModule.c_str());
}

}  // namespace
}  // namespace drill
