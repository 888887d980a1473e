/*
 * Connects the game to the platform's user service: native entry points carry requests out, and
 * numbered messages bring the answers back as profiles and events. Init registers the singleton as
 * a message receiver, hands over the remote achievement ids and starts the native module;
 * OnNativeMessageReceived then decodes what arrives. Profiles sit in mUserProfiles under their
 * identifier and are shared by pointer, so messages and callers work on the same object. Progress
 * is cached per profile by game id while the native side knows remote ids, and mConfiguration
 * translates between them. Init has to run first, because those lookups read mConfiguration and
 * DefaultUser asks nothing before a start has succeeded.
 */
#include "platform/UserManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/InteropUtil.h"
#include "platform/NativeCalls.h"
#include "platform/NativeLibrary.h"
#include "platform/NativeMessageHandler.h"

namespace Vexa {
namespace {

using UserFn = void(const char*);

// Rejects negative numbers instead of letting the cast wrap: "-1" gives nullopt, not
// 18446744073709551615. "0" is a valid result, which callers then treat as "no controller".
std::optional<std::uint64_t> Unsigned(const std::string& text) {
    const std::optional<std::int64_t> value = InteropUtil::ParseInteger(text);
    if (!value || *value < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*value);
}

}  // namespace

UserManager::Profile::Profile(std::string profileIdentifier, std::string profileName,
                              std::uint64_t controllerId)
    : Identifier(std::move(profileIdentifier)), Name(std::move(profileName)) {
    // Id 0 stands for "no controller", so it never enters the list here.
    if (controllerId != 0) Controllers.push_back(controllerId);
}

void UserManager::Profile::SignIn() const {
    CallNative<UserFn>("UserManager_signIn", Identifier.c_str());
}

bool UserManager::Profile::IsSignedIn() const {
    using Fn = std::int32_t(const char*);
    // The lookup is done by hand because the answer is needed; if the entry point can't be found,
    // the user counts as not signed in.
    Fn* entry = NativeLibrary::Entry<Fn>("UserManager_isSignedIn");
    return entry && entry(Identifier.c_str()) != 0;
}

// The first call asks the platform; once Achievements is set, later calls raise the event from the
// cache instead. The event carries the shared pointer found through Known, since a profile holds
// no shared pointer to itself.
void UserManager::Profile::RequestAchievements() {
    UserManager& manager = UserManager::Instance();
    if (Achievements) {
        RaiseIfHeard(manager.AchievementsReceived, manager.Known(Identifier));
        return;
    }
    // Every configured game id gets a zeroed entry before the request goes out, so GetAchievement
    // already finds it while the answer is pending.
    Achievements.emplace();
    for (const auto& [gameId, config] : manager.AchievementConfigurations())
        Achievements->emplace(gameId, Achievement{gameId, 0, false});
    CallNative<UserFn>("UserManager_requestAchievements", Identifier.c_str());
}

// Returns null both when no achievements are held yet and when the id is unknown. The pointer
// leads into the profile's own map, so it lasts only as long as that entry does.
const UserManager::Achievement* UserManager::Profile::GetAchievement(
    const std::string& gameIdentifier) const {
    if (!Achievements) return nullptr;
    auto found = Achievements->find(gameIdentifier);
    return found == Achievements->end() ? nullptr : &found->second;
}

// Takes steps as the new absolute total, not as an increment. With TotalSteps 10 and a cached
// progress of 4, passing 3 returns without a native call, 7 is stored and sent, and 10 also
// unlocks the entry. When nothing is cached there is nothing to compare with, so the value goes
// straight to the platform.
void UserManager::Profile::UpdateAchievement(const std::string& gameIdentifier,
                                             std::uint32_t steps) {
    const AchievementConfiguration* config = UserManager::Instance().Configured(gameIdentifier);
    if (!config) {
        engine::Log::Info("Failed to update Achievement: " + gameIdentifier);
        return;
    }
    if (Achievements) {
        if (auto found = Achievements->find(gameIdentifier); found != Achievements->end()) {
            Achievement& entry = found->second;
            // Keeps cached progress from falling and spares the native call when there is nothing
            // new to report.
            if (entry.Progress >= steps || entry.IsUnlocked) return;
            entry.Progress = steps;
            if (steps >= config->TotalSteps) entry.IsUnlocked = true;
        }
    }
    using Fn = void(const char*, const char*, std::uint32_t, std::uint32_t);
    CallNative<Fn>("UserManager_updateAchievement", Identifier.c_str(),
                   config->RemoteIdentifier.c_str(), steps, config->TotalSteps);
}

void UserManager::Profile::ResetAchievement(const std::string& gameIdentifier) {
    const AchievementConfiguration* config = UserManager::Instance().Configured(gameIdentifier);
    if (!config) return;
    if (Achievements) {
        // Several game ids may share one remote id, and the native reset below works on that
        // remote id, so each sibling's cached entry has to be cleared along with it.
        for (const std::string& sibling :
             UserManager::Instance().GameIdsOf(config->RemoteIdentifier)) {
            auto found = Achievements->find(sibling);
            // A sibling without a cached entry is skipped, not created.
            if (found == Achievements->end()) continue;
            found->second.Progress = 0;
            found->second.IsUnlocked = false;
        }
    }
    using Fn = void(const char*, const char*);
    CallNative<Fn>("UserManager_resetAchievement", Identifier.c_str(),
                   config->RemoteIdentifier.c_str());
}

void UserManager::Profile::ShowAchievementUI() const {
    CallNative<UserFn>("UserManager_showAchievements", Identifier.c_str());
}

void UserManager::Profile::AddController(std::uint64_t id) {
    // Keeps each id at most once, so a single RemoveController is enough to undo repeated
    // pairings.
    if (std::find(Controllers.begin(), Controllers.end(), id) == Controllers.end())
        Controllers.push_back(id);
}

void UserManager::Profile::RemoveController(std::uint64_t id) {
    Controllers.erase(std::remove(Controllers.begin(), Controllers.end(), id), Controllers.end());
}

UserManager& UserManager::Instance() {
    static UserManager instance;
    return instance;
}

void UserManager::Init(const std::map<std::string, std::string>& backendData,
                       Configuration configuration) {
    // Once a start has succeeded, further calls are ignored together with their configuration.
    if (mIsInitialized) return;
    // Must come before the remote ids are collected: the pointers gathered below lead into the
    // strings held by mConfiguration.
    mConfiguration = std::move(configuration);
    mReceiverIdentifier = NativeMessageHandler::RegisterMessageReceiver(this);
    using BackendFn = void(const char*, const char*);
    for (const auto& [key, value] : backendData)
        CallNative<BackendFn>("UserManager_setBackendData", key.c_str(), value.c_str());
    std::vector<const char*> remoteIds;
    for (const auto& [gameId, config] : mConfiguration)
        remoteIds.push_back(config.RemoteIdentifier.c_str());
    // Counted before the terminating null is added: three achievements give a count of 3 and an
    // array of four pointers.
    const auto count = static_cast<std::int32_t>(remoteIds.size());
    remoteIds.push_back(nullptr);
    // Subscribed before the module starts, so that the listener is in place when the answer comes.
    mInitSubscription =
        InitFinished.Subscribe([this](bool success) { OnOwnInitFinished(success); });
    using InitFn = std::int32_t(std::int32_t, const char* const*, std::int32_t);
    InitFn* start = NativeLibrary::Entry<InitFn>("UserManager_initModule");
    // The start's return value is a first answer only; OnOwnInitFinished replaces it with the
    // result the platform reports. A missing entry point leaves the manager uninitialized.
    mIsInitialized = start && start(mReceiverIdentifier, remoteIds.data(), count) != 0;
}

// Works once: it drops its own subscription, so a later InitFinished no longer changes the flag.
void UserManager::OnOwnInitFinished(bool success) {
    InitFinished.Unsubscribe(mInitSubscription);
    mIsInitialized = success;
}

// Looks up without creating, so an unregistered id gives null; UpdateProfile is the one that
// registers.
UserManager::ProfilePtr UserManager::Known(const std::string& id) const {
    auto found = mUserProfiles.find(id);
    return found == mUserProfiles.end() ? nullptr : found->second;
}

// Returns the first match in configuration order, or null. The pointer leads into mConfiguration
// and would not survive its replacement.
const AchievementConfiguration* UserManager::Configured(const std::string& gameIdentifier) const {
    for (const auto& [gameId, config] : mConfiguration)
        if (gameId == gameIdentifier) return &config;
    return nullptr;
}

std::vector<std::string> UserManager::GameIdsOf(const std::string& remoteIdentifier) const {
    std::vector<std::string> ids;
    for (const auto& [gameId, config] : mConfiguration)
        if (config.RemoteIdentifier == remoteIdentifier) ids.push_back(gameId);
    return ids;
}

// Finds or creates the profile for an id. A known profile keeps the name it was created with and
// only gains the controller; the name argument counts on creation alone. An empty id or name
// yields null and registers nothing, and controller 0 adds no controller.
UserManager::ProfilePtr UserManager::UpdateProfile(const std::string& id, const std::string& name,
                                                   std::uint64_t controller) {
    if (id.empty() || name.empty()) return nullptr;
    if (ProfilePtr known = Known(id)) {
        if (controller != 0) known->AddController(controller);
        return known;
    }
    auto profile = std::make_shared<Profile>(id, name, controller);
    mUserProfiles[id] = profile;
    return profile;
}

UserManager::ProfilePtr UserManager::DefaultUser() {
    // The cached user is returned without asking again. Before a successful start the cache is
    // normally still null, and that null is the answer.
    if (mDefaultUser || !mIsInitialized) return mDefaultUser;
    using Fn = char**(std::int32_t*);
    Fn* ask = NativeLibrary::Entry<Fn>("UserManager_getDefaultUser");
    if (!ask) return nullptr;
    std::int32_t count = 0;
    char** texts = ask(&count);
    const NativeArguments answer = NativeMessageHandler::MarshalStringArray(texts, count);
    // The answer is laid out as id, name, then any number of controller ids; without the first two
    // there is no user to build.
    if (InteropUtil::Count(answer) < 2) return nullptr;
    const std::uint64_t controller = Unsigned(InteropUtil::At(answer, 2)).value_or(0);
    // Going through UpdateProfile reuses a profile that a message has already registered. If it
    // yields null, nothing is cached and the next call asks again.
    mDefaultUser =
        UpdateProfile(InteropUtil::At(answer, 0), InteropUtil::At(answer, 1), controller);
    if (!mDefaultUser) return nullptr;
    // Index 2 went in with UpdateProfile, so the rest starts at 3: {"u1", "Ann", "7", "9"} ends
    // with controllers 7 and 9. Entries that are zero or not a number are skipped.
    for (std::size_t i = 3; i < answer->size(); ++i)
        if (const auto more = Unsigned(InteropUtil::At(answer, i)); more && *more != 0)
            mDefaultUser->AddController(*more);
    return mDefaultUser;
}

// Decodes one message by its callback number. Failure is returned for arguments that can't be
// read; unknown numbers and pairing messages that are too short are passed over with an empty
// outcome.
MessageOutcome UserManager::OnNativeMessageReceived(int callbackMethod, const std::string&,
                                                    const NativeArguments& arguments,
                                                    const NativeData& binaryData) {
    const std::size_t count = InteropUtil::Count(arguments);
    const auto at = [&](std::size_t i) { return InteropUtil::At(arguments, i); };
    switch (callbackMethod) {
        case CALLBACK_FIRE_ON_INIT_FINISHED:
            // Only the exact text "1" means success; a message without arguments reports a failed
            // start.
            RaiseIfHeard(InitFinished, count >= 1 && at(0) == "1");
            return {};
        case CALLBACK_FIRE_ON_USER_SELECTED: {
            // Too few arguments are reported as a selection without a user: a null profile and
            // controller 0.
            if (count < 3) {
                RaiseIfHeard(UserSelected, ProfilePtr(), std::uint64_t{0});
                return {};
            }
            const auto controller = Unsigned(at(2));
            if (!controller)
                return MessageOutcome::Fail("controller id \"" + at(2) + "\" is not a number");
            // This can register a user seen for the first time. With an empty id or name the
            // profile is null, but the controller id is still passed on.
            RaiseIfHeard(UserSelected, UpdateProfile(at(0), at(1), *controller), *controller);
            return {};
        }
        case CALLBACK_FIRE_ON_SIGNIN:
        case CALLBACK_FIRE_ON_SIGNOUT: {
            if (count < 2) return MessageOutcome::Fail("a sign-in answer needs two arguments");
            // Both events have the same signature, so one branch serves both. The profile comes
            // from Known and is null for a user that was never registered; listeners have to
            // expect that.
            auto& event = callbackMethod == CALLBACK_FIRE_ON_SIGNIN ? UserSignIn : UserSignOut;
            RaiseIfHeard(event, Known(at(0)), InteropUtil::StringToBool(at(1)));
            return {};
        }
        case CALLBACK_FIRE_ON_AVATAR_RECEIVED: {
            ProfilePtr profile = count ? Known(at(0)) : nullptr;
            // Without a known profile, image bytes or both sizes the avatar stays as it was, and
            // the event below is still raised.
            if (profile && binaryData && count >= 3) {
                const auto width = InteropUtil::ParseInteger(at(1));
                const auto height = InteropUtil::ParseInteger(at(2));
                if (!width || !height)
                    return MessageOutcome::Fail("the avatar's size is not a number");
                // The sizes only decide whether there is a picture at all; the image itself is
                // built from the bytes alone.
                if (*width > 0 && *height > 0) {
                    auto picture = engine::VectorImage::FromMemory(
                        "avatar " + profile->Identifier,
                        std::string(binaryData->begin(), binaryData->end()));
                    if (!picture) return MessageOutcome::Fail("Failed to create avatar texture!");
                    profile->Avatar = std::move(picture);
                }
            }
            RaiseIfHeard(AvatarReceived, profile);
            return {};
        }
        case CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED:
            return ReceiveAchievements(arguments);
        case CALLBACK_FIRE_ON_ACHIEVEMENTS_UI_CLOSED: {
            // Any other argument count gives a null profile, and then the flag is false as well.
            ProfilePtr profile = count == 2 ? Known(at(0)) : nullptr;
            RaiseIfHeard(AchievementsUIClosed, profile, profile && at(1) == "1");
            return {};
        }
        case CALLBACK_FIRE_ON_CONTROLLER_PAIRING_CHANGED: {
            if (count < 5) return {};
            const auto controller = Unsigned(at(0));
            if (!controller)
                return MessageOutcome::Fail("controller id \"" + at(0) + "\" is not a number");
            // The arguments are controller, new id, new name, previous id, previous name. An empty
            // id or name on either side makes that profile null, which is how a pairing from or to
            // nobody reaches the listeners.
            ProfilePtr newUser = UpdateProfile(at(1), at(2), *controller);
            // Controller 0 registers the previous user if needed without pairing anything to them.
            ProfilePtr previous = UpdateProfile(at(3), at(4), 0);
            if (previous) previous->RemoveController(*controller);
            RaiseIfHeard(ControllerPairingChanged, *controller, newUser, previous);
            return {};
        }
        default:
            return {};
    }
}

// Merges a platform answer into the profile's cache. Argument 0 is the user id, followed by
// triples of platform id, percentage and unlocked flag. For an unknown user the triples are not
// read, and the event carries null.
MessageOutcome UserManager::ReceiveAchievements(const NativeArguments& arguments) {
    const std::size_t count = InteropUtil::Count(arguments);
    ProfilePtr profile = count ? Known(InteropUtil::At(arguments, 0)) : nullptr;
    if (profile) {
        // An existing map is kept, so placeholders made by RequestAchievements stay at zero for
        // achievements the answer doesn't mention.
        if (!profile->Achievements) profile->Achievements.emplace();
        for (std::size_t i = 1; i < count; i += 3) {
            // Seven arguments hold the id and two whole triples; with six, the one starting at
            // index 4 lacks its flag and the message fails. Triples read before that are already
            // stored, but the event is not raised.
            if (i + 2 >= count)
                return MessageOutcome::Fail("the achievement list ends inside an entry");
            const std::string platformId = InteropUtil::At(arguments, i);
            const auto percent = InteropUtil::ParseInteger(InteropUtil::At(arguments, i + 1));
            if (!percent)
                return MessageOutcome::Fail("an achievement's percentage is not a number");
            const std::string* gameId = nullptr;
            const AchievementConfiguration* config = nullptr;
            // Stops at the first configured match, so when game ids share a platform id only the
            // first of them receives the reported progress.
            for (const auto& [id, configured] : mConfiguration) {
                if (configured.RemoteIdentifier == platformId) {
                    gameId = &id;
                    config = &configured;
                    break;
                }
            }
            if (!gameId) {
                engine::Log::Info("Unkown Achievement: " + platformId);
                continue;
            }
            // Turns the percentage into whole steps, rounding down: 30 percent of 8 steps is 240 /
            // 100 = 2. Multiplying first matters, as 30 / 100 alone would already be 0 in
            // integers.
            const std::uint32_t progress =
                config->TotalSteps * static_cast<std::uint32_t>(*percent) / 100u;
            Achievement& entry = (*profile->Achievements)[*gameId];
            entry.AchievementIdentifier = *gameId;
            // The unlocked state comes from the platform's flag, not from the computed progress.
            entry.IsUnlocked = InteropUtil::At(arguments, i + 2) == "true";
            entry.Progress = progress;
        }
    }
    RaiseIfHeard(AchievementsReceived, profile);
    return {};
}

}  // namespace Vexa
