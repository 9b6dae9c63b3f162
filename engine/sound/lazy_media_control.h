// The programs' media control: the sound library is loaded only after the first window is up.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "media_control.h"

namespace drill {

// Stands in for the real control until its module is loaded. The sound libraries and
// everything they pull in (the sound servers' clients, the MIDI synthesizer) would double
// a program's start-up if loaded with it; a program starts Preload() once its window shows.
// A module that is missing or does not load leaves the programs silent.
class LazyMediaControl final : public MediaControl {
 public:
  // `modulePath` empty: the sound module beside the running program.
  explicit LazyMediaControl(std::string modulePath = {});
  ~LazyMediaControl() override;
  LazyMediaControl(const LazyMediaControl&) = delete;
  LazyMediaControl& operator=(const LazyMediaControl&) = delete;

  // Starts loading the module in the background; the first command waits for it.
  void Preload();

  void SetFileName(std::u16string name) override;
  void SetCommand(std::u16string_view command) override;

 private:
  void Load();
  MediaControl* Real();

  std::string modulePath_;
  std::thread loader_;
  bool loaded_ = false;
  void* module_ = nullptr;
  std::unique_ptr<MediaControl> real_;
};

// The module's one entry point: a new real media control.
extern "C" {
using CreateMediaControlFn = MediaControl* (*)();
}
inline constexpr const char* kCreateMediaControlSymbol = "drill_create_media_control";
inline constexpr const char* kSoundModuleName = "libdrillsound_sdl.so";

}  // namespace drill
