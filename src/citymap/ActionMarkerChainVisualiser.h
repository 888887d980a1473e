#pragma once

#include <map>
#include <queue>
#include <string>
#include <vector>

#include "base/actions/ActionKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class LineRenderer;
}
class CM_ActionMarker;

#define CHAIN_HIGHLIGHT_STATE_VALUES(X) \
    X(NO_HIGHLIGHT, 0) X(PULSE_BIG, 1) X(PULSE_SMALL, 2) X(FADE_HIGHLIGHT, 3)

// While a marker is held the map shows only the actions that unlock each other by tokens around
// it, joined by lines, with the producers of the items it needs pulsing. One per chapter scene.
class ActionMarkerChainVisualiser : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(HighlightState, int, CHAIN_HIGHLIGHT_STATE_VALUES)

    // A marker is put out of sight by moving it far off rather than deactivating it, so its
    // own scheduled updates keep running.
    struct MissionVisibilityEntry {
        static constexpr engine::Vector3 OUT_OF_SIGHT_DISTANCE{1000, 1000, 1000};
        engine::Ref<CM_ActionMarker> actionMarker;
        bool hidden = false;
        engine::Vector3 home = {};
        void Hide();
        void Show();
    };

    static constexpr float BASE_SCALE = 1.0f;
    static constexpr float HIGHLIGHT_SCALE = 1.25f;
    static constexpr float HIGHLIGHT_PULSE_DURATION = 0.8f;
    static constexpr int kPreloadedLines = 9;
    static constexpr const char* kDefaultLineTemplate = "MarkerChainLine";

    static inline engine::Ref<ActionMarkerChainVisualiser> instance;

    engine::Ref<CM_ActionMarker> starterAction;
    std::string lineTemplate = kDefaultLineTemplate;
    std::queue<engine::Ref<engine::LineRenderer>> storedLines;
    std::queue<engine::Ref<engine::LineRenderer>> storedLinesInUse;
    std::vector<engine::Ref<CM_ActionMarker>> storedActionMarker;
    std::vector<engine::Ref<CM_ActionMarker>> missionsWithNeededItems;
    std::map<const CM_ActionMarker*, MissionVisibilityEntry> missionVisibilityDict;
    HighlightState highlightState = HighlightState::NO_HIGHLIGHT;
    float highlightPulseTimer = 0;
    std::vector<engine::Ref<CM_ActionMarker>> actionMarkerInScene;

    void Initialise(CM_ActionMarker* start);
    void HideAll();
    void ToggleActionMarkerHintVisibility(bool enabled);
    bool HighlightMissionsWithNeededItems() const;
    void SetHighlightMissionsWithNeededItems(bool value);
    void NextInChain(CM_ActionMarker& unlockMarker,
                     std::vector<engine::Ref<CM_ActionMarker>>& allAffected);
    void Visualise(const CM_ActionMarker& first, const CM_ActionMarker& second);

    // Whether the marker's visibility entry hides it now.
    bool Hidden(const CM_ActionMarker& marker) const;
    // The number of walks that have not ended; each stops at a frame boundary once a newer
    // chain or a release has made it stale.
    int RunningWalks() const { return runningWalks_; }

    // The built-in line, ink on the paper map, for scenes that bring none of their own.
    static void RegisterDefaultLineTemplate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeMarkers();
    MissionVisibilityEntry* Entry(const CM_ActionMarker& marker);
    void SetHidden(const CM_ActionMarker& marker, bool hidden);
    void SetAllHidden(bool hidden);
    engine::LineRenderer* NewLine();
    engine::LineRenderer* TakeLine();
    void SetupActionChain(CM_ActionMarker& held);
    bool FindRoot(CM_ActionMarker& starter, keys::ActionKey& key,
                  std::vector<const CM_ActionMarker*>& visited);
    engine::Routine Walk(engine::Ref<CM_ActionMarker> start, int generation);
    void StoreMarker(CM_ActionMarker& marker);
    void ResetInfoForStoredActionMarkers();
    void UpdateHighlighting(float deltaTime);
    void HighlightScaling();
    void ClearPulsing();

    int generation_ = 0;
    int runningWalks_ = 0;
    // Each pulsing marker's own scale; the pulse multiplies it.
    std::map<const CM_ActionMarker*, engine::Vector3> pulseBase_;
};
