/*
 * Plays whole sessions of the sign-in and achievement components against the fake library. A
 * session goes from StartServices through AnswerSignIn to List, and these helpers deliver the
 * library's message for their stage and then run frames so that waiting routines can go on. The
 * tests compare what reached the library with the keys announced through PlatformAchievements and
 * with the refusal stored in PlayerPrefs. The last fixture reaches the same service through the
 * desktop's platform manager instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FakePlatformLibrary.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TemporaryPaths.h"
#include "platform/AchivementManager.h"
#include "platform/MobileAchievementManager.h"
#include "platform/MobileOnlineManager.h"
#include "platform/MobileSetup.h"
#include "platform/PlatformAchievements.h"
#include "platform/PlatformManagerStandalone.h"
#include "platform/UserManager.h"

namespace {

using Vexa::UserManager;
using Calls = std::vector<std::string>;
// Holds 1 after a refused sign-in or a sign-out in the platform's screen, and 0 after an accepted
// sign-in. The tests read it with -1 as the default, which tells a missing entry from both.
constexpr std::string_view kBlocked = MobileSetup::USER_BLOCKED_SIGN_IN_KEY;

std::string Key(int number) { return MobileAchievementManager::KeyOf(number); }

// The sign-in glue over a library that answers only when the test says so; the player is
// Grete, account 7.
class MobileGlueTest : public FakeLibraryTest {
protected:
    void SetUp() override {
        FakeLibraryTest::SetUp();
        FakePlatformLibrary::defaultUser = {"7", "Grete"};
        // This state is static and would otherwise carry over from an earlier test, so it is reset
        // before the managers are made.
        PlatformAchievements::Reset();
        engine::GameObject* glue = engine::GameObject::Create("Glue");
        online = glue->AddComponent<MobileOnlineManager>();
        achievements = glue->AddComponent<MobileAchievementManager>();
        // The handler captures this while Earned is static and outlives the fixture. The id is
        // kept so that TearDown can unsubscribe; without that a later unlock would call into a
        // destroyed test.
        earned = PlatformAchievements::Earned.Subscribe(
            [this](const std::string& key) { heard.push_back(key); });
    }
    void TearDown() override {
        PlatformAchievements::Earned.Unsubscribe(earned);
        FakeLibraryTest::TearDown();
    }
    static UserManager& Users() { return UserManager::Instance(); }
    // Hides the base's Deliver, hence the qualified call inside. The two frames let routines that
    // waited for the message go on and make their next request before the test looks.
    void Deliver(int method, const std::vector<std::string>& arguments) {
        FakeLibraryTest::Deliver(Users().ReceiverIdentifier(), method, arguments);
        driver.Step(2);
    }
    // The start as the boot scene runs it, up to the sign-in dialogue (if any).
    void StartServices() {
        online->StartCoroutine(online->InitMobileServices());
        // Gives the routine a frame to get its start to the library before the library's report is
        // delivered.
        driver.Step();
        Deliver(UserManager::CALLBACK_FIRE_ON_INIT_FINISHED, {"1"});
    }
    void AnswerSignIn(bool accepted) {
        // Set before the message goes out, because the service can ask UserManager_isSignedIn
        // while handling it and the two answers have to agree.
        if (accepted) FakePlatformLibrary::signedIn = "7";
        Deliver(UserManager::CALLBACK_FIRE_ON_SIGNIN, {"7", accepted ? "1" : "0"});
    }
    // The service's list of Grete's achievements: each platform id with "true" when unlocked.
    void List(const std::vector<std::string>& unlocked = {}) {
        // The account comes first, then three texts for an unlocked achievement:
        // List({"vover.ach.02"}) sends 7, vover.ach.02, 100, true. With no ids the account goes
        // alone, which is an answered but empty list.
        std::vector<std::string> arguments{"7"};
        for (const std::string& id : unlocked)
            arguments.insert(arguments.end(), {id, "100", "true"});
        Deliver(UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED, arguments);
    }
    // Signed in, the list there, the calls so far forgotten.
    void SignedInWithList(const std::vector<std::string>& unlocked = {}) {
        StartServices();
        AnswerSignIn(true);
        List(unlocked);
        FakePlatformLibrary::calls.clear();
    }
    static int CallsOf(std::string_view entry) {
        const Calls& calls = FakePlatformLibrary::calls;
        // Searching backwards from position 0 can match only at the start of the call.
        // "UserManager_updateAchievement" therefore counts updates of whatever id, while a text
        // from Update counts that single one.
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(),
                          [&](const std::string& c) { return c.rfind(entry, 0) == 0; }));
    }
    static std::string Update(const std::string& platformId) {
        // One step out of one, as the map gives these achievements a total of 1, so a single
        // update completes them.
        return "UserManager_updateAchievement(7," + platformId + ",1,1)";
    }

    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
    MobileOnlineManager* online = nullptr;
    MobileAchievementManager* achievements = nullptr;
    std::vector<std::string> heard;
    engine::SubscriptionId earned = 0;
};

TEST_F(MobileGlueTest, theMapHoldsFiftyKeysWithFortyNineIdsAndLeavesTheUnregisteredOut) {
    const UserManager::Configuration map = MobileAchievementManager::GenerateAchievementMap();
    ASSERT_EQ(map.size(), 50u);
    std::vector<std::string> ids;
    for (const auto& [key, config] : map) {
        EXPECT_EQ(config.TotalSteps, 1u) << key;
        ids.push_back(config.RemoteIdentifier);
    }
    std::sort(ids.begin(), ids.end());
    // std::unique drops only neighbours that are equal, hence the sort before it. Fifty keys with
    // one id shared by 11 and 12 leave 49.
    EXPECT_EQ(std::unique(ids.begin(), ids.end()) - ids.begin(), 49);
    for (int none : {4, 5, 9, 10, 18, 22}) {
        EXPECT_EQ(MobileAchievementManager::GetPlattformIdForAchievement(Key(none)), "") << none;
        EXPECT_EQ(std::count_if(map.begin(), map.end(),
                                [&](const auto& entry) { return entry.first == Key(none); }),
                  0);
    }
    EXPECT_EQ(MobileAchievementManager::GetPlattformIdForAchievement(Key(11)),
              MobileAchievementManager::GetPlattformIdForAchievement(Key(12)));
    EXPECT_NE(MobileAchievementManager::GetPlattformIdForAchievement(Key(11)),
              MobileAchievementManager::GetPlattformIdForAchievement(Key(13)));
    // A text that is not exactly a key of the map gives the empty id too, with no near match.
    EXPECT_EQ(MobileAchievementManager::GetPlattformIdForAchievement("VOVER_ACHIEVEMENT_56"), "");
    EXPECT_EQ(MobileAchievementManager::GetPlattformIdForAchievement("VOVER_ACHIEVEMENT_1"), "");
}

// One start of the services: what is stored before it, how the dialogue is answered and what must
// be asked and stored afterwards.
struct SignInCase {
    const char* name;
    // Without a value the entry is left unset, as for a player who was never asked.
    std::optional<int> storedBefore;
    // Without a value no dialogue is expected, so none is answered.
    std::optional<bool> answer;
    int signInsAsked;
    int storedAfter;
};

// Found by googletest through the argument's type, so a failing case is shown by name and not as
// raw bytes.
void PrintTo(const SignInCase& c, std::ostream* os) { *os << c.name; }

class MobileSignInTest : public MobileGlueTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(MobileSignInTest, theStartSignsInUnlessRefusedBeforeAndAlwaysAsksForTheList) {
    const SignInCase& c = GetParam();
    // Has to be stored before the start, which decides by it whether to open the dialogue.
    if (c.storedBefore) engine::PlayerPrefs::SetInt(kBlocked, *c.storedBefore);
    StartServices();
    EXPECT_EQ(CallsOf("UserManager_initModule("), 1);
    EXPECT_EQ(CallsOf("UserManager_signIn(7)"), c.signInsAsked);
    // Nothing is asked for while the dialogue is open.
    if (c.answer) {
        EXPECT_EQ(CallsOf("UserManager_requestAchievements"), 0);
        AnswerSignIn(*c.answer);
    }
    // Expected in all the cases, the refusals included, so the list is requested even when nobody
    // is signed in.
    EXPECT_EQ(CallsOf("UserManager_requestAchievements(7)"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kBlocked, -1), c.storedAfter);
}

// A stored 0 counts as no refusal: the third case is asked once, like the first, and stays at 0.
// With 1 stored there is no dialogue, and the 1 remains.
const SignInCase kSignIns[] = {
    {"AcceptedIsRemembered", std::nullopt, true, 1, 0},
    {"RefusedIsRemembered", std::nullopt, false, 1, 1},
    {"AcceptedAfterASignOutClearsTheRefusal", 0, true, 1, 0},
    {"RefusedBeforeIsNotAskedAgain", 1, std::nullopt, 0, 1},
};

// googletest builds the test's name from this text, so case names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MobileSignInTest, ::testing::ValuesIn(kSignIns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MobileGlueTest, theStartSendsEveryPlatformIdOnceInKeyOrder) {
    StartServices();
    // The id straight after the receiver must be the lowest one: for receiver 2 the call begins
    // "UserManager_initModule(2,vover.ach.00,".
    const std::string first =
        "UserManager_initModule(" + std::to_string(Users().ReceiverIdentifier()) + ",vover.ach.00,";
    ASSERT_EQ(CallsOf(first), 1) << ::testing::PrintToString(FakePlatformLibrary::calls);
    for (const std::string& call : FakePlatformLibrary::calls)
        if (call.rfind("UserManager_initModule(", 0) == 0) {
            // The count goes by the map's fifty keys, not by its 49 distinct ids.
            EXPECT_NE(call.find(";50)"), std::string::npos) << call;
            EXPECT_EQ(call.find("vover.ach.04"), std::string::npos) << call;
        }
}

TEST_F(MobileGlueTest, anAchievementIsSentOnceAndHeardOnce) {
    SignedInWithList({"vover.ach.15"});
    achievements->UnlockAchievement(Key(14));
    achievements->UnlockAchievement(Key(14));
    // The service already had this one.
    achievements->UnlockAchievement(Key(15));
    // Three unlocks make one call: the repeat of 14 is dropped, and 15 came unlocked with the
    // list. An achievement known from the list is not announced as earned either.
    EXPECT_EQ(FakePlatformLibrary::calls, Calls{Update("vover.ach.14")});
    EXPECT_EQ(heard, Calls{Key(14)});
    EXPECT_TRUE(PlatformAchievements::IsUnlocked(Key(14)));
    EXPECT_TRUE(PlatformAchievements::IsUnlocked(Key(15)));
    EXPECT_FALSE(PlatformAchievements::IsUnlocked(Key(16)));
}

// The two sabotage keys are one achievement on the platform, whichever is earned first.
TEST_F(MobileGlueTest, keysSharingAPlatformIdAreEarnedTogether) {
    for (const auto& [first, second] : {std::pair{11, 12}, std::pair{12, 11}}) {
        // Undoes the first round. Locking 11 has to release 12 as well, or the second round would
        // find its key already earned and send nothing. The lists are cleared after it, so a call
        // made by the lock itself is not counted.
        PlatformAchievements::Lock(Key(11));
        FakePlatformLibrary::calls.clear();
        heard.clear();
        // The first round signs in; the second goes on with the service as it is.
        if (!Users().IsInitialized()) SignedInWithList();
        achievements->UnlockAchievement(Key(first));
        EXPECT_TRUE(PlatformAchievements::IsUnlocked(Key(second))) << first;
        achievements->UnlockAchievement(Key(second));
        EXPECT_EQ(FakePlatformLibrary::calls, Calls{Update("vover.ach.11")}) << first;
        EXPECT_EQ(heard, Calls{Key(first)});
    }
}

TEST_F(MobileGlueTest, aKeyWithoutPlatformIdNeverReachesTheServiceAndIsSaidOnce) {
    SignedInWithList();
    achievements->UnlockAchievement(Key(4));
    achievements->UnlockAchievement(Key(4));
    achievements->UnlockAchievement("VOVER_ACHIEVEMENT_99");
    EXPECT_TRUE(FakePlatformLibrary::calls.empty());
    EXPECT_TRUE(heard.empty());
    int said = 0;
    // The result of the search adds 0 or 1, so said is the number of entries that name the key:
    // one, for two attempts.
    for (const engine::LogEntry& entry : log.Entries())
        said += entry.text.find(Key(4) + " has no platform id") != std::string::npos;
    EXPECT_EQ(said, 1);
}

// Earned in the moments before the service has listed the player's achievements, an
// achievement waits for the list rather than being lost.
TEST_F(MobileGlueTest, anUnlockBeforeTheServiceStartedWaitsForTheList) {
    achievements->UnlockAchievement(Key(14));
    achievements->UnlockAchievement(Key(14));
    achievements->UnlockAchievement(Key(4));
    // Key 14 waits once although it was asked for twice, and key 4 waits too, without a platform
    // id. When the list comes, 14 is sent and 4 is dropped, which is why one call goes with an
    // empty Pending.
    EXPECT_EQ(PlatformAchievements::Pending().size(), 2u);
    StartServices();
    AnswerSignIn(true);
    EXPECT_EQ(CallsOf("UserManager_updateAchievement"), 0);
    List({"vover.ach.02"});
    EXPECT_EQ(CallsOf(Update("vover.ach.14")), 1);
    EXPECT_EQ(CallsOf("UserManager_updateAchievement"), 1);
    EXPECT_TRUE(PlatformAchievements::Pending().empty());
    EXPECT_EQ(heard, Calls{Key(14)});
}

TEST_F(MobileGlueTest, aSignedOutPlayerUnlocksNothingNowOrLater) {
    StartServices();
    AnswerSignIn(false);
    List();
    // The list has arrived, so the unlock is not kept waiting as it would be before; with nobody
    // signed in it is dropped, and the later sign-in does not bring it back.
    achievements->UnlockAchievement(Key(14));
    EXPECT_TRUE(PlatformAchievements::Pending().empty());
    achievements->OpenSystemUI();
    driver.Step();
    AnswerSignIn(true);
    EXPECT_EQ(CallsOf("UserManager_updateAchievement"), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(MobileGlueTest, theAchievementScreenAsksASignedOutPlayerToSignInFirst) {
    // With a refusal stored the start opens no dialogue, so the sign-in recorded below comes from
    // OpenSystemUI.
    engine::PlayerPrefs::SetInt(kBlocked, 1);
    StartServices();
    List();
    FakePlatformLibrary::calls.clear();
    achievements->OpenSystemUI();
    driver.Step();
    EXPECT_EQ(FakePlatformLibrary::calls, Calls{"UserManager_signIn(7)"});
    AnswerSignIn(false);
    EXPECT_EQ(CallsOf("UserManager_showAchievements"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kBlocked, -1), 1);

    achievements->OpenSystemUI();
    driver.Step();
    // Accepting leads on to the screen that was asked for, without another OpenSystemUI, and turns
    // the stored refusal back to 0.
    AnswerSignIn(true);
    EXPECT_EQ(CallsOf("UserManager_showAchievements(7)"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kBlocked, -1), 0);
    // Signed in, the screen opens at once.
    achievements->OpenSystemUI();
    // Two in all: one after the accepted sign-in and one from this call, which needs no frame.
    EXPECT_EQ(CallsOf("UserManager_showAchievements(7)"), 2);
}

TEST_F(MobileGlueTest, signingOutInsideThePlatformsScreenIsRemembered) {
    SignedInWithList();
    achievements->OpenSystemUI();
    Deliver(UserManager::CALLBACK_FIRE_ON_SIGNOUT, {"7", "1"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kBlocked, -1), 1);
    // Closing the screen afterwards changes nothing more.
    engine::PlayerPrefs::SetInt(kBlocked, 0);
    Deliver(UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_UI_CLOSED, {"7", "1"});
    // With the screen closed, a sign-out is no longer taken as the player's choice there, so the 0
    // set above stays.
    Deliver(UserManager::CALLBACK_FIRE_ON_SIGNOUT, {"7", "1"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kBlocked, -1), 0);
}

TEST_F(MobileGlueTest, aSecondManagerOfEachKindSaysSoAndGoes) {
    engine::GameObject* again = engine::GameObject::Create("Again");
    again->AddComponent<MobileOnlineManager>();
    again->AddComponent<MobileAchievementManager>();
    driver.Step();
    EXPECT_EQ(MobileOnlineManager::Instance(), online);
    EXPECT_EQ(MobileAchievementManager::Instance(), achievements);
    // The surplus components are removed, but the object that carried them lives on and can still
    // be asked.
    EXPECT_EQ(again->GetComponent<MobileOnlineManager>(), nullptr);
    EXPECT_EQ(again->GetComponent<MobileAchievementManager>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Multiple MobileOnlineManager Found"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Multiple MobileAchievementManager Found"));
}

// The desktop's platform manager starts the service itself and is the way achievements reach
// it there, both ways.
class DesktopPlatformManagerTest : public MobileGlueTest {
protected:
    void SetUp() override {
        MobileGlueTest::SetUp();
        // Destroys the glue object with both mobile managers on it, leaving the desktop's manager
        // as the way to the service. From here on online and achievements point at destroyed
        // components, so tests of this fixture must not use them, nor StartServices, which goes
        // through online.
        engine::DestroyImmediate(&achievements->gameObject());
        table = engine::GameObject::Create("Table")->AddComponent<AchivementManager>();
        // Key 4 has no platform id, so its row must never lead to a call, even when everything is
        // unlocked or cleared.
        table->Achivements = {
            {14, 0, "m_whereithurts", AchievementData::UnlockType::Game, Key(14)},
            {11, 3, "CommitSabotage", AchievementData::UnlockType::Chapter, Key(11)},
            {4, 5000, "SupporterGained", AchievementData::UnlockType::Overall, Key(4)}};
        engine::GameObject::Create("Platform")->AddComponent<PlatformManagerStandalone>();
        // The platform manager starts the service in this frame, so the library's report can
        // follow.
        driver.Step();
        Deliver(UserManager::CALLBACK_FIRE_ON_INIT_FINISHED, {"1"});
        AnswerSignIn(true);
        List();
        FakePlatformLibrary::calls.clear();
    }
    AchivementManager* table = nullptr;
};

TEST_F(DesktopPlatformManagerTest, achievementsAreUnlockedAndLockedThroughIt) {
    // The row for 14 is of type Game, yet it is earned here with Overall and further down with
    // Game.
    AchivementManager::S_TrackMissionProgress(keys::ActionKey::SABOTAGE_EXHIBITION, true,
                                              AchievementData::UnlockType::Overall);
    EXPECT_EQ(FakePlatformLibrary::calls, Calls{Update("vover.ach.14")});
    FakePlatformLibrary::calls.clear();
    AchivementManager::UnlockAllAchivements();
    // 14 is already earned and 4 has no platform id, which leaves 11 to send.
    EXPECT_EQ(FakePlatformLibrary::calls, Calls{Update("vover.ach.11")});
    FakePlatformLibrary::calls.clear();
    AchivementManager::ClearAllAchivements();
    EXPECT_EQ(FakePlatformLibrary::calls, (Calls{"UserManager_resetAchievement(7,vover.ach.14)",
                                                 "UserManager_resetAchievement(7,vover.ach.11)"}));
    EXPECT_FALSE(PlatformAchievements::IsUnlocked(Key(14)));
    // Key 12 has no row in the table; it is locked again because it shares its platform id with
    // 11.
    EXPECT_FALSE(PlatformAchievements::IsUnlocked(Key(12)));
    // Locked, it can be earned again.
    FakePlatformLibrary::calls.clear();
    AchivementManager::S_TrackMissionProgress(keys::ActionKey::SABOTAGE_EXHIBITION, true,
                                              AchievementData::UnlockType::Game);
    EXPECT_EQ(FakePlatformLibrary::calls, Calls{Update("vover.ach.14")});
    // heard is not cleared along with the calls, so it holds the whole course: 14, 11, and 14
    // again after the reset. Locking announces nothing.
    EXPECT_EQ(heard, (Calls{Key(14), Key(11), Key(14)}));
}

}  // namespace
