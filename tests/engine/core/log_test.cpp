#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/LogOutput.h"
#include "engine/io/TemporaryPaths.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogOutputTest : public testing::Test {
protected:
    void TearDown() override {
        engine::LogOutput::CloseFile();
        engine::LogOutput::SetEchoLevel(engine::LogLevel::Info);
    }
    engine::TemporaryPaths paths;
};

TEST_F(LogOutputTest, theTerminalShowsFromItsLevelUpWhileCaptureAndFileGetEveryLine) {
    const std::string file = paths.Root() + "/game.log";
    ASSERT_TRUE(engine::LogOutput::OpenFile(file));
    engine::LogOutput::SetEchoLevel(engine::LogLevel::Warning);
    engine::LogCapture capture;
    testing::internal::CaptureStderr();
    engine::Log::Info("Quirk\tchatter");
    engine::Log::Warning("Save\tslow disk");
    engine::Log::Error("Data\tbroken table");
    const std::string terminal = testing::internal::GetCapturedStderr();
    engine::LogOutput::CloseFile();

    EXPECT_EQ(terminal, "[warning] Save\tslow disk\n[error] Data\tbroken table\n");
    EXPECT_EQ(Read(file),
              "Quirk\tchatter\n[warning] Save\tslow disk\n[error] Data\tbroken table\n");
    EXPECT_EQ(capture.Entries().size(), 3u);
}

TEST_F(LogOutputTest, aFullFileStopsWithOneLineSayingSoAndReopeningStartsItAfresh) {
    const std::string file = paths.Root() + "/game.log";
    engine::LogOutput::SetEchoLevel(engine::LogLevel::Error);
    ASSERT_TRUE(engine::LogOutput::OpenFile(file, 64));
    for (int i = 0; i < 20; ++i) engine::Log::Info("line " + std::to_string(i));
    engine::LogOutput::CloseFile();
    const std::string full = Read(file);
    EXPECT_EQ(full.find("line 0\n"), 0u);
    EXPECT_LE(full.find("[warning] Log\tThe log file is full"), 64u);
    EXPECT_EQ(full.find("line 19"), std::string::npos);
    EXPECT_EQ(full.find("is full"), full.rfind("is full")) << "said once";

    ASSERT_TRUE(engine::LogOutput::OpenFile(file, 64));
    engine::Log::Info("fresh");
    engine::LogOutput::CloseFile();
    EXPECT_EQ(Read(file), "fresh\n");
}

TEST_F(LogOutputTest, aFileThatCannotBeOpenedIsReportedAndLeavesTheLogWorking) {
    EXPECT_FALSE(engine::LogOutput::OpenFile(paths.Root() + "/no/such/folder/game.log"));
    engine::LogCapture capture;
    engine::Log::Info("still heard");
    EXPECT_TRUE(capture.Contains("still heard"));
}

}  // namespace
