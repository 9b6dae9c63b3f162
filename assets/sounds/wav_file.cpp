// WriteWav: RIFF header, one "fmt " chunk, one "data" chunk.
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace drill {
namespace {

// Little-endian 32-bit value, as every RIFF and fmt field is written.
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, std::uint16_t v) {
  out += char(v & 0xFF);
  out += char(v >> 8);
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples,
              int sample_rate) {
  // Two bytes for each mono 16-bit sample.
  const std::uint32_t data_bytes = std::uint32_t(samples.size() * 2);
  std::string out;
  out.reserve(44 + data_bytes);
  out += "RIFF";
  // The RIFF size counts "WAVE", the 24-byte fmt chunk and the 8-byte data header, 36 bytes in
  // all, plus the samples.
  Put32(out, 36 + data_bytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, std::uint32_t(sample_rate));
  // Byte rate is the sample rate times the two-byte frame; block align below is that frame size.
  Put32(out, std::uint32_t(sample_rate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, data_bytes);
  for (float s : samples) {
    const float clipped = std::clamp(s, -1.0f, 1.0f);
    // Clamped, then scaled by 32767, so ±1 become ±32767; the casts keep the two's-complement bits
    // for Put16.
    Put16(out, std::uint16_t(std::int16_t(std::lround(clipped * 32767.0f))));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), std::streamsize(out.size()));
  file.close();
  // The stream state after close reports whether opening, writing and closing all succeeded.
  return bool(file);
}

}  // namespace drill
