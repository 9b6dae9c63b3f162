// The sound files in the run folder: real wave files and a well-formed MIDI file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every sound file is read relative to this folder, given by the RUN_FOLDER macro.
const std::filesystem::path kRunFolder = RUN_FOLDER;

// The whole file as raw bytes; a missing file gives an empty string, which both readers below then
// reject.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Little(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(s.at(at + i));
  return v;
}

// Big-endian counterpart, used for the MIDI header and tempo fields.
std::uint32_t Big(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | std::uint8_t(s.at(at + i));
  return v;
}

struct Wave {
  int format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  std::vector<double> samples;  // first channel, -1 to 1
};

// Walks the RIFF chunks as any reader would; nullopt when the file is not a wave file.
std::optional<Wave> ReadWave(const std::string& s) {
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  // The RIFF size counts everything after its first eight bytes, so a file cut short or with
  // trailing bytes fails here.
  if (Little(s, 4, 4) + 8 != s.size()) return std::nullopt;
  Wave wave;
  bool have_format = false, have_data = false;
  std::size_t at = 12;
  // Chunks are walked in file order; any chunk other than a usable fmt or data is skipped by its
  // size.
  while (at + 8 <= s.size()) {
    const std::string id = s.substr(at, 4);
    const std::uint32_t size = Little(s, at + 4, 4);
    if (at + 8 + size > s.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      wave.format = int(Little(s, at + 8, 2));
      wave.channels = int(Little(s, at + 10, 2));
      wave.rate = Little(s, at + 12, 4);
      // Bits per sample sits after format, channels, rate, byte rate and block align, at body
      // offset 14.
      wave.bits = int(Little(s, at + 22, 2));
      have_format = true;
    } else if (id == "data" && have_format && wave.bits == 16 && wave.channels > 0) {
      const std::size_t frame = 2 * std::size_t(wave.channels);
      // Keeps the first channel's sample of each whole frame and drops a trailing partial frame.
      // Example: stereo frames are 4 bytes, so 10 data bytes give 2 samples.
      for (std::size_t i = 0; i + frame <= size; i += frame) {
        // The int16_t cast makes the raw bits signed, and dividing by 32768 puts every sample in
        // [-1, 1).
        wave.samples.push_back(std::int16_t(Little(s, at + 8 + i, 2)) / 32768.0);
      }
      have_data = true;
    }
    // RIFF pads odd-sized chunks to an even length, so an odd size skips one more byte.
    at += 8 + size + (size & 1);
  }
  if (!have_format || !have_data) return std::nullopt;
  return wave;
}

class CueSoundFile : public testing::TestWithParam<const char*> {};

TEST_P(CueSoundFile, IsAShortAudiblePcmWaveWithoutClicks) {
  const std::string bytes = ReadAll(kRunFolder / GetParam());
  const std::optional<Wave> wave = ReadWave(bytes);
  ASSERT_TRUE(wave) << GetParam();
  EXPECT_EQ(wave->format, 1);
  EXPECT_EQ(wave->bits, 16);
  ASSERT_GT(wave->rate, 0u);
  // Duration in seconds is the first channel's sample count over the rate.
  const double seconds = double(wave->samples.size()) / wave->rate;
  EXPECT_GE(seconds, 0.05);
  EXPECT_LE(seconds, 4.0);

  // Peak and mean-square energy over the first channel, used for loudness and clipping bounds.
  double peak = 0, energy = 0;
  for (double v : wave->samples) {
    peak = std::max(peak, std::abs(v));
    energy += v * v;
  }
  EXPECT_GT(peak, 0.1);
  // A peak this close to full scale is taken as clipping.
  EXPECT_LT(peak, 0.99) << "clipped";
  // Root-mean-square level; a file of near silence with one loud sample would pass the peak test
  // but fail here.
  EXPECT_GT(std::sqrt(energy / wave->samples.size()), 0.01);
  // Starting or stopping away from zero would click.
  EXPECT_LT(std::abs(wave->samples.front()), 0.01);
  EXPECT_LT(std::abs(wave->samples.back()), 0.01);
}

INSTANTIATE_TEST_SUITE_P(RunFolder, CueSoundFile,
                         testing::Values("Chimes.wav", "Chimes2.wav", "pinpon.wav",
                                         "endpinpon.wav"));

// Compared byte for byte, pair by pair: four files give six pairs.
TEST(CueSoundFiles, AreFourDifferentSounds) {
  const std::vector<std::string> names{"Chimes.wav", "Chimes2.wav", "pinpon.wav",
                                       "endpinpon.wav"};
  std::vector<std::string> contents;
  for (const auto& name : names) contents.push_back(ReadAll(kRunFolder / name));
  for (std::size_t i = 0; i < contents.size(); ++i) {
    for (std::size_t j = i + 1; j < contents.size(); ++j) {
      EXPECT_NE(contents[i], contents[j]) << names[i] << " and " << names[j];
    }
  }
}

// Reads one variable-length quantity and moves `at` past it; the standard allows at most four
// bytes, so a fifth continuation byte throws.
std::uint32_t ReadVariable(const std::string& s, std::size_t& at, std::size_t end) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    if (at >= end) throw std::out_of_range("variable length past the chunk");
    const std::uint8_t b = std::uint8_t(s[at++]);
    v = (v << 7) | (b & 0x7F);
    if (!(b & 0x80)) return v;
  }
  throw std::out_of_range("variable length longer than four bytes");
}

struct TrackSummary {
  std::uint32_t last_tick = 0;
  int note_ons = 0;
  std::optional<std::uint32_t> tempo;  // microseconds per quarter
  bool ends_with_end_of_track = false;
};

// Reads every event of one track chunk, running status included; throws on a malformed one.
TrackSummary ReadTrack(const std::string& s, std::size_t at, std::size_t end) {
  TrackSummary summary;
  std::uint32_t tick = 0;
  // Running status: the last channel status byte, reused when an event begins with a data byte
  // instead.
  std::uint8_t status = 0;
  while (at < end) {
    tick += ReadVariable(s, at, end);
    if (at >= end) throw std::out_of_range("delta time without an event");
    std::uint8_t first = std::uint8_t(s[at]);
    // Cleared for each event so that only an End of Track that is the last event counts.
    summary.ends_with_end_of_track = false;
    if (first == 0xFF) {
      if (at + 2 > end) throw std::out_of_range("short meta event");
      const std::uint8_t type = std::uint8_t(s[at + 1]);
      at += 2;
      const std::uint32_t length = ReadVariable(s, at, end);
      if (at + length > end) throw std::out_of_range("meta event past the chunk");
      if (type == 0x51 && length == 3) summary.tempo = Big(s, at, 3);
      summary.ends_with_end_of_track = type == 0x2F && length == 0;
      at += length;
    } else if (first == 0xF0 || first == 0xF7) {
      ++at;
      at += ReadVariable(s, at, end);
    } else {
      if (first & 0x80) {
        status = first;
        ++at;
      } else if (status == 0) {
        throw std::out_of_range("running status before any status");
      }
      const int kind = status >> 4;
      // Program change and channel pressure carry one data byte; every other channel event carries
      // two.
      const int data_bytes = (kind == 0xC || kind == 0xD) ? 1 : 2;
      if (at + data_bytes > end) throw std::out_of_range("channel event past the chunk");
      // A note-on with velocity zero acts as a note-off, so it is not counted.
      if (kind == 0x9 && std::uint8_t(s[at + 1]) > 0) ++summary.note_ons;
      at += data_bytes;
    }
    summary.last_tick = tick;
  }
  // Skipping a meta or system-exclusive body can land past the chunk end; this catches it.
  if (at != end) throw std::out_of_range("event past the chunk");
  return summary;
}

TEST(MenuTuneFile, IsAStandardMidiFileOfAShortTune) {
  const std::string s = ReadAll(kRunFolder / "smusic.mid");
  ASSERT_GE(s.size(), 14u);
  ASSERT_EQ(s.substr(0, 4), "MThd");
  ASSERT_EQ(Big(s, 4, 4), 6u);
  const std::uint32_t format = Big(s, 8, 2);
  const std::uint32_t tracks = Big(s, 10, 2);
  const std::uint32_t division = Big(s, 12, 2);
  EXPECT_LE(format, 1u);
  ASSERT_GT(division, 0u);
  // A set top bit would mean frame-based timing, which the seconds below cannot use.
  ASSERT_EQ(division & 0x8000, 0u) << "ticks per quarter expected";

  std::size_t at = 14;
  std::uint32_t found = 0, last_tick = 0;
  int note_ons = 0;
  // With no tempo event the default is 500000 microseconds per quarter; when several tracks set
  // one, the last track read wins.
  std::uint32_t tempo = 500000;
  while (at < s.size()) {
    ASSERT_LE(at + 8, s.size());
    ASSERT_EQ(s.substr(at, 4), "MTrk") << "at byte " << at;
    const std::uint32_t length = Big(s, at + 4, 4);
    ASSERT_LE(at + 8 + length, s.size()) << "track " << found << " runs past the file";
    TrackSummary track;
    ASSERT_NO_THROW(track = ReadTrack(s, at + 8, at + 8 + length)) << "track " << found;
    EXPECT_TRUE(track.ends_with_end_of_track) << "track " << found;
    if (track.tempo) tempo = *track.tempo;
    last_tick = std::max(last_tick, track.last_tick);
    note_ons += track.note_ons;
    at += 8 + length;
    ++found;
  }
  EXPECT_EQ(at, s.size());
  EXPECT_EQ(found, tracks);
  EXPECT_GT(note_ons, 50);
  // Ticks over ticks per quarter, times microseconds per quarter. Example: 24000 ticks at 480 per
  // quarter is 50 quarters, at 500000 that makes 25 seconds.
  const double seconds = double(last_tick) / division * tempo / 1e6;
  EXPECT_GE(seconds, 20.0);
  EXPECT_LE(seconds, 40.0);
}

}  // namespace
