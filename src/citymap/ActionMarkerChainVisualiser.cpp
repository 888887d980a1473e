/*
 * Shows the chain of actions around a held marker. Initialise hides the known markers, collects
 * those that yield an item the held one requires, and starts a coroutine for the held marker and
 * its producers. Such a walk climbs to a root through tokens still lacking, then descends one
 * level a frame, bringing markers back and joining them with pooled lines. HideAll undoes this.
 * Hold and release both raise a generation counter, which tells a suspended walk that it is stale.
 * The pulse is a separate state machine stepped by Update, and it outlasts a release until it has
 * faded.
 */
#include "citymap/ActionMarkerChainVisualiser.h"

#include <algorithm>
#include <string>

#include "base/RunState.h"
#include "base/actions/ActionData.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "citymap/MapCameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace {

using Key = keys::ActionKey;
using MarkerRef = engine::Ref<CM_ActionMarker>;

std::string KeyName(Key key) { return engine::Enum<Key>::Name(key); }

bool Contains(const std::vector<Key>& list, Key key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Without a current run no token counts as held, so the chain is searched as if nothing had been
// unlocked.
bool Held(Key token) {
    RunState* run = RunState::Current();
    return run && Contains(run->actionTokens, token);
}

// A true result also promises a non-null `actionData`, which the loops below rely on when they
// read it unchecked.
bool OnMap(const CM_ActionMarker* marker) {
    return marker && marker->actionData && marker->gameObject().ActiveInHierarchy();
}

void AddOnce(std::vector<MarkerRef>& list, CM_ActionMarker& marker) {
    if (std::find(list.begin(), list.end(), &marker) == list.end()) list.emplace_back(&marker);
}

// Ink-coloured and thin, drawn above the map but below every marker.
constexpr engine::Color kLineColour{0.13f, 0.12f, 0.11f, 0.85f};
constexpr float kLineWidth = 0.12f;
constexpr int kLineOrder = 150;

}  // namespace

// The `hidden` guard protects `home`: a second Hide would otherwise record the far place as the
// one to return to. A marker at (2, 3, 0) moves to (1002, 1003, 1000), and Show puts it back at
// exactly (2, 3, 0).
void ActionMarkerChainVisualiser::MissionVisibilityEntry::Hide() {
    CM_ActionMarker* marker = actionMarker.Get();
    if (hidden || !marker) return;
    engine::Transform& t = marker->transform();
    home = t.LocalPosition();
    t.SetLocalPosition(home + OUT_OF_SIGHT_DISTANCE);
    hidden = true;
}

void ActionMarkerChainVisualiser::MissionVisibilityEntry::Show() {
    CM_ActionMarker* marker = actionMarker.Get();
    if (!hidden || !marker) return;
    // The place it left, not the far one less the offset: a float far out has lost the
    // small depths that order the markers.
    marker->transform().SetLocalPosition(home);
    hidden = false;
}

void ActionMarkerChainVisualiser::RegisterDefaultLineTemplate() {
    if (engine::HasTemplate(kDefaultLineTemplate)) return;
    engine::RegisterTemplate(kDefaultLineTemplate, [](engine::GameObject& root) {
        auto* line = root.AddComponent<engine::LineRenderer>();
        line->SetColor(kLineColour);
        line->SetWidth(kLineWidth);
        line->SetSortingOrder(kLineOrder);
        line->SetPositionCount(2);
    });
}

void ActionMarkerChainVisualiser::Awake() {
    instance = engine::Ref<ActionMarkerChainVisualiser>(this);
    // The template has to exist before the preload below instantiates it by name. A scene that
    // sets another name must supply that template itself.
    if (lineTemplate == kDefaultLineTemplate) RegisterDefaultLineTemplate();
    // Lines the scene brings are gathered before the preload, because NewLine puts its objects
    // under this same parent and a later search would queue them twice.
    for (engine::LineRenderer* line :
         gameObject().GetComponentsInChildren<engine::LineRenderer>(true))
        storedLines.emplace(line);
    for (int i = 0; i < kPreloadedLines; ++i)
        if (engine::LineRenderer* line = NewLine()) {
            line->gameObject().SetActive(true);
            // A pooled line waits with its object active and only the renderer off, the same state
            // in which a release returns it.
            line->SetEnabled(false);
            storedLines.emplace(line);
        }
}

void ActionMarkerChainVisualiser::Start() {
    // The markers register in their own Start; one frame later they all have.
    StartCoroutine([](ActionMarkerChainVisualiser* self) -> engine::Routine {
        co_await engine::NextFrame();
        self->TakeMarkers();
    }(this));
}

void ActionMarkerChainVisualiser::OnDestroy() {
    storedActionMarker.clear();
    missionVisibilityDict.clear();
    // Another visualiser may have taken over `instance` in its Awake; that one must not be cleared
    // by the end of this one.
    if (instance.Get() == this) instance.Reset();
}

// Can be called again at any time: markers that already have an entry are skipped, so a `hidden`
// flag and its `home` survive, and markers that registered later are added. The list and the
// dictionary are filled together.
void ActionMarkerChainVisualiser::TakeMarkers() {
    CityMapController* map = CityMapController::instance.Get();
    if (!map) return;
    for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene()) {
        CM_ActionMarker* marker = entry.second.Get();
        if (!marker || missionVisibilityDict.contains(marker)) continue;
        actionMarkerInScene.emplace_back(marker);
        missionVisibilityDict[marker] = MissionVisibilityEntry{MarkerRef(marker), false};
    }
}

ActionMarkerChainVisualiser::MissionVisibilityEntry* ActionMarkerChainVisualiser::Entry(
    const CM_ActionMarker& marker) {
    auto found = missionVisibilityDict.find(&marker);
    return found == missionVisibilityDict.end() ? nullptr : &found->second;
}

bool ActionMarkerChainVisualiser::Hidden(const CM_ActionMarker& marker) const {
    auto found = missionVisibilityDict.find(&marker);
    return found != missionVisibilityDict.end() && found->second.hidden;
}

// A marker without an entry is left where it is, so TakeMarkers has to run before markers can be
// hidden.
void ActionMarkerChainVisualiser::SetHidden(const CM_ActionMarker& marker, bool hidden) {
    if (MissionVisibilityEntry* entry = Entry(marker)) hidden ? entry->Hide() : entry->Show();
}

void ActionMarkerChainVisualiser::SetAllHidden(bool hidden) {
    for (auto& [marker, entry] : missionVisibilityDict) hidden ? entry.Hide() : entry.Show();
}

engine::LineRenderer* ActionMarkerChainVisualiser::NewLine() {
    engine::GameObject* object = engine::Instantiate(lineTemplate, &gameObject());
    if (!object) {
        engine::Log::Error("Map\tNo line template '" + lineTemplate + "' for the action chain");
        return nullptr;
    }
    auto* line = object->GetComponent<engine::LineRenderer>();
    if (!line) engine::Log::Error("Map\tThe line template '" + lineTemplate + "' draws no line");
    return line;
}

// Reuses the oldest pooled line that still exists, dropping dead references on the way, and makes
// a new one when the pool runs dry. The line enters the in-use queue at once, since that queue is
// how a release finds it again.
engine::LineRenderer* ActionMarkerChainVisualiser::TakeLine() {
    engine::LineRenderer* line = nullptr;
    while (!line && !storedLines.empty()) {
        line = storedLines.front().Get();
        storedLines.pop();
    }
    if (!line) line = NewLine();
    if (line) storedLinesInUse.emplace(line);
    return line;
}

// Both ends are read once, in world space. The two markers must therefore be back at their own
// places before this call, as NextInChain sees to; a hidden one would send the line far off the
// map.
void ActionMarkerChainVisualiser::Visualise(const CM_ActionMarker& first,
                                            const CM_ActionMarker& second) {
    engine::LineRenderer* line = TakeLine();
    if (!line) return;
    line->gameObject().SetActive(true);
    line->SetEnabled(true);
    line->SetUseWorldSpace(true);
    line->SetPositions({first.transform().Position(), second.transform().Position()});
}

// A null `start` keeps the starter set earlier, so the chain can be shown again for it.
void ActionMarkerChainVisualiser::Initialise(CM_ActionMarker* start) {
    if (start) starterAction = MarkerRef(start);
    if (CM_ActionMarker* starter = starterAction.Get()) SetupActionChain(*starter);
}

void ActionMarkerChainVisualiser::SetupActionChain(CM_ActionMarker& held) {
    TakeMarkers();
    // Raised before the new walks start, so walks of an earlier hold end when they next resume
    // instead of revealing markers in this chain.
    const int generation = ++generation_;
    SetAllHidden(true);
    SetHidden(held, false);
    CityMapController* map = CityMapController::instance.Get();
    bool found = false;
    if (map && held.actionData) {
        for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene()) {
            CM_ActionMarker* other = entry.second.Get();
            if (!OnMap(other)) continue;
            // A marker that yields one of the required items qualifies; the first match ends the
            // search, and a marker already in the list is not added again.
            for (const ActionData::RequiredItem& required : held.actionData->requiredItems) {
                if (other->actionData->gainedItem != required.key) continue;
                if (std::find(missionsWithNeededItems.begin(), missionsWithNeededItems.end(),
                              other) == missionsWithNeededItems.end()) {
                    missionsWithNeededItems.emplace_back(other);
                    found = true;
                }
                break;
            }
        }
    }
    // Decided before the held marker joins the list, so that it does not start a pulse by itself
    // when no producer was found.
    SetHighlightMissionsWithNeededItems(found);
    std::vector<MarkerRef> starts{MarkerRef(&held)};
    starts.insert(starts.end(), missionsWithNeededItems.begin(), missionsWithNeededItems.end());
    for (const MarkerRef& start : starts) StartCoroutine(Walk(start, generation));
    // The held marker already has its walk from `starts`; it joins the list here to pulse along
    // with its producers.
    AddOnce(missionsWithNeededItems, held);
    // A marker still fading from the last hold keeps its recorded scale. Reading it again at, say,
    // 1.1 times its size would make that the new base, and the marker would grow with repeated
    // holds.
    for (const MarkerRef& ref : missionsWithNeededItems)
        if (CM_ActionMarker* marker = ref.Get(); marker && !pulseBase_.contains(marker))
            pulseBase_[marker] = marker->transform().LocalScale();
}

// Climbs from `starter` along the first lacking token that some marker on the map produces. `key`
// is overwritten at each step, so it ends as the action where the climb stopped. If C needs a
// token from B and B one from A, it passes through C and B and ends as A. The result says whether
// `starter` itself had a predecessor, not how far the climb went.
bool ActionMarkerChainVisualiser::FindRoot(CM_ActionMarker& starter, Key& key,
                                           std::vector<const CM_ActionMarker*>& visited) {
    key = starter.m_Action;
    visited.push_back(&starter);
    CityMapController* map = CityMapController::instance.Get();
    if (!map || !starter.actionData) return false;
    for (Key token : starter.actionData->requiredTokenChapter) {
        // A token already held needs no producer, so the climb does not go back past what the
        // player has unlocked.
        if (Held(token)) continue;
        for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene()) {
            CM_ActionMarker* previous = entry.second.Get();
            if (!OnMap(previous) || !Contains(previous->actionData->producedTokenChapter, token))
                continue;
            if (std::find(visited.begin(), visited.end(), previous) != visited.end()) {
                // The chapter's tokens go round in a circle; the chain starts where it closed.
                engine::Log::Warning("Map\tThe tokens of " + KeyName(previous->m_Action) + " and " +
                                     KeyName(starter.m_Action) + " unlock each other in a circle");
                return false;
            }
            engine::Log::Info("Found previous: " + KeyName(previous->m_Action));
            // The inner result is not needed: false there just means that `previous` is itself the
            // root, and `key` already names it.
            FindRoot(*previous, key, visited);
            return true;
        }
    }
    return false;
}

// Turns the info off and remembers the marker, so that the release knows whose info to bring back.
void ActionMarkerChainVisualiser::StoreMarker(CM_ActionMarker& marker) {
    AddOnce(storedActionMarker, marker);
    marker.ToggleInfo(false);
    SetHidden(marker, false);
}

engine::Routine ActionMarkerChainVisualiser::Walk(MarkerRef start, int generation) {
    ++runningWalks_;
    // Counts the walk out on whichever `co_return` it takes, including the early ones.
    struct Count {
        int& walks;
        ~Count() { --walks; }
    } count{runningWalks_};
    CM_ActionMarker* starter = start.Get();
    if (!starter) co_return;
    Key rootKey = Key::NONE;
    std::vector<const CM_ActionMarker*> visited;
    if (!FindRoot(*starter, rootKey, visited)) {
        co_await engine::NextFrame();
        // The chain may have been replaced or released during the wait, so the generation is
        // compared after each suspension before any marker is touched.
        if (generation != generation_) co_return;
    }
    engine::Log::Info("Firstkey " + KeyName(rootKey));
    CityMapController* map = CityMapController::instance.Get();
    CM_ActionMarker* root = map ? map->FindActionMarker(rootKey) : nullptr;
    if (!root) co_return;
    StoreMarker(*root);
    std::vector<MarkerRef> level{MarkerRef(root)};
    // A circle of tokens would otherwise send the walk round it for ever.
    std::vector<const CM_ActionMarker*> walked;
    while (!level.empty()) {
        // Collects the markers unlocked by the whole current level. With A unlocking B and C, and
        // B unlocking D, the levels are A, then B and C, then D, each in its own frame.
        std::vector<MarkerRef> next;
        for (const MarkerRef& ref : level)
            if (CM_ActionMarker* marker = ref.Get()) {
                walked.push_back(marker);
                NextInChain(*marker, next);
            }
        level.clear();
        for (const MarkerRef& ref : next)
            if (std::find(walked.begin(), walked.end(), ref.Get()) == walked.end())
                level.push_back(ref);
        co_await engine::NextFrame();
        if (generation != generation_) co_return;
    }
}

void ActionMarkerChainVisualiser::NextInChain(CM_ActionMarker& unlockMarker,
                                              std::vector<MarkerRef>& allAffected) {
    // Brought back first, because the lines drawn below start at this marker's position.
    SetHidden(unlockMarker, false);
    // The walk goes no further past an action whose own key is among the run's tokens; the marker
    // is shown, but nothing is drawn from it.
    if (unlockMarker.m_Action == Key::NONE || Held(unlockMarker.m_Action)) return;
    CityMapController* map = CityMapController::instance.Get();
    if (!map || !unlockMarker.actionData) return;
    for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene()) {
        CM_ActionMarker* other = entry.second.Get();
        if (!OnMap(other)) continue;
        for (Key token : unlockMarker.actionData->producedTokenChapter) {
            if (!Contains(other->actionData->requiredTokenChapter, token)) continue;
            // Two markers can share more than one token, and the next level must still hold the
            // other one once.
            AddOnce(allAffected, *other);
            StoreMarker(*other);
            engine::Log::Info(KeyName(unlockMarker.m_Action) + " - " + KeyName(other->m_Action));
            Visualise(unlockMarker, *other);
        }
    }
}

// Raising the generation comes with the reset: a walk left valid would store markers and draw
// lines again after the map was restored.
void ActionMarkerChainVisualiser::HideAll() {
    ++generation_;
    ResetInfoForStoredActionMarkers();
}

void ActionMarkerChainVisualiser::ResetInfoForStoredActionMarkers() {
    // A release in the frame after the hold comes before any walk stored a marker; the map
    // must come back all the same.
    SetAllHidden(false);
    // StoreMarker turned the info off whatever the zoom; it comes back only while the map is
    // showing details.
    if (MapCameraController::ShowingDetails)
        for (const MarkerRef& ref : storedActionMarker)
            if (CM_ActionMarker* marker = ref.Get()) marker->ToggleInfo(true);
    storedActionMarker.clear();
    SetHighlightMissionsWithNeededItems(false);
    // With no pulse running, no fade will come to empty the list, which holds at least the held
    // marker after a hold. Otherwise the call above has started a fade, and UpdateHighlighting
    // clears the list when it ends.
    if (highlightState == HighlightState::NO_HIGHLIGHT) ClearPulsing();
    while (!storedLinesInUse.empty()) {
        if (engine::LineRenderer* line = storedLinesInUse.front().Get()) {
            line->SetEnabled(false);
            storedLines.push(storedLinesInUse.front());
        }
        storedLinesInUse.pop();
    }
}

void ActionMarkerChainVisualiser::ToggleActionMarkerHintVisibility(bool enabled) {
    TakeMarkers();
    for (const MarkerRef& ref : actionMarkerInScene)
        if (CM_ActionMarker* marker = ref.Get()) marker->ToggleInfo(enabled);
}

bool ActionMarkerChainVisualiser::HighlightMissionsWithNeededItems() const {
    return highlightState == HighlightState::PULSE_BIG ||
           highlightState == HighlightState::PULSE_SMALL;
}

void ActionMarkerChainVisualiser::SetHighlightMissionsWithNeededItems(bool value) {
    switch (highlightState) {
        case HighlightState::PULSE_BIG:
        case HighlightState::PULSE_SMALL:
            if (!value) highlightState = HighlightState::FADE_HIGHLIGHT;
            break;
        case HighlightState::NO_HIGHLIGHT:
        case HighlightState::FADE_HIGHLIGHT:
            if (value) highlightState = HighlightState::PULSE_BIG;
            break;
        default:
            engine::Log::Error("Not defined");
    }
}

void ActionMarkerChainVisualiser::Update() { UpdateHighlighting(engine::Time::deltaTime()); }

// The timer is the pulse's position, not elapsed time: it climbs to 0.8, falls to 0 and turns
// round. It may overshoot either end by part of a frame, which HighlightScaling clamps.
void ActionMarkerChainVisualiser::UpdateHighlighting(float deltaTime) {
    switch (highlightState) {
        case HighlightState::PULSE_BIG:
            highlightPulseTimer += deltaTime;
            if (highlightPulseTimer >= HIGHLIGHT_PULSE_DURATION)
                highlightState = HighlightState::PULSE_SMALL;
            HighlightScaling();
            break;
        case HighlightState::PULSE_SMALL:
            highlightPulseTimer -= deltaTime;
            if (highlightPulseTimer <= 0) highlightState = HighlightState::PULSE_BIG;
            HighlightScaling();
            break;
        case HighlightState::FADE_HIGHLIGHT:
            highlightPulseTimer -= deltaTime;
            HighlightScaling();
            if (highlightPulseTimer <= 0) {
                highlightState = HighlightState::NO_HIGHLIGHT;
                ClearPulsing();
            }
            break;
        case HighlightState::NO_HIGHLIGHT:
            break;
        default:
            engine::Log::Error("Not defined");
    }
}

// Maps the timer to a factor between 1 and 1.25. At 0.4 s `t` is 0.5 and the factor 1.125, so a
// marker whose own scale is 2 is drawn at 2.25. Multiplying the recorded scale, not the current
// one, keeps the factors from piling up frame after frame.
void ActionMarkerChainVisualiser::HighlightScaling() {
    const float t = std::clamp(highlightPulseTimer / HIGHLIGHT_PULSE_DURATION, 0.0f, 1.0f);
    const float factor = BASE_SCALE + (HIGHLIGHT_SCALE - BASE_SCALE) * t;
    for (const MarkerRef& ref : missionsWithNeededItems) {
        CM_ActionMarker* marker = ref.Get();
        if (!marker) continue;
        auto base = pulseBase_.find(marker);
        const engine::Vector3 own =
            base != pulseBase_.end() ? base->second : marker->transform().LocalScale();
        marker->transform().SetLocalScale(own * factor);
    }
}

// Scales are restored before the two containers are emptied, since `pulseBase_` is the only record
// of them.
void ActionMarkerChainVisualiser::ClearPulsing() {
    for (const MarkerRef& ref : missionsWithNeededItems)
        if (CM_ActionMarker* marker = ref.Get())
            if (auto base = pulseBase_.find(marker); base != pulseBase_.end())
                marker->transform().SetLocalScale(base->second);
    missionsWithNeededItems.clear();
    pulseBase_.clear();
}
