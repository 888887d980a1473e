#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/GameSystemData.h"
#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

// Keys of the player's day-to-day events; the value divided by 1000 is the chapter index.
// clang-format off
#define PLAYER_EVENT_KEY_VALUES(X)                                                               \
    X(NONE, 0)                                                                                   \
    X(FEEL_WATCHED, 1) X(ANTISEMITIC_NEIGHBOR, 2) X(ANTICOMMUNIST_NEIGHBOR, 3)                   \
        X(DISCUSSION_WITH_CHRISTIAN_FRIENDS, 4) X(DISCUSSION_WITH_FORMER_SOCIAL_DEMOCRATE, 5)    \
            X(ANTISEMITIC_BOSS, 6) X(ANTICOMMUNIST_BOSS, 7) X(JOURNALIST_HANDLER, 1000)          \
                X(NEIGHBOR_CAMP, 1001) X(OWENS_PERFORMANCE, 1002) X(BROKEN, 1003)                \
                    X(PREVENTIVE_MEASURE, 1004) X(JEWISH_NEIGHBORS, 1005)                        \
                        X(ARYAN_COMPARTMENT, 1006) X(NEW_IDENTITY, 1007) X(OCCUPIED_PARIS, 2000) \
                            X(POLISH_CHURCH, 2001) X(FALLEN, 2002) X(WINTERHILFSWERK, 2003)      \
                                X(WAGE_CUT, 2004) X(THE_SHELTER, 2005) X(THE_RELATIVES, 3000)    \
                                    X(THE_NEIGHBOR, 3001) X(WOCHENSCHAU, 3002) X(SUICIDE, 3003)  \
                                        X(LAST_LINE_OF_DEFENSE, 3004) X(THE_VIOLINIST, 3005)     \
                                            X(RUBBLE, 3006) X(THE_REFUGEE, 3007)
// clang-format on

class InkController;
namespace engine::ink {
class Story;
}

// The owner of the narrative runner in a chapter's day-to-day scene: it hands the one script
// of all these events the event to tell and the player, and when the script ends records its
// outcome, gives the player a new identity where the event made one, and goes on to the
// week's results.
class PlayerEventController : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(PlayerEventKey, int, PLAYER_EVENT_KEY_VALUES)
    using MemberRef = std::shared_ptr<MemberData>;

    static constexpr std::string_view kStoryTemplate = "playerDayToDay_prefab";
    static constexpr std::string_view INVOKE_PrepareStory = "PrepareStory";

    MemberRef player;
    std::shared_ptr<engine::ink::Story> story;
    engine::Ref<InkController> inkController;
    MemberRef newIdentityPlayer;

    // The pool's events of that chapter whose conditions hold now for the player and the week.
    static std::vector<PlayerEventKey> FindPossiblePlayerEvents(GameSystemData::Chapter chapter);
    // Whether the event's condition holds; an event without one never plays at the turn's end.
    static bool ConditionHolds(PlayerEventKey key, const MemberData& player, int week,
                               int heatThresholdIndividual);

    void PrepareStory();
    void LeaveStory();
    void AddEventOutcomeAsDelinquency(const std::string& reasonForArrest, int heatMultiplicator);

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;

private:
    void SetStoryVariables(engine::ink::Story& target, PlayerEventKey event);
    void GiveNewIdentity(engine::ink::Story& target);

    bool left_ = false;
};
