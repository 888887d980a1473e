#include "ui/GameMessageLog.h"

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/audio/AudioCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/VectorImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "members/ProgressTracker.h"
#include "scenes/PersistentInterface.h"

namespace {

class MessageLogTest : public ShellFixture {
protected:
    void SetUp() override {
        CreateSoundManager(Scene());
        log = &CreateMessageLog(Scene());
        driver.Step();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& line : log->currentLog) out.push_back(line->message);
        return out;
    }
    bool Settled() const {
        return log->waitingLine.empty() && log->state == GameMessageLog::ShiftState::none;
    }

    GameMessageLog* log = nullptr;
};

struct LineCase {
    const char* message;
    float value;
    LogMessageType type;
    const char* shown;
};

}  // namespace

TEST(LogMessageText, valuesAndWordCapitalsFollowTheLineRules) {
    const LineCase cases[] = {
        {"Support", 3, LogMessageType::ValueChange, "Support +3 "},
        {"Support", -3, LogMessageType::ValueChange, "Support -3 "},
        {"Money", 2.5f, LogMessageType::Item, "Money +2.5 "},
        {"the leaflets are out", 7, LogMessageType::PureText, "The Leaflets Are Out "},
        {"member injured", 0, LogMessageType::Default, "Member Injured "},
        {"two  spaces", 0, LogMessageType::Default, "Two  Spaces "},
        {" leading", 0, LogMessageType::Default, " Leading "},
        {"über alles", 0, LogMessageType::Default, "Über Alles "},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(LogMessage::LineText(c.message, c.value, c.type), c.shown) << c.message;
}

TEST_F(MessageLogTest, clearedAndCutLinesLeaveNoObjectsBehind) {
    auto lineObjects = [&] {
        return log->gameObject().GetComponentsInChildren<LogMessage>(true).size();
    };
    log->maxTimeShown = 600;
    for (int i = 1; i <= 3; ++i)
        GameMessageLog::NewLogEntry("line " + std::to_string(i), 0, LogMessageType::Default);
    ASSERT_TRUE(driver.RunUntil([&] { return Settled() && log->currentLog.size() == 3; }, 600));
    GameMessageLog::NewLogEntry("waiting", 0, LogMessageType::Default);
    ASSERT_EQ(lineObjects(), 4u);
    log->ClearAllLines();
    driver.Step();
    EXPECT_EQ(lineObjects(), 0u) << "shown and waiting lines alike";

    for (int i = 1; i <= 3; ++i)
        GameMessageLog::NewLogEntry("line " + std::to_string(i), 0, LogMessageType::Default);
    ASSERT_TRUE(driver.RunUntil([&] { return Settled() && log->currentLog.size() == 3; }, 600));
    log->gameObject().SetActive(false);
    log->logLength = 1;
    log->gameObject().SetActive(true);
    driver.Step();
    EXPECT_EQ(log->currentLog.size(), 1u);
    EXPECT_EQ(lineObjects(), 1u) << "the lines cut on enable";
}

TEST_F(MessageLogTest, zeroValuesAndSwitchedOffItemChangesAddNothing) {
    GameMessageLog::NewLogEntryValueChange("Support", 0);
    GameMessageLog::NewLogEntry("Support", 0, LogMessageType::ValueChange);
    GameMessageLog::LogEntryMoralChange(0);
    log->showItemChanges = false;
    GameMessageLog::LogEntryItemChange(ItemData::ItemKey::MONEY, 5);
    EXPECT_TRUE(log->waitingLine.empty());
    GameMessageLog::LogEntryMoralChange(-2);
    ASSERT_EQ(log->waitingLine.size(), 1u);
    EXPECT_EQ(log->waitingLine.front()->type, LogMessageType::Moral);
    EXPECT_EQ(log->waitingLine.front()->value, -2);
}

TEST_F(MessageLogTest, pastItsLimitTheOldestLineLeavesBeforeTheNextEnters) {
    // Long enough on screen that only the limit, not the clock, makes lines leave.
    log->maxTimeShown = 60;
    for (int i = 1; i <= 10; ++i)
        GameMessageLog::NewLogEntry("line " + std::to_string(i), 0, LogMessageType::Default);
    size_t most = 0;
    std::vector<std::string> whenNinthEntered;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            most = std::max(most, log->currentLog.size());
            if (whenNinthEntered.empty() && log->waitingLine.size() == 1 &&
                log->state == GameMessageLog::ShiftState::entering)
                whenNinthEntered = Shown();
            return Settled() && log->currentLog.size() == 8;
        },
        2000))
        << "shown " << log->currentLog.size() << ", waiting " << log->waitingLine.size()
        << ", state " << engine::Enum<GameMessageLog::ShiftState>::Name(log->state);
    EXPECT_EQ(most, 8u);
    ASSERT_EQ(whenNinthEntered.size(), 7u) << "the oldest had left before the ninth came in";
    EXPECT_EQ(whenNinthEntered.front(), "line 2");
    const std::vector<std::string> expected{"line 3", "line 4", "line 5", "line 6",
                                            "line 7", "line 8", "line 9", "line 10"};
    EXPECT_EQ(Shown(), expected);
    // Newest in the top row, each older one a row further down.
    for (size_t i = 0; i < log->currentLog.size(); ++i)
        EXPECT_FLOAT_EQ(log->currentLog[i]->Position().y,
                        log->lastPosition.y * (7 - static_cast<float>(i)) / 7);
}

TEST_F(MessageLogTest, aLineLeavesAfterItsTimeOnTheRealTimeClockNotGameTime) {
    engine::Time::SetTimeScale(0.5f);
    GameMessageLog::NewLogEntry("Game saved", 0, LogMessageType::PureText);
    ASSERT_TRUE(driver.RunUntil([&] { return log->currentLog.size() == 1; }, 500));
    const float shownAt = log->currentLog.front()->shownAt;
    driver.AdvanceSeconds(4.8 - (engine::Time::realtimeSinceStartup() - shownAt));
    EXPECT_EQ(log->currentLog.front()->state, GameMessageLog::ShiftState::none);
    driver.AdvanceSeconds(0.4);
    ASSERT_FALSE(log->currentLog.empty());
    EXPECT_EQ(log->currentLog.front()->state, GameMessageLog::ShiftState::removing)
        << "5 s of real time have passed while only half of it passed in game time";
    ASSERT_TRUE(driver.RunUntil([&] { return log->currentLog.empty(); }, 200));
    engine::Time::SetTimeScale(1);
}

TEST_F(MessageLogTest, notificationSoundsAreAtLeastTheirGapApartInGameTime) {
    engine::AudioCapture capture;
    std::vector<float> enteredAt;
    for (int i = 0; i < 4; ++i) {
        const float start = engine::Time::time();
        GameMessageLog::NewLogEntry("line", 0, LogMessageType::Default);
        ASSERT_TRUE(driver.RunUntil(
            [&] { return log->state == GameMessageLog::ShiftState::entering; }, 100));
        enteredAt.push_back(engine::Time::time());
        driver.AdvanceSeconds(1.0 - (engine::Time::time() - start));
    }
    int notifications = 0;
    for (const auto& record : capture.Of(engine::AudioRecordKind::PlayOneShot))
        if (record.clip == "Notification_In") ++notifications;
    EXPECT_EQ(notifications, 2) << "heard at the first line and three seconds later only";
}

TEST_F(MessageLogTest, aHiddenLogTakesLinesInSilenceAndShowsThemAgain) {
    engine::AudioCapture capture;
    GameMessageLog::Show(false);
    GameMessageLog::NewLogEntry("quiet", 0, LogMessageType::Default);
    ASSERT_TRUE(driver.RunUntil([&] { return log->currentLog.size() == 1; }, 500));
    engine::GameObject& line = log->currentLog.front()->gameObject();
    for (const auto& child : line.Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
    EXPECT_TRUE(capture.Of(engine::AudioRecordKind::PlayOneShot).empty());
    GameMessageLog::Show(true);
    for (const auto& child : line.Children()) EXPECT_TRUE(child->ActiveSelf()) << child->Name();
    EXPECT_EQ(line.GetComponentInChildren<engine::Text>()->GetText(), "Quiet ");
}

// Morale lines carry the morale picture, item lines their item's icon, every other line none.
TEST_F(MessageLogTest, moraleAndItemLinesAskTheIconRegistry) {
    IconManager::AddUngroupedSVG(
        "MORALE_icon",
        engine::VectorImage::FromMemory(
            "MORALE_icon", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>"));
    GameMessageLog::LogEntryMoralChange(3);
    GameMessageLog::LogEntryItemChange(ItemData::ItemKey::MONEY, 2);
    GameMessageLog::NewLogEntryValueChange("Support", 4);
    ASSERT_TRUE(driver.RunUntil([&] { return log->currentLog.size() == 3 && Settled(); }, 600));
    auto iconOf = [](const LogMessage& line) {
        for (engine::Image* image : line.gameObject().GetComponentsInChildren<engine::Image>(true))
            if (image->gameObject().Name() == LogMessage::kIconName) return image;
        return static_cast<engine::Image*>(nullptr);
    };
    auto lineOf = [&](LogMessageType type) -> const LogMessage& {
        for (const auto& line : log->currentLog)
            if (line->type == type) return *line;
        ADD_FAILURE() << "no line of the type";
        return *log->currentLog.front();
    };
    const LogMessage& morale = lineOf(LogMessageType::Moral);
    ASSERT_NE(iconOf(morale), nullptr);
    EXPECT_TRUE(iconOf(morale)->Enabled());
    ASSERT_NE(morale.image, nullptr);
    EXPECT_EQ(morale.image->Name(), "MORALE_icon");
    const LogMessage& item = lineOf(LogMessageType::Item);
    ASSERT_NE(iconOf(item), nullptr);
    EXPECT_TRUE(iconOf(item)->Enabled());
    ASSERT_NE(item.image, nullptr);
    EXPECT_EQ(item.image->Name(), "MONEY_icon");
    EXPECT_EQ(lineOf(LogMessageType::ValueChange).image, nullptr);
    IconManager::Clear();
}

TEST_F(MessageLogTest, aWonContactIsAnnouncedThenHandedToTheLogsOwnPerkCard) {
    std::vector<std::pair<engine::GameObject*, keys::PerkKey>> handed;
    GameMessageLog::PerkCardShown.Subscribe(
        [&](engine::GameObject& card, const std::shared_ptr<PerkBonus>& bonus) {
            EXPECT_EQ(log->waitingLine.size() + log->currentLog.size(), 1u) << "the entry first";
            handed.emplace_back(&card, bonus->key);
        });
    auto bonus = std::make_shared<PerkBonus>();
    bonus->key = keys::PerkKey::Landlord;
    log->maxTimeShown = 600;
    // The long-lived interface gives the log its card; this half is about a log without one.
    log->perkCard = engine::Ref<engine::GameObject>();
    ProgressTracker::ContactFound.Raise("Landlady", bonus);
    EXPECT_TRUE(handed.empty()) << "a log without a perk card hands nothing on";

    engine::GameObject* card = engine::GameObject::Create("PerkCard");
    log->perkCard = engine::Ref<engine::GameObject>(card);
    log->ClearAllLines();
    driver.Step();
    ProgressTracker::ContactFound.Raise("Landlady", bonus);
    ASSERT_TRUE(driver.RunUntil([&] { return Settled() && log->currentLog.size() == 1; }, 600));
    // Without a tooltip table the heading reads as its key in brackets.
    EXPECT_EQ(Shown(), std::vector<std::string>{"(Unsorted_Contacts): Landlady"});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, card);
    EXPECT_EQ(handed[0].second, keys::PerkKey::Landlord);
}
