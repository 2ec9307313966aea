/*
 * Builds WAV files byte by byte in memory and checks how they are decoded, refused, and reached
 * through ClipRef scene fields. Wav() puts a header in front of sample bytes from Pcm16 or
 * Float32. The result goes straight to DecodeWav, or through a TempDir to LoadWavFile. The
 * AssetClips tests point the global assets root at such a directory, so relative names like
 * "audio/beep.wav" resolve inside it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipRef.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

using namespace vantage;
namespace fs = std::filesystem;

namespace {

// WAV numbers are stored low byte first. Shifting the value gives that order on any host: 0x1234
// becomes 34 12.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// A WAV file with a format chunk and a data chunk of the given sample bytes.
std::vector<uint8_t> Wav(uint16_t tag, int channels, int rate, int bits, const std::vector<uint8_t>& data) {
    // The layout is fixed, and tests below patch it by offset: the format chunk starts at byte 12,
    // the data chunk at 36 and the samples at 44.
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes. With 4 sample bytes it is 40
    // in a file of 48.
    Put32(b, uint32_t(4 + 8 + 16 + 8 + data.size()));
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, tag);
    Put16(b, uint16_t(channels));
    Put32(b, uint32_t(rate));
    // Bytes per second, then bytes per sample frame: 176400 and 4 for 16-bit stereo at 44100.
    Put32(b, uint32_t(rate * channels * bits / 8));
    Put16(b, uint16_t(channels * bits / 8));
    Put16(b, uint16_t(bits));
    PutTag(b, "data");
    Put32(b, uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

std::vector<uint8_t> Pcm16(std::initializer_list<int16_t> values) {
    std::vector<uint8_t> b;
    for (int16_t v : values) Put16(b, uint16_t(v));
    return b;
}

std::vector<uint8_t> Float32(std::initializer_list<float> values) {
    std::vector<uint8_t> b;
    for (float v : values) {
        uint32_t bits;
        // Copying the bytes reads the float's bit pattern without breaking the aliasing rules.
        std::memcpy(&bits, &v, 4);
        Put32(b, bits);
    }
    return b;
}

class TempDir {
public:
    // The process id keeps test processes running side by side apart, and the counter keeps
    // directories within one process apart.
    TempDir() : path_(fs::temp_directory_path() / ("vantage_audio_" + std::to_string(::getpid()) + "_" +
                                                     std::to_string(counter_++))) {
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const fs::path p = path_ / name;
        // Lets a name carry folders of its own, as "audio/beep.wav" does.
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a caller can open the file.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p;
    }
    const fs::path& Path() const { return path_; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

}  // namespace

TEST(WavFile, Decodes16BitStereoSamples) {
    TempDir dir;
    const auto file = dir.Write("stereo.wav", Wav(1, 2, 44100, 16, Pcm16({16384, -32768, 0, 32767})));
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(LoadWavFile(file, clip, error)) << error;
    EXPECT_EQ(clip.name, "stereo");
    EXPECT_EQ(clip.channels, 2);
    ASSERT_EQ(clip.FrameCount(), 2);
    // 16-bit samples are divided by 32768: 16384 gives 0.5 and -32768 gives exactly -1, while
    // 32767 falls just short of 1 and needs a tolerance.
    EXPECT_FLOAT_EQ(clip.At(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip.At(0, 1), -1.0f);
    EXPECT_FLOAT_EQ(clip.At(1, 0), 0.0f);
    EXPECT_NEAR(clip.At(1, 1), 1.0f, 1e-4);
}

TEST(WavFile, Decodes8BitUnsignedMono) {
    AudioClip clip;
    std::string error;
    // 8-bit samples are unsigned with silence at 128, so 192 becomes (192 - 128) / 128 = 0.5 and
    // 255 becomes 127 / 128.
    ASSERT_TRUE(DecodeWav(Wav(1, 1, 44100, 8, {128, 255, 0, 192}), "eight.wav", clip, error)) << error;
    EXPECT_EQ(clip.channels, 1);
    ASSERT_EQ(clip.FrameCount(), 4);
    EXPECT_FLOAT_EQ(clip.At(0, 0), 0.0f);
    EXPECT_NEAR(clip.At(1, 0), 1.0f, 0.01);
    EXPECT_FLOAT_EQ(clip.At(2, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip.At(3, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip.At(3, 1), 0.5f) << "a mono clip answers both channels";
}

TEST(WavFile, DecodesFloatAndClampsOutOfRangeValues) {
    AudioClip clip;
    std::string error;
    // Format tag 3 marks float samples. The 3.0 must be clamped to 1 and the NaN must become
    // silence.
    ASSERT_TRUE(DecodeWav(Wav(3, 1, 44100, 32, Float32({0.25f, -0.75f, 3.0f, NAN})), "f.wav", clip, error)) << error;
    ASSERT_EQ(clip.FrameCount(), 4);
    EXPECT_FLOAT_EQ(clip.At(0, 0), 0.25f);
    EXPECT_FLOAT_EQ(clip.At(1, 0), -0.75f);
    EXPECT_FLOAT_EQ(clip.At(2, 0), 1.0f);
    EXPECT_FLOAT_EQ(clip.At(3, 0), 0.0f);
}

TEST(WavFile, OtherSampleRatesAreConvertedKeepingTheLength) {
    std::vector<int16_t> ramp(2205);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = int16_t(i * 10);
    std::vector<uint8_t> data;
    for (int16_t v : ramp) Put16(data, uint16_t(v));
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(DecodeWav(Wav(1, 1, 22050, 16, data), "slow.wav", clip, error)) << error;
    EXPECT_NEAR(clip.Length(), 0.1, 1e-3);
    EXPECT_EQ(clip.FrameCount(), 4410);
    // The ramp stays a ramp: halfway frames interpolate their neighbours.
    EXPECT_NEAR(clip.At(201, 0), (100 * 10 + 101 * 10) / 2 / 32768.0f, 1e-4);
}

TEST(WavFile, SkipsUnknownChunksBeforeTheData) {
    std::vector<uint8_t> b = Wav(1, 1, 44100, 16, Pcm16({1000, 2000}));
    // Insert an odd-sized "LIST" chunk (padded to even) between fmt and data.
    std::vector<uint8_t> list;
    PutTag(list, "LIST");
    Put32(list, 3);
    // The size says 3 but four bytes follow. A decoder that skipped only 3 would start reading the
    // next tag at the padding byte.
    list.insert(list.end(), {'a', 'b', 'c', 0});
    // Byte 36 is the end of the format chunk: 12 bytes of RIFF header plus 24 of chunk.
    b.insert(b.begin() + 36, list.begin(), list.end());
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(DecodeWav(b, "list.wav", clip, error)) << error;
    EXPECT_EQ(clip.FrameCount(), 2);
}

TEST(WavFile, BadFilesAreRefusedNamingTheFile) {
    const std::vector<uint8_t> good = Wav(1, 1, 44100, 16, Pcm16({1, 2, 3, 4, 5, 6, 7, 8}));
    // The data chunk still announces 16 bytes, but only 9 are left.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 7);
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 36);
    std::vector<uint8_t> garbage(200);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 37 + 11);
    std::vector<uint8_t> riffGarbage = garbage;
    // Valid tags with a format chunk size of 0x7fffffff, far more than the 200 bytes there are.
    std::memcpy(riffGarbage.data(), "RIFF\xff\xff\xff\x7fWAVEfmt \xff\xff\xff\x7f", 20);
    std::vector<uint8_t> dataFirst = good;
    std::memcpy(dataFirst.data() + 12, "data", 4);  // the format chunk renamed into a data chunk

    struct Case { const char* file; std::vector<uint8_t> bytes; const char* why; };
    const Case cases[] = {
        {"empty.wav", {}, "not a WAV file"},
        {"garbage.wav", garbage, "not a WAV file"},
        {"riffgarbage.wav", riffGarbage, "truncated"},
        {"truncated.wav", truncated, "truncated"},
        {"headeronly.wav", headerOnly, "no sample data"},
        {"datafirst.wav", dataFirst, "before any format chunk"},
        {"24bit.wav", Wav(1, 1, 44100, 24, {0, 0, 0}), "24-bit PCM samples are not supported"},
        {"surround.wav", Wav(1, 6, 44100, 16, std::vector<uint8_t>(12)), "6 channels"},
        {"adpcm.wav", Wav(2, 1, 44100, 16, Pcm16({0})), "not PCM or float"},
        {"zerorate.wav", Wav(1, 1, 0, 16, Pcm16({0})), "sample rate 0"},
        {"halfframe.wav", Wav(1, 2, 44100, 16, Pcm16({1, 2, 3})), "whole number of sample frames"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const auto path = dir.Write(c.file, c.bytes);
        AudioClip clip;
        // A marker: a failed load must leave the caller's clip name as it was.
        clip.name = "untouched";
        std::string error;
        EXPECT_FALSE(LoadWavFile(path, clip, error)) << c.file;
        EXPECT_NE(error.find(c.file), std::string::npos) << c.file << ": " << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.file << ": " << error;
        EXPECT_EQ(clip.name, "untouched") << c.file;
    }
}

TEST(WavFile, MissingFileIsAnError) {
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(LoadWavFile("/nonexistent/gone.wav", clip, error));
    EXPECT_NE(error.find("gone.wav"), std::string::npos) << error;
}

namespace {
// AssetExists says yes to any path, so the refusal of a missing sound file in the tests below
// cannot come from this context.
struct NoSceneContext : FieldContext {
    GameObject* ResolveObject(const std::string&) const override { return nullptr; }
    bool TemplateExists(const std::string&) const override { return false; }
    bool AssetExists(const std::string&) const override { return true; }
};

class AssetClips : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = Assets::Root();
        Assets::SetRoot(dir_.Path());
    }
    // The root is global, so it is put back for later tests. TearDown runs before the members are
    // destroyed, so the root has moved away before dir_ deletes the directory.
    void TearDown() override { Assets::SetRoot(previousRoot_); }
    TempDir dir_;
    fs::path previousRoot_;
};
}  // namespace

TEST_F(AssetClips, SceneFieldTakesBuiltInNamesAndSoundFiles) {
    dir_.Write("audio/beep.wav", Wav(1, 1, 44100, 16, Pcm16({100, 200, 300})));
    NoSceneContext ctx;
    ClipRef ref;
    EXPECT_EQ(FieldCodec<ClipRef>::Read("rifle_shot", ref, ctx), "");
    ASSERT_TRUE(ref.Get());
    EXPECT_EQ(ref.Get()->name, "rifle_shot");

    EXPECT_EQ(FieldCodec<ClipRef>::Read("audio/beep.wav", ref, ctx), "");
    ASSERT_TRUE(ref.Get());
    EXPECT_EQ(ref.Get()->FrameCount(), 3);
    std::string error;
    // Compares pointers, not contents: the library must hand out the very clip the field already
    // holds.
    EXPECT_EQ(ClipLibrary::Get().LoadAsset("audio/beep.wav", error), ref.Get()) << "decoded once, then shared";

    // The reference still holds the beep clip here, so a null value must clear it, not just leave
    // it alone.
    EXPECT_EQ(FieldCodec<ClipRef>::Read(nullptr, ref, ctx), "");
    EXPECT_TRUE(ref.Empty());
    EXPECT_EQ(FieldCodec<ClipRef>::Write(ClipRef("reload")), Json("reload"));
}

TEST_F(AssetClips, SceneFieldRefusesWhatDoesNotResolve) {
    // Six bytes are too few even for the 12-byte RIFF header.
    dir_.Write("audio/broken.wav", {'R', 'I', 'F', 'F', 1, 2});
    NoSceneContext ctx;
    ClipRef ref;
    struct Case { Json value; const char* why; };
    const Case cases[] = {
        {"rifle_shoot", "no clip named \"rifle_shoot\""},
        {"audio/broken.wav", "broken.wav: not a WAV file"},
        {"audio/missing.wav", "missing.wav: no such sound file"},
        {"../outside.wav", "not a path inside the assets folder"},
        {42, "expected a clip name"},
    };
    for (const Case& c : cases) {
        const std::string error = FieldCodec<ClipRef>::Read(c.value, ref, ctx);
        EXPECT_NE(error.find(c.why), std::string::npos) << c.value << ": " << error;
    }
}

TEST_F(AssetClips, UnresolvableReferenceInCodeWarnsOnceAndPlaysNothing) {
    Log::SetEchoToStderr(false);
    Log::Clear();
    ClipRef ref("no_such_clip");
    EXPECT_FALSE(ref.Get());
    EXPECT_FALSE(ref.Get());
    int warnings = 0;
    // Adds 1 for each log line that mentions the clip. The second Get() also fails but must not
    // log again.
    for (const auto& line : Log::Lines()) warnings += line.text.find("no_such_clip") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    Log::SetEchoToStderr(true);
}
