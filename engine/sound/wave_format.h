// What a wave file's format chunk says, and whether the mixer can be handed it safely: the
// audio library converts every wave to its own rate as it loads it, and trusts the header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace drill {

// The format the mixer plays at; every wave is converted to it when it is loaded.
struct MixerFormat {
  int rate;            // frames a second
  int channels;
  int bytesPerSample;
};
inline constexpr MixerFormat kMixerFormat{44100, 2, 2};

// What the header of a wave says, as read; nothing in it is checked yet.
struct WaveFormat {
  std::uint16_t tag = 0;         // 1 PCM, 3 IEEE float, 0xFFFE extensible (its sub-format in `subtag`)
  std::uint16_t subtag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;        // frames a second
  std::uint16_t blockAlign = 0;  // bytes a frame
  std::uint16_t bits = 0;        // bits a sample
  std::size_t dataBytes = 0;     // of the first data chunk, as far as the file holds it
};

// The format chunk and the first data chunk after it; nothing when the RIFF chunks do not
// lead to both within the bytes.
std::optional<WaveFormat> ReadWaveFormat(std::string_view bytes);

// The ranges a cue may take: an uncompressed wave (8-, 16-, 24- or 32-bit integer samples, or
// 32-bit float) of one to eight channels at 8,000 to 192,000 frames a second, whose frames are
// as wide as its channels and bits say, with at least one frame.
inline constexpr std::uint32_t kLowestRate = 8000;
inline constexpr std::uint32_t kHighestRate = 192000;
inline constexpr std::uint16_t kMostChannels = 8;
// What a wave may take once converted to the mixer's format: far beyond any cue (the longest
// shipped is under two seconds, 350 KB), far below what a school PC would miss.
inline constexpr std::size_t kMostDecodedBytes = std::size_t(64) << 20;

// Whether the format is one the programs play, and its sound fits kMostDecodedBytes once
// converted to `mixer`.
bool PlayableWave(const WaveFormat& format, const MixerFormat& mixer = kMixerFormat);

// Both in one, on a whole file's bytes.
bool PlayableWave(std::string_view bytes, const MixerFormat& mixer = kMixerFormat);

}  // namespace drill
