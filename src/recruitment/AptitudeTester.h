#pragma once

#include <memory>
#include <vector>

#include "base/MemberData.h"
#include "base/actions/ActionData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class CharacterStatsDisplay;
class CM_MemberButtonData;

// clang-format off
#define APTITUDE_HIGHLIGHT_STATE_VALUES(X) \
    X(NO_HIGHLIGHT, 0) X(PULSE_BIG, 1) X(PULSE_SMALL, 2) X(FADE_HIGHLIGHT, 3)
// clang-format on

// Points the player at the member best suited to the normal mission being planned: that
// member's place in the member bar pulses, and the stats panel colours the traits that help or
// hinder the action. Members already taken by an action are passed over.
class AptitudeTester : public engine::Behaviour {
public:
    class MemberAptitudeData {
    public:
        ENGINE_NESTED_ENUM(HighlightState, int, APTITUDE_HIGHLIGHT_STATE_VALUES)

        static constexpr float HIGHLIGHT_SCALE = 1.1f;
        static constexpr float HIGHLIGHT_PULSE_DURATION = 0.8f;
        static constexpr int BONI_FACTOR = 2;
        static constexpr int MALI_FACTOR = 1;

        explicit MemberAptitudeData(CM_MemberButtonData& button);

        const std::shared_ptr<MemberData>& memberData() const { return memberData_; }
        int CurrentRisk() const { return currentRisk_; }
        int CurrentSuitability() const { return currentSuitability_; }
        bool IsHighlighted() const;
        void SetIsHighlighted(bool highlighted);
        void UpdateSuitability(const ActionData& action);
        void UpdateRiskForDisruption(const ActionData& action);
        void UpdateHighlighting(float deltaTime);

        HighlightState highlightState = HighlightState::NO_HIGHLIGHT;
        float highlightPulseTimer = 0;
        // The member button's parent, so the pulse leaves the button's own hover scale alone.
        engine::Ref<engine::Transform> rectTransform;

    private:
        void HighlighScaling(float deltaTime, bool increase);

        std::shared_ptr<MemberData> memberData_;
        int currentRisk_ = 0;
        int currentSuitability_ = 0;
    };

    engine::Ref<CharacterStatsDisplay> statsDisplay;
    static inline engine::Ref<AptitudeTester> instance;
    std::vector<MemberAptitudeData> memberAptitudeData;
    // Compared by identity only: the run owns the members.
    std::vector<const MemberData*> membersInUse;

    static AptitudeTester* Instance() { return instance.Get(); }

    void Setup(const std::vector<engine::Button*>& memberButtons);
    void HighlightBestFittingMembers(const ActionData& action);
    void UnHighlightAll();
    void ToggleMemberAvailability(const MemberData& memberData, bool occupied);
    bool InUse(const MemberData& member) const;

    // The same calls for code that cannot know whether this scene has a tester.
    static void HighlightFor(const ActionData& action);
    static void MemberAvailability(const MemberData& member, bool occupied);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    CharacterStatsDisplay* Stats() const;
    void HighlightFirstFree();
};
