#include "lazy_media_control.h"

#include <gtest/gtest.h>

#include "drill_cues.h"
#include "launcher_cues.h"
#include "play_cue.h"

namespace drill {
namespace {

// Without its module a program is silent, and every command still runs through.
TEST(LazyMediaControl, AMissingModuleLeavesEveryCueSilent) {
  for (bool preload : {false, true}) {
    LazyMediaControl control("/nonexistent/libdrillsound_sdl.so");
    if (preload) control.Preload();
    for (const Cue* cue : {&kRightAnswerCue, &kWrongAnswerCue, &kNextProblemCue, &kEndAskedCue, &kMusicStartCue,
                           &kEndSoundCue, &kDrillStartCue})
      PlayCue(control, *cue);
    control.Preload();  // too late to matter, and harmless
    SUCCEED();
  }
}

// A file that is not a module, or a module without the entry point, counts as missing.
TEST(LazyMediaControl, AFileThatIsNoSoundModuleIsIgnored) {
  LazyMediaControl notAModule("/etc/hostname");
  PlayCue(notAModule, kRightAnswerCue);
  LazyMediaControl noEntryPoint("libc.so.6");
  noEntryPoint.Preload();
  PlayCue(noEntryPoint, kEndSoundCue);
  SUCCEED();
}

}  // namespace
}  // namespace drill
