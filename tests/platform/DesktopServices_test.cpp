#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Log.h"
#include "engine/io/TemporaryPaths.h"
#include "platform/Framework.h"
#include "platform/LambdaReceiver.h"
#include "platform/NativeLibrary.h"
#include "platform/NativeMessageHandler.h"
#include "platform/UserManager.h"

namespace {

using Vexa::UserManager;

// The game's services over the real desktop library, its answers pumped by the framework's
// object frame by frame as in play.
class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Vexa::NativeLibrary::Reset();
    }
    // Frames until the condition holds; the library answers from its own thread in real time.
    bool Pump(const std::function<bool()>& done) {
        for (int frame = 0; frame < 2000; ++frame) {
            if (done()) return true;
            driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
};

TEST_F(DesktopServicesTest, theFrameworkStartsOnceAndItsObjectPumpsTheLibrarysAnswers) {
    ASSERT_TRUE(Vexa::Framework::Init());
    engine::GameObject* framework = Vexa::Framework::Object();
    ASSERT_NE(framework, nullptr);
    EXPECT_TRUE(Vexa::Framework::Init());
    EXPECT_EQ(Vexa::Framework::Object(), framework);
    EXPECT_EQ(framework->Name(), "Vexa::Framework");
    EXPECT_EQ(Vexa::LambdaReceiver::Instance().ReceiverIdentifier(), 1);

    UserManager& users = UserManager::Instance();
    bool started = false;
    users.InitFinished.Subscribe([&](bool ok) { started = ok; });
    users.Init({}, {{"FIRST_LEAFLET", {"ach.first", 2}}});
    EXPECT_EQ(users.ReceiverIdentifier(), 2);
    ASSERT_TRUE(Pump([&] { return started; }));

    // The desktop player is the system's account.
    const UserManager::ProfilePtr me = users.DefaultUser();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->Identifier, std::to_string(getuid()));
    EXPECT_FALSE(me->Name.empty());
    EXPECT_FALSE(me->IsSignedIn());
    bool signedIn = false;
    users.UserSignIn.Subscribe(
        [&](UserManager::ProfilePtr who, bool ok) { signedIn = ok && who == me; });
    me->SignIn();
    ASSERT_TRUE(Pump([&] { return me->Avatar != nullptr; }));
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(me->IsSignedIn());
    EXPECT_EQ(me->Avatar->Width(), 128);

    // Progress sent before the table was asked for comes back with it.
    me->UpdateAchievement("FIRST_LEAFLET", 1);
    int received = 0;
    users.AchievementsReceived.Subscribe([&](UserManager::ProfilePtr) { ++received; });
    me->RequestAchievements();
    ASSERT_TRUE(Pump([&] { return received > 0; }));
    ASSERT_NE(me->GetAchievement("FIRST_LEAFLET"), nullptr);
    EXPECT_EQ(me->GetAchievement("FIRST_LEAFLET")->Progress, 1u);
    EXPECT_FALSE(me->GetAchievement("FIRST_LEAFLET")->IsUnlocked);
}

}  // namespace
