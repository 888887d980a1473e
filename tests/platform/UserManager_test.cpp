/*
 * Drives the user service from both sides over a fake platform library: the calls it makes are
 * compared as text, and the library's answers are delivered as messages under the service's own
 * receiver id. A selection message with an id and a name makes a profile known, and later messages
 * find that same profile by its id and change it, so a case can hold one pointer and watch it.
 * Init comes before any message, since it brings the receiver id and the configured achievements.
 * Message values arrive as texts; one that is too short either raises its event without a profile
 * or fails as a whole, depending on its kind.
 */
#include "platform/UserManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePlatformLibrary.h"
#include "engine/core/Log.h"
#include "platform/NativeMessageHandler.h"

namespace {

using Vexa::UserManager;
using Profile = UserManager::ProfilePtr;
using Calls = std::vector<std::string>;

// The user service over a library that writes down its calls. Two game achievements share one
// platform id, so an answer for it must reach only the one configured first.
class UserServiceTest : public FakeLibraryTest {
protected:
    static UserManager& Users() { return UserManager::Instance(); }
    // Each game name is paired with its platform id and its total, so SAFE_HOUSE is ach.house with
    // 5 steps. The totals are what percentages are taken of, and the order decides which entry
    // wins a shared id.
    static UserManager::Configuration Configuration() {
        return {{"FIRST_LEAFLET", {"ach.first", 3}},
                {"FIRST_LEAFLET_AGAIN", {"ach.first", 10}},
                {"SAFE_HOUSE", {"ach.house", 5}}};
    }
    void Start() {
        Users().Init({}, Configuration());
        // Forgets the calls made by Init, so that a case compares only those it causes itself.
        FakePlatformLibrary::calls.clear();
    }
    void Deliver(int method, const std::vector<std::string>& arguments,
                 Vexa::NativeData blob = std::nullopt) {
        // The id is asked for at each delivery because a new start after a failed one changes it.
        FakeLibraryTest::Deliver(Users().ReceiverIdentifier(), method, arguments, std::move(blob));
    }
    // A user known to the service, with the controller given.
    Profile Meet(const std::string& id, const std::string& name, const std::string& controller) {
        // The message makes the profile and pairs the controller. It also raises UserSelected, so
        // a handler subscribed before Meet hears this user too.
        Deliver(UserManager::CALLBACK_FIRE_ON_USER_SELECTED, {id, name, controller});
        return Users().Known(id);
    }
    bool Failed(int method) const {
        return FakeLibraryTest::Failed(Users().ReceiverIdentifier(), method);
    }
};

TEST_F(UserServiceTest, initHandsOverTheBackendPairsThenThePlatformIdsAndFollowsTheAnswers) {
    // Starts as true so that the false of the failed start is a visible change.
    bool reported = true;
    Users().InitFinished.Subscribe([&](bool success) { reported = success; });
    Users().Init({{"android.playservices.enable", "1"}, {"language", "de"}}, Configuration());
    const int first = Users().ReceiverIdentifier();
    // Pairs go out one by one in the given order, and the module starts last. It gets the receiver
    // id, the platform ids joined by commas and their count; the shared id is sent twice, which
    // makes 3.
    EXPECT_EQ(FakePlatformLibrary::calls,
              (Calls{"UserManager_setBackendData(android.playservices.enable,1)",
                     "UserManager_setBackendData(language,de)",
                     "UserManager_initModule(" + std::to_string(first) +
                         ",ach.first,ach.first,ach.house;3)"}));
    EXPECT_TRUE(Users().IsInitialized());
    // A started service ignores another start.
    FakePlatformLibrary::calls.clear();
    // The other language and the empty configuration would show up as calls if this start were not
    // ignored.
    Users().Init({{"language", "fr"}}, {});
    EXPECT_TRUE(FakePlatformLibrary::calls.empty());

    // The module reports that its start failed: the next start registers the service anew.
    Deliver(UserManager::CALLBACK_FIRE_ON_INIT_FINISHED, {"0"});
    EXPECT_FALSE(reported);
    EXPECT_FALSE(Users().IsInitialized());
    Users().Init({}, Configuration());
    // A new id shows that the service registered again; the success message below is delivered to
    // that one.
    EXPECT_NE(Users().ReceiverIdentifier(), first);
    Deliver(UserManager::CALLBACK_FIRE_ON_INIT_FINISHED, {"1"});
    EXPECT_TRUE(reported);
    EXPECT_TRUE(Users().IsInitialized());
}

TEST_F(UserServiceTest, aRefusedStartLeavesTheServiceStopped) {
    // 0 is the library's refusal. The service must count as stopped at once, without waiting for a
    // message.
    FakePlatformLibrary::initAnswer = 0;
    Users().Init({}, Configuration());
    EXPECT_FALSE(Users().IsInitialized());
}

TEST_F(UserServiceTest, theDefaultUserIsAskedForOnlyOnceStartedAndUntilTheAnswerIsWhole) {
    // Before the start there is no user, and the library must not even be asked.
    EXPECT_EQ(Users().DefaultUser(), nullptr);
    EXPECT_TRUE(FakePlatformLibrary::calls.empty());
    Start();
    // An id without a name is not a whole answer, so it is not kept and both requests reach the
    // library. Each time one text and its array are handed out, which makes 2 x 2 = 4 to free.
    FakePlatformLibrary::defaultUser = {"1000"};
    EXPECT_EQ(Users().DefaultUser(), nullptr);
    EXPECT_EQ(Users().DefaultUser(), nullptr);
    EXPECT_EQ(FakePlatformLibrary::calls.size(), 2u);
    // Every text the library handed out and its array went back to it.
    EXPECT_EQ(FakePlatformLibrary::freed, 4);

    // The order is id, name and then any number of controllers.
    FakePlatformLibrary::defaultUser = {"1000", "Grete Weiss", "7", "9", "11"};
    const Profile user = Users().DefaultUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->Identifier, "1000");
    EXPECT_EQ(user->Name, "Grete Weiss");
    EXPECT_EQ(user->Controllers, (std::vector<std::uint64_t>{7, 9, 11}));
    // The whole answer is kept: this request returns the same profile, and the calls stay at 3,
    // two for the short answers and one for this.
    EXPECT_EQ(Users().DefaultUser(), user);
    EXPECT_EQ(FakePlatformLibrary::calls.size(), 3u);
}

TEST_F(UserServiceTest, aDefaultUserOfIdAndNameAloneHasNoControllers) {
    Start();
    // Two texts are the shortest answer that counts as whole.
    FakePlatformLibrary::defaultUser = {"1000", "Grete Weiss"};
    const Profile user = Users().DefaultUser();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->Controllers.empty());
}

TEST_F(UserServiceTest, messagesRaiseTheirEventsWithTheKnownProfileOrNone) {
    Start();
    std::vector<std::pair<Profile, std::uint64_t>> selected;
    std::vector<std::pair<Profile, bool>> signIns, signOuts, closed;
    Users().UserSelected.Subscribe(
        [&](Profile p, std::uint64_t c) { selected.emplace_back(p, c); });
    Users().UserSignIn.Subscribe([&](Profile p, bool ok) { signIns.emplace_back(p, ok); });
    Users().UserSignOut.Subscribe([&](Profile p, bool ok) { signOuts.emplace_back(p, ok); });
    Users().AchievementsUIClosed.Subscribe([&](Profile p, bool ok) { closed.emplace_back(p, ok); });

    const Profile grete = Meet("7", "Grete", "3");
    ASSERT_NE(grete, nullptr);
    // An empty name makes no profile, but controller 4 is still reported. The next message has
    // only an id; it raises the event with no profile and controller 0, although user 7 is known.
    Deliver(UserManager::CALLBACK_FIRE_ON_USER_SELECTED, {"8", "", "4"});
    Deliver(UserManager::CALLBACK_FIRE_ON_USER_SELECTED, {"7"});
    EXPECT_EQ(selected, (std::vector<std::pair<Profile, std::uint64_t>>{
                            {grete, 3}, {nullptr, 4}, {nullptr, 0}}));

    Deliver(UserManager::CALLBACK_FIRE_ON_SIGNIN, {"7", "1"});
    // Nobody is known as 99, so the event carries no profile but keeps the result.
    Deliver(UserManager::CALLBACK_FIRE_ON_SIGNIN, {"99", "1"});
    Deliver(UserManager::CALLBACK_FIRE_ON_SIGNOUT, {"7", "0"});
    EXPECT_EQ(signIns, (std::vector<std::pair<Profile, bool>>{{grete, true}, {nullptr, true}}));
    EXPECT_EQ(signOuts, (std::vector<std::pair<Profile, bool>>{{grete, false}}));
    // Too short a sign-in answer fails as a whole, logged by the dispatch.
    Deliver(UserManager::CALLBACK_FIRE_ON_SIGNIN, {"7"});
    EXPECT_EQ(signIns.size(), 2u);
    EXPECT_TRUE(Failed(UserManager::CALLBACK_FIRE_ON_SIGNIN));

    // This message must have exactly two arguments: with a third, both profile and result are
    // dropped. In the next one "yes" is not "1", so the profile stays and the result is false.
    Deliver(UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_UI_CLOSED, {"7", "1", "extra"});
    Deliver(UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_UI_CLOSED, {"7", "yes"});
    Deliver(UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_UI_CLOSED, {"7", "1"});
    EXPECT_EQ(closed, (std::vector<std::pair<Profile, bool>>{
                          {nullptr, false}, {grete, false}, {grete, true}}));

    grete->SignIn();
    grete->ShowAchievementUI();
    // The profile passes its own id to the library. The list also shows that none of the messages
    // above caused a call.
    EXPECT_EQ(FakePlatformLibrary::calls,
              (Calls{"UserManager_signIn(7)", "UserManager_showAchievements(7)"}));
}

TEST_F(UserServiceTest, aControllerPairedAnewMovesToItsNewUser) {
    Start();
    const Profile grete = Meet("7", "Grete", "5");
    std::uint64_t pairedController = 0;
    Profile newUser, previousUser;
    Users().ControllerPairingChanged.Subscribe([&](std::uint64_t c, Profile now, Profile before) {
        pairedController = c;
        newUser = now;
        previousUser = before;
    });
    // The order is controller, new id and name, previous id and name. Karl was not known before,
    // so the message itself makes his profile.
    Deliver(UserManager::CALLBACK_FIRE_ON_CONTROLLER_PAIRING_CHANGED,
            {"5", "8", "Karl", "7", "Grete"});
    EXPECT_EQ(pairedController, 5u);
    ASSERT_NE(newUser, nullptr);
    EXPECT_EQ(newUser->Name, "Karl");
    EXPECT_EQ(newUser->Controllers, (std::vector<std::uint64_t>{5}));
    EXPECT_EQ(previousUser, grete);
    // Controller 5 must leave the old list as it enters the new one, or it would belong to two
    // users.
    EXPECT_TRUE(grete->Controllers.empty());
}

TEST_F(UserServiceTest, anAvatarIsTakenFromItsPictureOrLeftAsItWas) {
    Start();
    const Profile grete = Meet("7", "Grete", "1");
    int heard = 0;
    Profile lastHeard;
    Users().AvatarReceived.Subscribe([&](Profile p) {
        ++heard;
        lastHeard = p;
    });
    // A picture that can be written as text; it states the same 64 by 48 as the message.
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"48\"/>";
    const auto bytes = [](const std::string& text) {
        // Builds the byte vector inside the optional, from the characters of the text.
        return Vexa::NativeData(std::in_place, text.begin(), text.end());
    };
    Deliver(UserManager::CALLBACK_FIRE_ON_AVATAR_RECEIVED, {"7", "64", "48"}, bytes(svg));
    ASSERT_NE(grete->Avatar, nullptr);
    EXPECT_EQ(grete->Avatar->Width(), 64);
    // Kept so that the check below compares the object itself: a new picture of the same size
    // would fail it.
    const auto avatar = grete->Avatar;
    // No size: the avatar stays; a picture that cannot be read fails the message, unheard.
    Deliver(UserManager::CALLBACK_FIRE_ON_AVATAR_RECEIVED, {"7", "0", "48"}, bytes("<svg/>"));
    Deliver(UserManager::CALLBACK_FIRE_ON_AVATAR_RECEIVED, {"7", "64", "48"},
            bytes("not a picture"));
    EXPECT_EQ(grete->Avatar, avatar);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to create avatar texture!"));
    // Heard for the first picture and for the message without a size, not for the unreadable one.
    EXPECT_EQ(heard, 2);
    // A user nobody knows still raises the event, with no profile. The last one heard was Grete,
    // so null is a real change.
    Deliver(UserManager::CALLBACK_FIRE_ON_AVATAR_RECEIVED, {"99", "64", "48"}, bytes(svg));
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(lastHeard, nullptr);
}

TEST_F(UserServiceTest, receivedAchievementsFillTheTableOfTheFirstConfiguredMatch) {
    Start();
    const Profile grete = Meet("7", "Grete", "1");
    int heard = 0;
    // Counts only events that carry Grete's profile.
    Users().AchievementsReceived.Subscribe([&](Profile p) { heard += p == grete; });
    grete->RequestAchievements();
    EXPECT_EQ(FakePlatformLibrary::calls, (Calls{"UserManager_requestAchievements(7)"}));
    // The request itself sets up the table, with every progress at 0, before any answer has
    // arrived.
    ASSERT_NE(grete->GetAchievement("SAFE_HOUSE"), nullptr);
    EXPECT_EQ(grete->GetAchievement("SAFE_HOUSE")->Progress, 0u);
    EXPECT_EQ(grete->GetAchievement("NOT_CONFIGURED"), nullptr);

    // Unlocked is the text "true" alone; a percentage is of the configured total, truncated.
    Deliver(
        UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED,
        {"7", "ach.first", "50", "false", "ach.unknown", "10", "true", "ach.house", "100", "1"});
    EXPECT_EQ(heard, 1);
    // After the user id the list runs in threes: platform id, percentage, unlocked. 50 percent of
    // 3 is 1.5 and becomes 1, while the second entry with the same id stays at 0. The unknown id
    // is logged and skipped without losing what follows: 100 percent of 5 is 5, yet still locked,
    // because its text is "1".
    EXPECT_EQ(grete->GetAchievement("FIRST_LEAFLET")->Progress, 1u);
    EXPECT_EQ(grete->GetAchievement("FIRST_LEAFLET_AGAIN")->Progress, 0u);
    EXPECT_EQ(grete->GetAchievement("SAFE_HOUSE")->Progress, 5u);
    EXPECT_FALSE(grete->GetAchievement("SAFE_HOUSE")->IsUnlocked);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Unkown Achievement: ach.unknown"));

    // With its table there, a request is answered at once and the library is not asked.
    FakePlatformLibrary::calls.clear();
    grete->RequestAchievements();
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(FakePlatformLibrary::calls.empty());

    // A list that ends inside an entry keeps the entries before it, and nobody hears of it.
    Deliver(UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED,
            {"7", "ach.first", "100", "true", "ach.house"});
    // The first entry is complete and takes effect before the reading reaches the unfinished one:
    // 100 percent of 3 is 3, and "true" unlocks it.
    EXPECT_TRUE(grete->GetAchievement("FIRST_LEAFLET")->IsUnlocked);
    EXPECT_EQ(grete->GetAchievement("FIRST_LEAFLET")->Progress, 3u);
    EXPECT_TRUE(Failed(UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED));
    EXPECT_EQ(heard, 2);
}

TEST_F(UserServiceTest, anUpdateIsSentOnlyWhenItMovesTheProgressOn) {
    Start();
    const Profile grete = Meet("7", "Grete", "1");
    // Before any table the update goes out as asked.
    grete->UpdateAchievement("SAFE_HOUSE", 2);
    // A name without a configuration has no platform id to send, so it ends in a log line and no
    // call.
    grete->UpdateAchievement("NOT_CONFIGURED", 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "Failed to update Achievement: NOT_CONFIGURED"));
    grete->RequestAchievements();
    // 40 percent of the total of 5 sets the progress to 2, the mark the next updates are measured
    // against.
    Deliver(UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED, {"7", "ach.house", "40", "false"});
    // 2 is no advance and 1 would go back, so neither is sent. 5 is sent as progress 5 of 5 and
    // moves the table along, after which 6 brings nothing further.
    grete->UpdateAchievement("SAFE_HOUSE", 2);
    grete->UpdateAchievement("SAFE_HOUSE", 1);
    grete->UpdateAchievement("SAFE_HOUSE", 5);
    grete->UpdateAchievement("SAFE_HOUSE", 6);
    EXPECT_EQ(FakePlatformLibrary::calls,
              (Calls{"UserManager_updateAchievement(7,ach.house,2,5)",
                     "UserManager_requestAchievements(7)",
                     "UserManager_updateAchievement(7,ach.house,5,5)"}));
    // No answer was delivered after the update, so it was the update itself that unlocked the
    // entry on reaching the total.
    EXPECT_TRUE(grete->GetAchievement("SAFE_HOUSE")->IsUnlocked);
}

}  // namespace
