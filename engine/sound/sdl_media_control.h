// The media control played through SDL2_mixer: wave files as chunks, ".mid" through the
// General MIDI sound font. Silent whenever anything fails; never waits for a sound.
#pragma once

#include <string>
#include <string_view>

#include "media_control.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace drill {

class SdlMediaControl : public MediaControl {
 public:
  SdlMediaControl();
  // Stops every sound and lets the audio device go.
  ~SdlMediaControl() override;
  SdlMediaControl(const SdlMediaControl&) = delete;
  SdlMediaControl& operator=(const SdlMediaControl&) = delete;

  void SetFileName(std::u16string name) override;
  void SetCommand(std::u16string_view command) override;

 private:
  enum class Device { NotOpened, Open, Failed };
  // Where the held file stands: at its start after "Open", playing, stopped part way
  // (a later "Play" goes on from there), or played through.
  enum class Progress { AtStart, Playing, Stopped, Done };

  bool DeviceReady();
  void OpenDevice();
  void CloseHeld();
  void StopHeld();
  void OpenHeld();
  void PlayHeld();
  void SoundEffect();
  bool HeldIsPlaying() const;

  std::u16string file_name_;
  Device device_ = Device::NotOpened;
  Mix_Chunk* held_chunk_ = nullptr;
  _Mix_Music* held_music_ = nullptr;
  Progress held_progress_ = Progress::AtStart;
  Mix_Chunk* effect_chunk_ = nullptr;
};

}  // namespace drill
