/*
 * Turns the bytes of a WAV file into a clip at the mixer's sample rate. DecodeWav walks the chunks
 * in file order, has ReadFormat check the format chunk, then converts the sample data through
 * DecodeSample and stops there, so chunks after the data are not looked at. The format has to come
 * before the data because its block and sample sizes decide how the data is cut up. LoadWavFile
 * reads the whole file into memory and hands it to DecodeWav.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace vantage {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Little-endian values are assembled byte by byte, so neither the host's byte order nor the
// pointer's alignment matters: bytes 0x44 0xAC give 0xAC44, which is 44100.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

// Fills f from the format chunk and returns an empty string, or the reason the chunk is refused.
// The caller must already have checked that size bytes are present at p.
std::string ReadFormat(const uint8_t* p, uint32_t size, Format& f) {
    if (size < 16) return "its format chunk is too short";
    f.tag = U16(p);
    f.channels = U16(p + 2);
    f.sampleRate = int(U32(p + 4));
    f.blockAlign = U16(p + 12);
    f.bitsPerSample = U16(p + 14);
    // The extensible header carries the real format in the first two bytes of its sub-format.
    if (f.tag == kFormatExtensible) {
        if (size < 26) return "its extensible format chunk is too short";
        f.tag = U16(p + 24);
    }
    if (f.tag != kFormatPcm && f.tag != kFormatFloat)
        return "format " + std::to_string(f.tag) + " is not PCM or float";
    if (f.channels != 1 && f.channels != 2)
        return std::to_string(f.channels) + " channels (only mono and stereo are played)";
    // A stored rate of 2^31 or more turns negative in the int conversion, which the lower bound
    // catches.
    if (f.sampleRate <= 0 || f.sampleRate > 384000)
        return "sample rate " + std::to_string(f.sampleRate) + " is not usable";
    const bool ok = (f.tag == kFormatPcm && (f.bitsPerSample == 8 || f.bitsPerSample == 16)) ||
                    (f.tag == kFormatFloat && f.bitsPerSample == 32);
    if (!ok)
        return std::to_string(f.bitsPerSample) + "-bit " + (f.tag == kFormatFloat ? "float" : "PCM") +
               " samples are not supported (8- or 16-bit PCM, or 32-bit float)";
    // Stereo 16-bit must give 2 * 16 / 8 = 4. Passing this also means blockAlign is at least 1, so
    // DecodeWav can divide by it.
    if (f.blockAlign != f.channels * f.bitsPerSample / 8)
        return "its block size does not match its channels and sample size";
    return "";
}

float DecodeSample(const uint8_t* p, const Format& f) {
    if (f.tag == kFormatFloat) {
        float v;
        uint32_t bits = U32(p);
        std::memcpy(&v, &bits, sizeof v);
        if (!(v == v)) return 0.0f;  // NaN in a file must not poison the mix
        // Float samples may lie beyond full scale, so they are clipped to -1..1.
        return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
    }
    // Unsigned bytes centre on 128: 0 becomes -1, 128 becomes 0 and 255 becomes about 0.992.
    if (f.bitsPerSample == 8) return (float(p[0]) - 128.0f) / 128.0f;
    return float(int16_t(U16(p))) / 32768.0f;
}

}  // namespace

bool DecodeWav(std::span<const uint8_t> bytes, const std::string& fileName, AudioClip& out,
               std::string& error) {
    auto fail = [&](const std::string& why) {
        error = fileName + ": " + why;
        return false;
    };
    const uint8_t* d = bytes.data();
    const size_t n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return fail("not a WAV file (no RIFF/WAVE header)");

    Format format;
    bool haveFormat = false;
    size_t pos = 12;
    // A chunk header is a four-byte id and a four-byte size, so fewer than 8 bytes left ends the
    // walk.
    while (pos + 8 <= n) {
        const uint8_t* chunk = d + pos;
        const uint32_t size = U32(chunk + 4);
        const size_t body = pos + 8;
        const size_t available = n - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available) return fail("truncated inside its format chunk");
            std::string why = ReadFormat(d + body, size, format);
            if (!why.empty()) return fail(why);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return fail("its sample data comes before any format chunk");
            if (size > available)
                return fail("truncated: the data chunk announces " + std::to_string(size) +
                            " bytes but only " + std::to_string(available) + " are present");
            if (size % uint32_t(format.blockAlign) != 0)
                return fail("its data size is not a whole number of sample frames");
            const int frames = int(size / uint32_t(format.blockAlign));
            AudioClip clip;
            // The name is carried over because out is replaced whole below; LoadWavFile sets it
            // before the call.
            clip.name = out.name;
            clip.channels = format.channels;
            clip.samples.resize(size_t(frames) * size_t(format.channels));
            const int bytesPerSample = format.bitsPerSample / 8;
            const uint8_t* s = d + body;
            for (size_t i = 0; i < clip.samples.size(); ++i, s += bytesPerSample)
                clip.samples[i] = DecodeSample(s, format);
            out = ResampleToMixerRate(clip, format.sampleRate);
            return true;
        }
        // Chunks are padded to an even size.
        const uint64_t next = uint64_t(body) + size + (size & 1u);
        // After a 5-byte chunk the next header starts 6 bytes past body. The 64-bit sum keeps a
        // size near the 32-bit limit from wrapping round to an earlier position.
        if (next > n) break;
        pos = size_t(next);
    }
    return fail(haveFormat ? "no sample data (missing data chunk, or the file is truncated)"
                           : "no format chunk (the file is truncated or not a sound)");
}

bool LoadWavFile(const std::filesystem::path& path, AudioClip& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be opened";
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AudioClip clip;
    clip.name = path.stem().string();
    if (!DecodeWav(bytes, path.string(), clip, error)) return false;
    out = std::move(clip);
    return true;
}

}  // namespace vantage
