/*
 * Declares the manager that owns the player profiles and the events announcing changes to them.
 * Requests start on a Profile or in Init, and results come in through OnNativeMessageReceived,
 * which updates the shared profiles before raising the matching event. Listeners should therefore
 * subscribe before they make a request. The achievement configuration given to Init links the
 * game's own ids to the platform's.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/VectorImage.h"
#include "platform/NativeMessage.h"

namespace Vexa {

struct AchievementConfiguration {
    AchievementConfiguration(std::string remoteIdentifier, std::uint32_t totalSteps)
        : RemoteIdentifier(std::move(remoteIdentifier)), TotalSteps(totalSteps) {}
    // The platform's id; several game ids may carry the same one.
    std::string RemoteIdentifier;
    // The step count at which UpdateAchievement unlocks, and the base that reported percentages
    // are converted with.
    std::uint32_t TotalSteps;
};

// The platform's player accounts: sign-in, avatar and achievement progress. Answers come back
// as messages and leave as events, on the main thread.
class UserManager : public INativeMessageReceiver {
public:
    struct Achievement {
        // The game's id, the same as the entry's key in the profile's map.
        std::string AchievementIdentifier;
        std::uint32_t Progress = 0;
        bool IsUnlocked = false;
    };

    class Profile {
    public:
        Profile(std::string profileIdentifier, std::string profileName, std::uint64_t controllerId);
        std::string Identifier;
        std::string Name;
        std::shared_ptr<engine::VectorImage> Avatar;
        // Unset until the first request or answer; an empty map, by contrast, means that
        // achievements were asked for or received but none is listed.
        std::optional<std::map<std::string, Achievement>> Achievements;
        // Holds no duplicates and no 0 as long as changes go through UpdateProfile.
        std::vector<std::uint64_t> Controllers;

        void SignIn() const;
        bool IsSignedIn() const;
        void RequestAchievements();
        const Achievement* GetAchievement(const std::string& gameIdentifier) const;
        void UpdateAchievement(const std::string& gameIdentifier, std::uint32_t steps);
        // Back to no progress, on the platform too: a developer's way to earn it again.
        void ResetAchievement(const std::string& gameIdentifier);
        void ShowAchievementUI() const;
        void AddController(std::uint64_t id);
        void RemoveController(std::uint64_t id);
    };
    using ProfilePtr = std::shared_ptr<Profile>;

    // These values are compared with the number in each native message, so they must match what
    // the native side sends.
    enum CallbackMethods {
        CALLBACK_FIRE_ON_INIT_FINISHED = 0,
        CALLBACK_FIRE_ON_USER_SELECTED = 1,
        CALLBACK_FIRE_ON_SIGNIN = 2,
        CALLBACK_FIRE_ON_SIGNOUT = 3,
        CALLBACK_FIRE_ON_AVATAR_RECEIVED = 4,
        CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED = 5,
        CALLBACK_FIRE_ON_ACHIEVEMENTS_UI_CLOSED = 6,
        CALLBACK_FIRE_ON_CONTROLLER_PAIRING_CHANGED = 7,
    };

    static UserManager& Instance();

    // In the order given, so a game id configured first wins a shared platform id.
    using Configuration = std::vector<std::pair<std::string, AchievementConfiguration>>;
    void Init(const std::map<std::string, std::string>& backendData, Configuration configuration);
    ProfilePtr DefaultUser();
    bool IsInitialized() const { return mIsInitialized; }
    int ReceiverIdentifier() const { return mReceiverIdentifier; }
    const Configuration& AchievementConfigurations() const { return mConfiguration; }

    engine::Event<bool> InitFinished;
    engine::Event<ProfilePtr> AvatarReceived;
    engine::Event<ProfilePtr> AchievementsReceived;
    engine::Event<ProfilePtr, bool> AchievementsUIClosed;
    // A null profile with controller 0 means that no user was selected.
    engine::Event<ProfilePtr, std::uint64_t> UserSelected;
    engine::Event<ProfilePtr, bool> UserSignIn;
    engine::Event<ProfilePtr, bool> UserSignOut;
    // Carries the controller, its new user and its previous user; either user may be null.
    engine::Event<std::uint64_t, ProfilePtr, ProfilePtr> ControllerPairingChanged;

    MessageOutcome OnNativeMessageReceived(int callbackMethod, const std::string& moduleIdentifier,
                                           const NativeArguments& messageArguments,
                                           const NativeData& binaryData) override;

    ProfilePtr UpdateProfile(const std::string& id, const std::string& name,
                             std::uint64_t controller);
    ProfilePtr Known(const std::string& id) const;
    const AchievementConfiguration* Configured(const std::string& gameIdentifier) const;
    // Every game id configured with that platform id, in configuration order.
    std::vector<std::string> GameIdsOf(const std::string& remoteIdentifier) const;

private:
    MessageOutcome ReceiveAchievements(const NativeArguments& arguments);
    void OnOwnInitFinished(bool success);

    Configuration mConfiguration;
    // Set from the native start call, then corrected by the InitFinished message.
    bool mIsInitialized = false;
    int mReceiverIdentifier = 0;
    ProfilePtr mDefaultUser;
    // Keyed by profile identifier; the shown code adds entries but never removes them.
    std::map<std::string, ProfilePtr> mUserProfiles;
    engine::SubscriptionId mInitSubscription{};
};

}  // namespace Vexa
