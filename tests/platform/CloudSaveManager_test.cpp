#include "platform/CloudSaveManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Gzip.h"
#include "platform/NativeLibrary.h"

namespace {

using Vexa::CloudSaveManager;
using Code = CloudSaveManager::ResultCode;
using MetaData = CloudSaveManager::MetaData;
using Bytes = CloudSaveManager::Bytes;

class CloudWaiter : public engine::Behaviour {};

// The service over a library that only writes down what it is handed; answers are given by
// the test as the library's messages.
struct Handed {
    static inline std::vector<std::string> calls;
    static inline std::string metaBytes;
};

class CloudSaveServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Handed::calls.clear();
        Vexa::NativeLibrary::UseResolver([](std::string_view name) -> void* {
            using Fn = void*;
            if (name == "CloudSaveManager_refresh")
                return Fn(+[] { Handed::calls.push_back("refresh"); });
            if (name == "CloudSaveManager_getSaveData")
                return Fn(+[](std::uint32_t slot) {
                    Handed::calls.push_back("getSaveData " + std::to_string(slot));
                });
            if (name == "CloudSaveManager_setMetaData")
                return Fn(+[](std::uint32_t, std::uint32_t size, const void* bytes) {
                    Handed::calls.push_back("setMetaData");
                    Handed::metaBytes.assign(static_cast<const char*>(bytes), size);
                    return std::int32_t{1};
                });
            return nullptr;
        });
        waiter = engine::GameObject::Create("CloudWaiter")->AddComponent<CloudWaiter>();
    }
    void TearDown() override { Vexa::NativeLibrary::Reset(); }

    static void Answer(int method, std::vector<std::optional<std::string>> arguments,
                       Vexa::NativeData blob = std::nullopt) {
        const Vexa::MessageOutcome outcome = CloudSaveManager::Instance().OnNativeMessageReceived(
            method, "cloud", std::move(arguments), blob);
        EXPECT_TRUE(outcome.ok) << outcome.error;
    }
    static CloudSaveManager& Cloud() { return CloudSaveManager::Instance(); }

    engine::headless::TestDriver driver;
    engine::LogCapture log;
    CloudWaiter* waiter = nullptr;
};

TEST_F(CloudSaveServiceTest, itsOwnRefusalsEndTheWaitBeforeItsFirstStepReturns) {
    std::vector<std::string> ended;
    waiter->StartCoroutine(Cloud().InitAsync(0, [&](CloudSaveManager::Result r) {
        EXPECT_EQ(r, CloudSaveManager::Result::CreateManagedResult(Code::UNKNOWN_ERROR));
        ended.push_back("init");
    }));
    waiter->StartCoroutine(Cloud().SaveSlotAsync(-1, [&](CloudSaveManager::Result r, int slot) {
        EXPECT_EQ(r.resultCode, Code::UNKNOWN_ERROR);
        ended.push_back("save " + std::to_string(slot));
    }));
    EXPECT_EQ(ended, (std::vector<std::string>{"init", "save -1"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Number of slots was 0. The number of slots has to be > 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Slot id was -1. Slot id has to be >= 0"));
    EXPECT_FALSE(Cloud().SlotExists(-1));
    EXPECT_FALSE(Cloud().SetSlotData(0, std::nullopt));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SaveData can not be null"));
    EXPECT_FALSE(Cloud().SetSlotMetaData(0, std::nullopt));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MetaData can not be null"));
}

TEST_F(CloudSaveServiceTest, waitsTakeOnlyTheAnswersMeantForThem) {
    int refreshes = 0;
    std::optional<Bytes> got;
    bool dataEnded = false;
    for (int i = 0; i < 2; ++i)
        waiter->StartCoroutine(Cloud().RefreshAsync([&](CloudSaveManager::Result r) {
            EXPECT_EQ(r.resultCode, Code::NETWORK_FAILURE);
            EXPECT_EQ(r.NativeCode, 7);
            EXPECT_EQ(r.NativeDomain, "curl");
            ++refreshes;
        }));
    waiter->StartCoroutine(Cloud().GetSlotDataAsync(
        0, [&](CloudSaveManager::Result, int, const std::optional<Bytes>& d) {
            got = d;
            dataEnded = true;
        }));
    EXPECT_EQ(Handed::calls, (std::vector<std::string>{"refresh", "refresh", "getSaveData 0"}));
    driver.Step(2);
    Answer(CloudSaveManager::CALLBACK_FIRE_ON_REFRESH_FINISHED, {"300", "7", "curl"});
    Answer(CloudSaveManager::CALLBACK_FIRE_ON_REFRESH_FINISHED, {"0", "0", ""});
    const std::string packed = engine::Gzip::Compress("week 12");
    Answer(CloudSaveManager::CALLBACK_FIRE_ON_SLOT_DATA_RECEIVED, {"0", "0", "", "1"},
           Bytes(packed.begin(), packed.end()));
    driver.Step();
    EXPECT_EQ(refreshes, 2) << "both waits end with the first refresh answer";
    EXPECT_FALSE(dataEnded) << "an answer for slot 1 ended the wait for slot 0";
    Answer(CloudSaveManager::CALLBACK_FIRE_ON_SLOT_DATA_RECEIVED, {"0", "0", "", "0"},
           Bytes(packed.begin(), packed.end()));
    driver.Step();
    ASSERT_TRUE(dataEnded);
    EXPECT_EQ(got, Bytes({'w', 'e', 'e', 'k', ' ', '1', '2'}));
}

TEST_F(CloudSaveServiceTest, metadataTravelsAsKeyValueLinesInItsOwnOrder) {
    const MetaData meta{{"GROUP_NAME", "Rote Linde"}, {"GAMEMODE", "Resistance"}};
    EXPECT_EQ(CloudSaveManager::MetaDataText(meta), "GROUP_NAME=Rote Linde\nGAMEMODE=Resistance\n");
    ASSERT_TRUE(Cloud().SetSlotMetaData(0, meta));
    EXPECT_EQ(engine::Gzip::Decompress(Handed::metaBytes),
              "GROUP_NAME=Rote Linde\nGAMEMODE=Resistance\n");
    std::optional<MetaData> received;
    Cloud().SlotMetaDataReceived.Subscribe(
        [&](CloudSaveManager::Result, int, const std::optional<MetaData>& m) { received = m; });
    for (const auto& [text, expected] : std::vector<std::pair<std::string, MetaData>>{
             {"GROUP_NAME=Rote Linde\nGAMEMODE=Resistance\n", meta},
             {"", {}},
             {"\n\nA=1=2\nB\n", {{"A", "1"}, {"B", ""}}}}) {
        const std::string packed = engine::Gzip::Compress(text);
        Answer(CloudSaveManager::CALLBACK_FIRE_ON_SLOT_METADATA_RECEIVED, {"0", "0", "", "0"},
               Bytes(packed.begin(), packed.end()));
        EXPECT_EQ(received, expected) << text;
    }
    // A bad value late in the table stops the whole write.
    Handed::calls.clear();
    EXPECT_FALSE(Cloud().SetSlotMetaData(0, MetaData{{"GROUP_NAME", "fine"}, {"GAMEMODE", "a=b"}}));
    EXPECT_TRUE(Handed::calls.empty());
}

TEST_F(CloudSaveServiceTest, aMalformedAnswerIsRefusedWhole) {
    bool raised = false;
    Cloud().SlotSaved.Subscribe([&](CloudSaveManager::Result, int) { raised = true; });
    using Args = std::vector<std::optional<std::string>>;
    for (const Args& arguments : {Args{"0", "0", ""}, Args{"zero", "0", "", "0"}, Args{"0"}}) {
        EXPECT_FALSE(Cloud()
                         .OnNativeMessageReceived(CloudSaveManager::CALLBACK_FIRE_ON_SLOT_SAVED,
                                                  "cloud", arguments, std::nullopt)
                         .ok);
    }
    EXPECT_FALSE(Cloud().OnNativeMessageReceived(9, "cloud", Args{"x", "0"}, std::nullopt).ok);
    EXPECT_TRUE(Cloud().OnNativeMessageReceived(9, "cloud", Args{"1", "0"}, std::nullopt).ok);
    EXPECT_FALSE(raised);
}

}  // namespace
