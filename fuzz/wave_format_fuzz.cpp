// The wave header check on any bytes: never a read outside them, and a wave it lets through
// has a data chunk inside the file and decodes, at the mixer's format, within the bound.
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "wave_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drill;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto format = ReadWaveFormat(bytes);
  const bool playable = PlayableWave(bytes);
  fuzz::Require(!playable || format.has_value(), "a playable wave has a format");
  if (!format) return 0;
  // RIFF, WAVE, a format chunk of 16 bytes or more and the data chunk's own header come first.
  fuzz::Require(format->dataBytes + 44 <= size, "the data lies inside the file");
  if (!playable) return 0;
  fuzz::Require(format->rate >= kLowestRate && format->rate <= kHighestRate, "the rate is in range");
  fuzz::Require(format->channels >= 1 && format->channels <= kMostChannels, "the channels are in range");
  // The converted size again, in whole numbers: frames * 44100 / rate frames of 4 bytes.
  const unsigned __int128 frames = format->dataBytes / format->blockAlign;
  const unsigned __int128 decoded =
      frames * kMixerFormat.rate * kMixerFormat.channels * kMixerFormat.bytesPerSample / format->rate;
  fuzz::Require(frames > 0 && decoded <= kMostDecodedBytes, "the decoded sound stays within the bound");
  return 0;
}
