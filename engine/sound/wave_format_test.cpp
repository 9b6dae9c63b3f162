// The wave format check: the shipped cues pass, and a header changed in any one way the audio
// library cannot be trusted with is refused.
#include "wave_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace drill {
namespace {

// Reads a shipped file whole from RUN_FOLDER. A missing file is recorded as a failure but still
// returns an empty string, so the case goes on and fails on its own check.
std::string Shipped(const char* name) {
  std::ifstream in(std::string(RUN_FOLDER) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes little-endian, low byte first, in place; `b` must already reach at+2.
void Put16(std::string& b, std::size_t at, std::uint16_t v) {
  b[at] = char(v);
  b[at + 1] = char(v >> 8);
}
// Writes two 16-bit halves, low half first: 0x12345678 becomes 78 56 34 12.
void Put32(std::string& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, std::uint16_t(v));
  Put16(b, at + 2, std::uint16_t(v >> 16));
}

std::string Le32(std::uint32_t v) {
  std::string b(4, '\0');
  Put32(b, 0, v);
  return b;
}

// A wave of plain header and `dataBytes` of silence: tag, channels, rate, bits as given, the
// frame width as they make it.
std::string Wave(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                 std::size_t dataBytes) {
  // Plain format fields: tag at 0, channels 2, rate 4, bytes a second 8, frame width 12, bits 14.
  // Two channels of 24 bits give a frame width of 6.
  std::string fmt(16, '\0');
  Put16(fmt, 0, tag);
  Put16(fmt, 2, channels);
  Put32(fmt, 4, rate);
  Put32(fmt, 8, rate * channels * bits / 8);
  Put16(fmt, 12, std::uint16_t(channels * bits / 8));
  Put16(fmt, 14, bits);
  // The body starts with "WAVE", so the RIFF size counts it, as the size field at offset 4 must.
  const std::string body = "WAVEfmt " + Le32(16) + fmt + "data" + Le32(std::uint32_t(dataBytes)) +
                           std::string(dataBytes, '\0');
  return "RIFF" + Le32(std::uint32_t(body.size())) + body;
}

// The shipped right-answer chime (a plain 44-byte header: fmt at 12, data at 36), changed.
std::string Chimes(const std::function<void(std::string&)>& change) {
  // Offsets in the chime: format size 16, tag 20, channels 22, rate 24, frame width 32, bits 34,
  // "data" 36, data size 40, samples from 44. Each change below writes one of these.
  std::string b = Shipped("Chimes.wav");
  change(b);
  return b;
}

// The same with an extensible format chunk of 40 bytes naming `subtag` as its sample kind.
std::string Extensible(std::uint16_t subtag, std::uint32_t fmtSize = 40) {
  // Keeps the chime's 16 plain fields and pads them to 40 bytes. ReadWaveFormat takes the sample
  // kind from offset 24 of the chunk, and the chime's data chunk, from 36 on, follows unchanged.
  const std::string plain = Shipped("Chimes.wav");
  std::string fmt = plain.substr(20, 16) + std::string(24, '\0');
  Put16(fmt, 0, 0xFFFE);
  Put16(fmt, 16, 22);  // the size of what follows the plain fields
  Put16(fmt, 24, subtag);
  // A size of 16 keeps the extensible tag but cuts the chunk below 40 bytes, which ReadWaveFormat
  // refuses.
  fmt.resize(fmtSize);
  const std::string body = "WAVEfmt " + Le32(fmtSize) + fmt + plain.substr(36);
  return "RIFF" + Le32(std::uint32_t(body.size())) + body;
}

// Bytes are built when the test runs, not when the cases are listed. PrintTo makes gtest show the
// name instead of the struct's raw bytes.
struct WaveCase {
  const char* name;
  friend void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }
  std::function<std::string()> bytes;
  bool playable;
};

class WaveCheck : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveCheck, OnlyAFormatTheProgramsPlayIsHandedOn) {
  EXPECT_EQ(PlayableWave(GetParam().bytes()), GetParam().playable);
}

const std::size_t kOneMiB = 1 << 20;

// Decoded size at the mixer's 44100 Hz stereo 16-bit: frames × 44100 / rate × 4. A 12 MiB stereo
// 16-bit wave at 44100 Hz has 3 Mi frames, which decode to 12 MiB, under the 64 MiB bound. The
// same 12 MiB as 8000 Hz mono 8-bit is 12 Mi frames, × 5.5125 × 4 ≈ 265 MiB, refused; 2 MiB gives
// ≈ 44 MiB, passed. The odd LIST chunk of 3 bytes is padded to 4, which the walk skips.
INSTANTIATE_TEST_SUITE_P(
    Waves, WaveCheck,
    ::testing::Values(
        WaveCase{"shipped_right_answer", [] { return Shipped("Chimes.wav"); }, true},
        WaveCase{"shipped_wrong_answer", [] { return Shipped("Chimes2.wav"); }, true},
        WaveCase{"shipped_next_problem", [] { return Shipped("pinpon.wav"); }, true},
        WaveCase{"shipped_end", [] { return Shipped("endpinpon.wav"); }, true},
        // The sample rate alone changed.
        WaveCase{"rate_1_hz", [] { return Chimes([](std::string& b) { Put32(b, 24, 1); }); }, false},
        WaveCase{"rate_7_hz", [] { return Chimes([](std::string& b) { Put32(b, 24, 7); }); }, false},
        WaveCase{"rate_0", [] { return Chimes([](std::string& b) { Put32(b, 24, 0); }); }, false},
        WaveCase{"rate_just_below_8000", [] { return Chimes([](std::string& b) { Put32(b, 24, 7999); }); }, false},
        WaveCase{"rate_8000", [] { return Chimes([](std::string& b) { Put32(b, 24, 8000); }); }, true},
        WaveCase{"rate_192000", [] { return Chimes([](std::string& b) { Put32(b, 24, 192000); }); }, true},
        WaveCase{"rate_just_above_192000", [] { return Chimes([](std::string& b) { Put32(b, 24, 192001); }); }, false},
        WaveCase{"rate_4_billion", [] { return Chimes([](std::string& b) { Put32(b, 24, 0xFFFFFFFF); }); }, false},
        // Channels, bits and the frame width, which must agree.
        WaveCase{"no_channels", [] { return Chimes([](std::string& b) { Put16(b, 22, 0); }); }, false},
        WaveCase{"two_channels_frame_too_narrow", [] { return Chimes([](std::string& b) { Put16(b, 22, 2); }); }, false},
        WaveCase{"two_channels", [] { return Chimes([](std::string& b) { Put16(b, 22, 2), Put16(b, 32, 4); }); }, true},
        WaveCase{"eight_channels", [] { return Wave(1, 8, 44100, 16, 16 * 100); }, true},
        WaveCase{"nine_channels", [] { return Wave(1, 9, 44100, 16, 18 * 100); }, false},
        WaveCase{"65535_channels", [] { return Chimes([](std::string& b) { Put16(b, 22, 0xFFFF); }); }, false},
        WaveCase{"frame_width_0", [] { return Chimes([](std::string& b) { Put16(b, 32, 0); }); }, false},
        WaveCase{"frame_width_3", [] { return Chimes([](std::string& b) { Put16(b, 32, 3); }); }, false},
        WaveCase{"bits_0", [] { return Chimes([](std::string& b) { Put16(b, 34, 0); }); }, false},
        WaveCase{"bits_12", [] { return Chimes([](std::string& b) { Put16(b, 34, 12); }); }, false},
        WaveCase{"bits_64", [] { return Chimes([](std::string& b) { Put16(b, 34, 64), Put16(b, 32, 8); }); }, false},
        WaveCase{"bits_8", [] { return Wave(1, 1, 22050, 8, 1000); }, true},
        WaveCase{"bits_24", [] { return Wave(1, 2, 48000, 24, 6000); }, true},
        WaveCase{"bits_32", [] { return Wave(1, 1, 96000, 32, 4000); }, true},
        // The kind of sample.
        WaveCase{"float_32", [] { return Wave(3, 1, 44100, 32, 4000); }, true},
        WaveCase{"float_64", [] { return Wave(3, 1, 44100, 64, 8000); }, false},
        WaveCase{"ms_adpcm", [] { return Chimes([](std::string& b) { Put16(b, 20, 2); }); }, false},
        WaveCase{"mpeg", [] { return Chimes([](std::string& b) { Put16(b, 20, 0x55); }); }, false},
        WaveCase{"tag_0", [] { return Chimes([](std::string& b) { Put16(b, 20, 0); }); }, false},
        WaveCase{"extensible_pcm", [] { return Extensible(1); }, true},
        WaveCase{"extensible_adpcm", [] { return Extensible(2); }, false},
        WaveCase{"extensible_cut_to_a_plain_chunk", [] { return Extensible(1, 16); }, false},
        // The chunks themselves.
        WaveCase{"no_data_chunk", [] { return Chimes([](std::string& b) { b.replace(36, 4, "junk"); }); }, false},
        WaveCase{"no_format_chunk", [] { return Chimes([](std::string& b) { b.replace(12, 4, "junk"); }); }, false},
        WaveCase{"format_chunk_too_short", [] { return Chimes([](std::string& b) { Put32(b, 16, 14); }); }, false},
        WaveCase{"format_chunk_past_the_end", [] { return Chimes([](std::string& b) { Put32(b, 16, 0xFFFFFFF0); }); }, false},
        WaveCase{"empty_data", [] { return Chimes([](std::string& b) { Put32(b, 40, 0), b.resize(44); }); }, false},
        WaveCase{"cut_inside_the_header", [] { return Shipped("Chimes.wav").substr(0, 40); }, false},
        // A data length beyond the file is read as far as the file goes, as the library does.
        WaveCase{"data_longer_than_the_file", [] { return Chimes([](std::string& b) { Put32(b, 40, 0xFFFFFFF0); }); }, true},
        WaveCase{"a_chunk_before_the_format",
                 [] { return Chimes([](std::string& b) { b.insert(12, "LIST" + Le32(3) + "abc" + '\0'); }); }, true},
        WaveCase{"not_riff", [] { return Chimes([](std::string& b) { b.replace(0, 4, "RIFX"); }); }, false},
        // What it takes once converted to the mixer's 44,100 stereo 16-bit frames a second.
        WaveCase{"twelve_mib_at_the_mixers_rate", [] { return Wave(1, 2, 44100, 16, 12 * kOneMiB); }, true},
        WaveCase{"twelve_mib_at_8000_hz_mono_8_bit", [] { return Wave(1, 1, 8000, 8, 12 * kOneMiB); }, false},
        WaveCase{"two_mib_at_8000_hz_mono_8_bit", [] { return Wave(1, 1, 8000, 8, 2 * kOneMiB); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The data chunk starts at 44 and runs to the end of the file, so its length is the file's size
// less 44.
TEST(WaveFormat, ReadsTheFieldsOfTheShippedChime) {
  const std::string chime = Shipped("Chimes.wav");
  const auto format = ReadWaveFormat(chime);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->tag, 1);
  EXPECT_EQ(format->channels, 1);
  EXPECT_EQ(format->rate, 44100u);
  EXPECT_EQ(format->bits, 16);
  EXPECT_EQ(format->blockAlign, 2);
  EXPECT_EQ(format->dataBytes, chime.size() - 44);
}

}  // namespace
}  // namespace drill
