#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class InkController;
namespace engine::ink {
class Story;
}

// The owner of the narrative runner in a historic scene: it hands the story the player
// character, and when the story ends applies the arrest and the injury the story decided. What
// follows the scene (the week goes on, or after the last week of the last chapter the outro) and
// the report of a completed scene belong to the controller above, which listens for them.
class HistoricEventController : public engine::Behaviour {
public:
    using MemberRef = std::shared_ptr<MemberData>;

    static constexpr std::string_view INVOKE_LeaveStory = "LeaveStory";
    // Above every individual threshold the run uses, so the next heat check takes the player.
    static constexpr int kHeatWhenArrested = 110;
    static constexpr int kInjuredWeeks = 2;

    // The scene ended and its outcome is applied: the week's end goes on.
    static inline engine::StaticEvent<> HistoricSceneEnded;
    // The scene of that name was played to its end, once per visit.
    static inline engine::StaticEvent<const std::string&> HistoricSceneCompleted;

    MemberRef member;
    std::shared_ptr<engine::ink::Story> story;
    engine::Ref<InkController> inkController;
    // The language whose variant of the script plays; none plays the default script.
    std::optional<std::string> languageAbbreviation;

    // The scene the date table names for the coming week, or without a run this scene's own.
    std::string EventName() const;
    void PrepareStory();
    void LeaveStory();
    void AddEventOutcomeAsDelinquency(const std::string& reasonForArrest, int heatMultiplicator);

    // Shared with the older historic runner, which tells its stories to the same person and
    // arrests them by the same variables.
    static void SetPlayerVariables(engine::ink::Story& target, const MemberData& player);
    static void RecordOffence(MemberData& player, const std::string& reasonForArrest,
                              int heatMultiplicator);
    // Reads "arrested_after_scene"; at 1 the player's heat and record take the arrest. The
    // value read, so the caller can log or act on it.
    static int ApplyArrest(engine::ink::Story& story, MemberData& player);

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;

private:
    engine::Routine PrepareStoryNextFrame();
    void ApplyOutcome();

    bool prepared_ = false;
    bool ended_ = false;
};
