/*
 * Turns one table of scene names and pictures into playable historic scenes that share a single
 * Build. Register hands Build to the scene manager under each name in kScenes, and Build later
 * reads the scene's own name back to work out its template, script, picture and heading. Build
 * first registers the story template, then creates the ink runner and hangs an instance of that
 * template under it, and adds the controller that is given the runner last.
 */
#include "scenes/HistoricEventScene.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "localisation/Localisation.h"
#include "narrative/HistoricEventController.h"
#include "narrative/InkController.h"
#include "results/NarrativeSceneParts.h"
#include "results/WeekEndTexts.h"
#include "ui/NarrativeView.h"

namespace HistoricEventScene {

namespace {

constexpr int kSortingOrder = 40;
// The city's stills are busier than the meeting room: seen through the usual shade their lit
// windows cross the letters, so the text column hides them further.
constexpr engine::Color kColumnShade{0.07f, 0.07f, 0.08f, 0.92f};

// Each scene with the picture behind its text.
constexpr std::pair<std::string_view, std::string_view> kScenes[] = {
    {"HE_ReichstagFire", "Stills/Still_Street"},   {"HE_Boycott", "Stills/Still_Street"},
    {"HE_BookBurning", "Stills/Still_Leaflet"},    {"HE_OlympicOpening", "Stills/Still_Morning"},
    {"HE_OlympicClosing", "Stills/Still_Morning"}, {"HE_FirstDeportation", "Stills/Still_Gate"},
    {"HE_WinterRelief", "Stills/Still_BackRoom"},  {"HE_FebruaryRaid", "Stills/Still_Ruins"},
    {"HE_BattleForTheCity", "Stills/Still_Ruins"}, {"HE_Liberation", "Stills/Still_Morning"},
};

// A name that is not in the table gets the street picture, so the caller has a usable path in
// either case.
std::string_view ShotOf(std::string_view sceneName) {
    for (const auto& [name, shot] : kScenes)
        if (name == sceneName) return shot;
    return "Stills/Still_Street";
}

// The date of the week the scene opens, as the calendar of the run words it.
std::string EventDate() {
    // Without a run there is no week to ask for, and the heading gets an empty date.
    DataController* run = DataController::instance.Get();
    return run ? run->GetCurrentWeekData(run->week).dateString() : std::string();
}

}  // namespace

const std::vector<std::string_view>& Names() {
    // Filled on the first call and kept, so the returned reference stays valid. The views point at
    // string literals and never dangle.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& scene : kScenes) all.push_back(scene.first);
        return all;
    }();
    return names;
}

std::string ScriptOf(std::string_view sceneName) { return "Historic/" + std::string(sceneName); }

void Build(engine::Scene scene) {
    const std::string name = scene.Name();
    const std::string templateName = name + "_prefab";
    // Must come before the Instantiate below, which looks the template up by this name. For
    // HE_Boycott the template is HE_Boycott_prefab, the script Historic/HE_Boycott and the
    // heading's key Historic_HE_Boycott.
    NarrativeSceneParts::RegisterStoryTemplate(templateName, ScriptOf(name), ShotOf(name));

    InkController* runner = NarrativeView::Build(nullptr, name);
    // The runner sits one level under the view's root; canvas, heading and controller belong to
    // the root.
    engine::GameObject& root = runner->gameObject().transform().Parent()->gameObject();
    if (auto* canvas = root.GetComponent<engine::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    // The template stands in the scene, behind the text column, so the runner does not load it.
    runner->isHistoricalEvent = true;
    runner->storyTemplate = engine::Instantiate(templateName, &runner->gameObject());
    if (engine::GameObject* backdrop = runner->storyTemplate.Get())
        backdrop->transform().SetAsFirstSibling();
    // The runner gets a function name and the object to call it on. The name is
    // HistoricEventController's, which is why that component goes on this same root further down.
    runner->functionCalledAfterStory = std::string(HistoricEventController::INVOKE_LeaveStory);
    runner->objectCalledAfterEnd = &root;
    if (auto* column =
            static_cast<engine::RectTransform*>(runner->gameObject().transform().Find("Shade"))) {
        // The column ends at 78 percent of its parent's height and leaves the upper 22 percent
        // free.
        column->SetAnchors({0.08f, 0.04f}, {0.92f, 0.78f});
        if (auto* shade = column->gameObject().GetComponent<engine::Image>())
            shade->SetColor(kColumnShade);
    }
    NarrativeSceneParts::Heading(root, EventDate(), WeekEndTexts::Get("Historic_" + name));

    auto* controller = root.AddComponent<HistoricEventController>();
    controller->inkController = runner;
    if (Localisation::instance)
        controller->languageAbbreviation =
            Localisation::Abbreviation(Localisation::CurrentLanguage());
}

void Register() {
    for (std::string_view name : Names()) engine::SceneManager::Register(std::string(name), Build);
}

}  // namespace HistoricEventScene
