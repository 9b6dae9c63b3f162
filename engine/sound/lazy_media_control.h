// The programs' media control: the sound library is loaded only after the first window is up,
// and every command runs on a sound thread, never on the window's.
#pragma once

#include <string>
#include <string_view>

#include "media_control.h"
#include "sound_thread.h"

namespace drill {

// Stands in for the real control, which lives on a sound thread. The sound libraries and
// everything they pull in (the sound servers' clients, the MIDI synthesizer) would double
// a program's start-up if loaded with it; a program calls Preload() once its window shows.
// Commands go to the sound thread in order and return at once, so neither the module's
// loading nor a sound file's reading and decoding ever holds up a click. A module that is
// missing or does not load leaves the programs silent.
class LazyMediaControl final : public MediaControl {
 public:
  // `modulePath` empty: the sound module beside the running program.
  explicit LazyMediaControl(std::string modulePath = {});

  // Starts loading the module on the sound thread; the first command starts it otherwise.
  void Preload();

  void SetFileName(std::u16string name) override;
  void SetCommand(std::u16string_view command) override;

 private:
  SoundThread thread_;
};

// The module's one entry point: a new real media control.
extern "C" {
using CreateMediaControlFn = MediaControl* (*)();
}
inline constexpr const char* kCreateMediaControlSymbol = "drill_create_media_control";
inline constexpr const char* kSoundModuleName = "libdrillsound_sdl.so";

}  // namespace drill
