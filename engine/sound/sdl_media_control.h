// The media control played through SDL2_mixer: wave files as chunks, ".mid" through the
// General MIDI sound font. Silent whenever anything fails; never waits for a sound. Each file
// is read once: what it held, or that it could not be played, is kept for the control's life.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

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

  // What a file name gave when it was first needed: a decoded wave, the bytes of a tune
  // (the synthesizer reads them again on every "Open"), or nothing to play.
  struct Loaded {
    Mix_Chunk* chunk = nullptr;
    std::string tune;
    bool failed = false;
  };

  bool DeviceReady();
  // The file named now, read and decoded on its first use; null when it cannot be played.
  Loaded* Load();
  void OpenDevice();
  void CloseHeld();
  void StopHeld();
  void OpenHeld();
  void PlayHeld();
  void SoundEffect();
  bool HeldIsPlaying() const;

  std::u16string file_name_;
  Device device_ = Device::NotOpened;
  std::unordered_map<std::u16string, Loaded> loaded_;
  // The held file: a wave from loaded_ (not owned), or a tune made from loaded_'s bytes (owned).
  Mix_Chunk* held_chunk_ = nullptr;
  _Mix_Music* held_music_ = nullptr;
  Progress held_progress_ = Progress::AtStart;
};

}  // namespace drill
