#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/core/Log.h"

namespace {

struct ClipCase {
    const char* file;
    engine::AudioClip::Format format;
    double length;
    int frequency;
};

// Test names carry the file, not the bytes of the case.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.file; }

class ClipFileTest : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipFileTest, HeadersGiveLengthAndFormat) {
    const ClipCase& c = GetParam();
    auto clip = engine::AudioClip::FromFile(TestAsset(c.file));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Encoding(), c.format);
    EXPECT_NEAR(clip->Length(), c.length, 1e-3);
    EXPECT_EQ(clip->Frequency(), c.frequency);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Name(), std::string(c.file).substr(0, std::string(c.file).find('.')));
}

INSTANTIATE_TEST_SUITE_P(
    Assets, ClipFileTest,
    testing::Values(ClipCase{"tone.wav", engine::AudioClip::Format::Wav, 0.5, 22050},
                    ClipCase{"click.wav", engine::AudioClip::Format::Wav, 0.05, 22050},
                    ClipCase{"tone.ogg", engine::AudioClip::Format::OggVorbis, 0.5, 22050}),
    [](const auto& info) {
        std::string n = info.param.file;
        n[n.find('.')] = '_';
        return n;
    });

TEST(ClipTest, UnreadableBytesGiveNoClipAndOneErrorLine) {
    engine::Log::SetEcho(false);
    engine::LogCapture capture;
    EXPECT_FALSE(engine::AudioClip::FromMemory("junk", "RIFF....WAVEfmt nothing useful"));
    EXPECT_FALSE(engine::AudioClip::FromMemory("fake", "OggS but not really"));
    EXPECT_FALSE(engine::AudioClip::FromFile(TestAsset("no_such_clip.wav")));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(capture.Contains("junk: not a readable WAV or Ogg Vorbis file"));
}

TEST(ClipTest, WavDataChunkAfterOtherChunksAndTruncatedData) {
    auto wav = [](std::string extra, uint32_t declared, size_t actual) {
        auto u32 = [](uint32_t v) {
            return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        };
        std::string fmt = "fmt " + u32(16) + std::string{1, 0, 1, 0} + u32(8000) + u32(16000) +
                          std::string{2, 0, 16, 0};
        std::string body =
            "WAVE" + fmt + extra + "data" + u32(declared) + std::string(actual, '\0');
        return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
    };
    auto listed = engine::AudioClip::FromMemory(
        "listed", wav("LIST" + std::string{4, 0, 0, 0} + "abcd", 16000, 16000));
    ASSERT_TRUE(listed);
    EXPECT_DOUBLE_EQ(listed->Length(), 1.0);
    auto cut = engine::AudioClip::FromMemory("cut", wav("", 16000, 8000));
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(cut->Length(), 0.5) << "a data chunk cut short counts what is there";
}

}  // namespace
