// Writing a mono 16-bit PCM wave file.
#pragma once

#include <filesystem>
#include <vector>

namespace drill {

// Samples run from -1 to 1 (clipped outside). False if the file could not be written whole.
bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples,
              int sample_rate);

}  // namespace drill
