// ReadWaveFormat and PlayableWave: the RIFF chunks walked with every length checked against
// what is left, so a header that lies can only make the wave unplayable.
#include "wave_format.h"

namespace drill {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

std::uint16_t U16(std::string_view b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

std::uint32_t U32(std::string_view b, std::size_t at) { return std::uint32_t(U16(b, at)) | std::uint32_t(U16(b, at + 2)) << 16; }

bool SampleBitsPlayable(std::uint16_t tag, std::uint16_t bits) {
  if (tag == kPcm) return bits == 8 || bits == 16 || bits == 24 || bits == 32;
  if (tag == kFloat) return bits == 32;
  return false;
}

}  // namespace

std::optional<WaveFormat> ReadWaveFormat(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  WaveFormat format;
  bool haveFormat = false;
  std::size_t at = 12;
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t declared = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    const std::size_t held = bytes.size() - body;
    if (id == "fmt ") {
      if (haveFormat || declared < 16 || declared > held) return std::nullopt;
      format.tag = U16(bytes, body);
      format.channels = U16(bytes, body + 2);
      format.rate = U32(bytes, body + 4);
      format.blockAlign = U16(bytes, body + 12);
      format.bits = U16(bytes, body + 14);
      // The extensible format names its sample kind in the first two bytes of a GUID.
      if (format.tag == kExtensible) {
        if (declared < 40) return std::nullopt;
        format.subtag = U16(bytes, body + 24);
      }
      haveFormat = true;
    } else if (id == "data") {
      // The audio library reads the format before the data, and the first data chunk only.
      if (!haveFormat) return std::nullopt;
      format.dataBytes = declared < held ? declared : held;
      return format;
    }
    // Chunks are padded to an even length; one that runs past the end ends the walk.
    const std::size_t padded = declared + (declared & 1);
    if (padded > held) break;
    at = body + padded;
  }
  return std::nullopt;
}

bool PlayableWave(const WaveFormat& f, const MixerFormat& mixer) {
  const std::uint16_t kind = f.tag == kExtensible ? f.subtag : f.tag;
  if (!SampleBitsPlayable(kind, f.bits)) return false;
  if (f.channels < 1 || f.channels > kMostChannels) return false;
  if (f.rate < kLowestRate || f.rate > kHighestRate) return false;
  if (f.blockAlign != f.channels * (f.bits / 8)) return false;
  const std::size_t frames = f.dataBytes / f.blockAlign;
  if (frames == 0) return false;
  // Converted frames at the mixer's rate, each of the mixer's width; in doubles, which cannot
  // overflow for any frame count a file of size_t bytes holds.
  const double decoded = double(frames) * mixer.rate / f.rate * mixer.channels * mixer.bytesPerSample;
  return decoded <= double(kMostDecodedBytes);
}

bool PlayableWave(std::string_view bytes, const MixerFormat& mixer) {
  const std::optional<WaveFormat> format = ReadWaveFormat(bytes);
  return format && PlayableWave(*format, mixer);
}

}  // namespace drill
