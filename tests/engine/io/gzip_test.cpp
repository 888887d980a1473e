#include "engine/io/Gzip.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {
using engine::Gzip;

TEST(Gzip, RoundTripsAndWritesTheGzipWrapper) {
    const std::string texts[] = {"", "GROUP_NAME=Red Cells\nINGAME_DATE=30. January 1933\n",
                                 std::string(100000, 'x'), std::string("\0\x01\xff", 3)};
    for (const auto& text : texts) {
        std::string packed = Gzip::Compress(text);
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
        EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
        EXPECT_EQ(Gzip::Decompress(packed), text);
    }
}

TEST(Gzip, ABombIsRefusedAtTheCapWithoutExhaustingMemory) {
    engine::Log::SetEcho(false);
    // 64 MB of zeros packs to about 64 KB; the cap stops it at 1 MB.
    const std::string bomb = Gzip::Compress(std::string(64u << 20, '\0'));
    ASSERT_LT(bomb.size(), 200000u);
    engine::LogCapture log;
    EXPECT_EQ(Gzip::Decompress(bomb, 1u << 20), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(std::string(1u << 20, 'a')), 1u << 20)->size(),
              1u << 20)
        << "exactly at the cap is fine";
}

TEST(Gzip, DamagedInputIsAnErrorResult) {
    engine::Log::SetEcho(false);
    std::string packed = Gzip::Compress("some metadata that is long enough to matter");
    std::string truncated = packed.substr(0, packed.size() - 6);
    std::string corrupt = packed;
    corrupt[packed.size() - 3] ^= 0x40;  // the length trailer
    for (const std::string& bad : {truncated, corrupt, std::string("plain text"), std::string()}) {
        engine::LogCapture log;
        EXPECT_EQ(Gzip::Decompress(bad), std::nullopt);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
}

}  // namespace
