// SdlMediaControl: the command table on SDL2_mixer.
#include "sdl_media_control.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdarg>
#include <filesystem>
#include <optional>
#include <string>

#include "media_command.h"
#include "sound_file.h"
#include "utf8_text.h"
#include "wave_format.h"

namespace drill {
namespace {

// "Sound" has a channel of its own, so a new effect cuts off the one before it and never
// touches the held file, which plays (when it is a wave) on the other channel.
constexpr int kEffectChannel = 0;
constexpr int kHeldChannel = 1;
constexpr int kChannels = 2;

// Frames per device buffer: small enough that a cue is heard at once.
constexpr int kBufferFrames = 1024;

// The General MIDI sound font that ".mid" files play through.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// SDL_mixer is one per process: a second control that finds it taken stays silent.
std::atomic<bool> mixer_taken{false};

void Quiet(void*, int, SDL_LogPriority, const char*) {}
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
void QuietSynth(int, const char*, void*) {}

// Nothing about sound is ever shown to the pupil: not even on the terminal.
void SilenceLibraries() {
  SDL_LogSetOutputFunction(Quiet, nullptr);
  snd_lib_error_set_handler(QuietAlsa);
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
    fluid_set_log_function(level, QuietSynth, nullptr);
  }
}

void UseSoundFont() {
  std::error_code error;
  for (const char* path : kSoundFonts) {
    if (std::filesystem::exists(path, error)) {
      Mix_SetSoundFonts(path);
      return;
    }
  }
}

// The name as SDL opens it; empty when it cannot name a file (an embedded NUL would
// otherwise name another, shorter file).
std::string PathOf(const std::u16string& name) {
  std::string path = Utf8FromUtf16(name);
  if (path.find('\0') != std::string::npos) return {};
  return path;
}

}  // namespace

SdlMediaControl::SdlMediaControl() = default;

SdlMediaControl::~SdlMediaControl() {
  if (device_ == Device::Open) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    CloseHeld();
    for (auto& [name, loaded] : loaded_) {
      if (loaded.chunk) Mix_FreeChunk(loaded.chunk);
    }
    loaded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    mixer_taken = false;
  }
  // SDL keeps per-thread state (the text of its last error, left by a device that failed to
  // open) and frees it by itself only on threads it made. The control ends on the thread that
  // used it, the programs' own sound thread, which would otherwise take that state with it.
  SDL_TLSCleanup();
}

void SdlMediaControl::SetFileName(std::u16string name) { file_name_ = std::move(name); }

void SdlMediaControl::SetCommand(std::u16string_view command) {
  switch (ParseMediaCommand(command)) {
    case MediaCommand::Close: CloseHeld(); break;
    case MediaCommand::Stop: StopHeld(); break;
    case MediaCommand::Open: OpenHeld(); break;
    case MediaCommand::Sound: SoundEffect(); break;
    case MediaCommand::Play: PlayHeld(); break;
    case MediaCommand::Unknown: break;
  }
}

// The device opens on the first command that needs it, never earlier, so it cannot hold
// up a program's first window. A device that failed to open is not tried again: every
// later cue would pay for the attempt.
bool SdlMediaControl::DeviceReady() {
  if (device_ == Device::NotOpened) OpenDevice();
  return device_ == Device::Open;
}

void SdlMediaControl::OpenDevice() {
  device_ = Device::Failed;
  if (mixer_taken.exchange(true)) return;
  SilenceLibraries();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    mixer_taken = false;
    return;
  }
  Mix_Init(MIX_INIT_MID);
  // No changes allowed: the mixer runs at exactly the format waves are checked against.
  static_assert(kMixerFormat.bytesPerSample == 2, "AUDIO_S16SYS");
  if (Mix_OpenAudioDevice(kMixerFormat.rate, AUDIO_S16SYS, kMixerFormat.channels, kBufferFrames, nullptr, 0) !=
      0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    mixer_taken = false;
    return;
  }
  Mix_AllocateChannels(kChannels);
  UseSoundFont();
  device_ = Device::Open;
}

void SdlMediaControl::CloseHeld() {
  if (held_chunk_) {
    Mix_HaltChannel(kHeldChannel);
    held_chunk_ = nullptr;  // loaded_ keeps it for the next cue
  }
  if (held_music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(held_music_);
    held_music_ = nullptr;
  }
  held_progress_ = Progress::AtStart;
}

bool SdlMediaControl::HeldIsPlaying() const {
  if (held_progress_ != Progress::Playing) return false;
  if (held_chunk_) return Mix_Playing(kHeldChannel) != 0;
  if (held_music_) return Mix_PlayingMusic() != 0;
  return false;
}

// The held file keeps its place: a later "Play" goes on from where it stopped.
void SdlMediaControl::StopHeld() {
  if (!HeldIsPlaying()) {
    if (held_progress_ == Progress::Playing) held_progress_ = Progress::Done;
    return;
  }
  if (held_chunk_) Mix_Pause(kHeldChannel);
  if (held_music_) Mix_PauseMusic();
  held_progress_ = Progress::Stopped;
}

// SDL_mixer is handed only bytes that ReadSoundFile let through: opened by name it would
// crash on a folder, read a device without end and wait on a FIFO for ever.
SdlMediaControl::Loaded* SdlMediaControl::Load() {
  const MediaKind kind = MediaKindOf(file_name_);
  if (kind == MediaKind::Unsupported || !DeviceReady()) return nullptr;
  auto [place, fresh] = loaded_.try_emplace(file_name_);
  Loaded& loaded = place->second;
  if (fresh) {
    std::optional<std::string> bytes = ReadSoundFile(PathOf(file_name_), kind);
    if (!bytes) {
      loaded.failed = true;
    } else if (kind == MediaKind::Wave) {
      SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
      loaded.chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
      loaded.failed = loaded.chunk == nullptr;
    } else {
      loaded.tune = std::move(*bytes);
    }
  }
  return loaded.failed ? nullptr : &loaded;
}

void SdlMediaControl::OpenHeld() {
  CloseHeld();
  const MediaKind kind = MediaKindOf(file_name_);
  Loaded* loaded = Load();
  if (!loaded) return;
  if (kind == MediaKind::Wave) {
    held_chunk_ = loaded->chunk;
    return;
  }
  SDL_RWops* source = SDL_RWFromConstMem(loaded->tune.data(), int(loaded->tune.size()));
  held_music_ = source ? Mix_LoadMUSType_RW(source, MUS_MID, 1) : nullptr;
  if (!held_music_) {
    // Not a tune the synthesizer can play: no later "Open" of it tries again.
    loaded->failed = true;
    loaded->tune.clear();
    loaded->tune.shrink_to_fit();
  }
}

void SdlMediaControl::PlayHeld() {
  if (!held_chunk_ && !held_music_) return;
  switch (held_progress_) {
    case Progress::AtStart:
      if (held_chunk_) {
        if (Mix_PlayChannel(kHeldChannel, held_chunk_, 0) < 0) return;
      } else if (Mix_PlayMusic(held_music_, 0) != 0) {
        return;
      }
      held_progress_ = Progress::Playing;
      break;
    case Progress::Stopped:
      if (held_chunk_) Mix_Resume(kHeldChannel);
      if (held_music_) Mix_ResumeMusic();
      held_progress_ = Progress::Playing;
      break;
    case Progress::Playing:
    case Progress::Done:
      break;
  }
}

void SdlMediaControl::SoundEffect() {
  // A new "Sound" cuts off the earlier one, even when its own file then fails to play.
  if (device_ == Device::Open) Mix_HaltChannel(kEffectChannel);
  if (MediaKindOf(file_name_) != MediaKind::Wave) return;
  const Loaded* loaded = Load();
  if (loaded) Mix_PlayChannel(kEffectChannel, loaded->chunk, 0);
}

}  // namespace drill
