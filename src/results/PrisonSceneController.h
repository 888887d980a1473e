#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class DataController;
class InkController;
namespace engine::ink {
class Story;
}

// The owner of the narrative runner in the player's prison scene: it hands the script the
// player, a fellow and what the group owns, and when the script ends applies what it decided
// (the weeks in prison, a lost hideout or workshop, release, injury or the end of the game)
// before the week's end goes on.
class PrisonSceneController : public engine::Behaviour {
public:
    using MemberRef = std::shared_ptr<MemberData>;

    static constexpr std::string_view INVOKE_PlayPrisonSequence = "PlayPrisonSequence";
    static constexpr float kStartDelay = 0.25f;
    static constexpr int kInjuredWeeks = 2;

    engine::Ref<engine::GameObject> inkSequence;
    engine::Ref<DataController> dataController;
    std::string consequence;
    int weeksSpentInPrison = 0;
    std::shared_ptr<engine::ink::Story> story;

    void PlayPrisonSequence();
    void EndPrisonSequence();
    void SetStoryVariables(engine::ink::Story& target) const;
    // The fellow the script may name: a member other than the player, else the first named
    // supporter, else none.
    MemberRef Fellow() const;

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;

private:
    InkController* Runner() const;
    void ApplyConsequence(MemberData& player);

    bool started_ = false;
    bool ended_ = false;
    MemberRef fellow_;
};
