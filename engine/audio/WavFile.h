#pragma once
// WAV files: PCM 8-bit (unsigned), PCM 16-bit, and 32-bit float; mono or stereo; any sample
// rate (converted to the mixer's). Anything else is refused with a message naming the file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace vantage {

/// Decodes the bytes of a WAV file. `fileName` names the source in the error. On failure `out`
/// is untouched and `error` says what is wrong.
bool DecodeWav(std::span<const uint8_t> bytes, const std::string& fileName, AudioClip& out,
               std::string& error);

/// Reads and decodes a WAV file; the clip is named after the file's stem.
bool LoadWavFile(const std::filesystem::path& path, AudioClip& out, std::string& error);

}  // namespace vantage
