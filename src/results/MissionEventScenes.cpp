/*
 * Builds a mission event scene from one row of a table. Register ties each scene name in the table
 * to the same Build, which finds the row again by the loaded scene's name, registers its script
 * and shot as a story template and points the view's runner at that template. The heading reads
 * the mission from the current MissionEventHandler, so the handler's mission must be set before
 * the scene is built for its name to appear.
 */
#include "results/MissionEventScenes.h"

#include "base/VOVER_Scene.h"
#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "results/MissionEventController.h"
#include "results/MissionEventHandler.h"
#include "results/NarrativeSceneParts.h"
#include "ui/NarrativeView.h"

namespace MissionEventScenes {

namespace {

constexpr std::string_view kTexts = "MissionEvent_{language}.tsv";
// Over the results map and its panels, below the menus that may open over any scene.
constexpr int kSortingOrder = 30;

// The pointer leads into the static table of All(), so it stays valid after the call; null means
// the name is not in the table.
const EventScene* Find(std::string_view scene) {
    for (const EventScene& entry : All())
        if (entry.scene == scene) return &entry;
    return nullptr;
}

// The first row with the id wins. A missing id gives an empty string, which BuildHeading logs as a
// missing text.
std::string Row(const CSVHelper& table, const std::string& column, std::string_view id) {
    for (const CSVHelper::Line line : table)
        if (line["ID"] == id) return std::string(line[column]);
    return {};
}

// A paper strip above the text column: what kind of mission this is and its name.
void BuildHeading(engine::GameObject& root, const EventScene& entry) {
    const Localisation::Language language = Localisation::CurrentLanguage();
    const CSVHelper table = LocaTable::Read(kTexts, language);
    const std::string column = LanguageColumn::For(table, language);
    std::string kind = Row(table, column, entry.leader ? "Title_Leader" : "Title_Recreational");
    if (kind.empty())
        engine::Log::Warning("Event\tNo heading text for " + std::string(entry.scene) + ".\n");

    std::string name;
    // Without a handler or a current mission the name stays empty, and the heading is built with
    // the kind alone.
    const MissionEventHandler* handler = MissionEventHandler::instance.Get();
    if (const ActionObject* mission = handler ? handler->currentMission.Get() : nullptr)
        name = Localisation::vars().ActionName(mission->actionKey, mission->m_districtKey,
                                               MemberData::Gender::none);

    NarrativeSceneParts::Heading(root, kind, name);
}

}  // namespace

// Register and Find both walk this table, so a row added here is registered and can be built
// without further changes in either.
const std::vector<EventScene>& All() {
    static const std::vector<EventScene> scenes{
        {VOVER_Scene::MissionEvent_Leader_Ch1, "MissionEvents/LeaderMission_Ch1",
         "Stills/Still_Street", true},
        {VOVER_Scene::MissionEvent_Leader_Ch2, "MissionEvents/LeaderMission_Ch2",
         "Stills/Still_Gate", true},
        {VOVER_Scene::MissionEvent_Leader_Ch3, "MissionEvents/LeaderMission_Ch3",
         "Stills/Still_Street", true},
        {VOVER_Scene::MissionEvent_Leader_Ch4, "MissionEvents/LeaderMission_Ch4",
         "Stills/Still_Ruins", true},
        {VOVER_Scene::MissionEvent_Recreational, "MissionEvents/RecreationalMissions",
         "Stills/Still_BackRoom", false},
    };
    return scenes;
}

std::string TemplateName(std::string_view scene) { return std::string(scene) + "_prefab"; }

void Build(engine::Scene scene) {
    const std::string name = scene.Name();
    const EventScene* entry = Find(name);
    // Nothing has been created at this point, so an unknown name leaves the scene without a view.
    if (!entry) {
        engine::Log::Error("Event\t" + name + " is no mission event scene.\n");
        return;
    }
    const std::string templateName = TemplateName(name);
    // The runner is given this same name below; the two must match for the story to be found.
    NarrativeSceneParts::RegisterStoryTemplate(templateName, entry->script, entry->shot);

    InkController* runner = NarrativeView::Build(nullptr, name);
    // The runner sits one level below the view's root. The controller is added to that root, so
    // the call after the story goes to the object that holds it.
    engine::GameObject& root = runner->gameObject().transform().Parent()->gameObject();
    if (auto* canvas = root.GetComponent<engine::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    runner->storyTemplateName = templateName;
    runner->functionCalledAfterStory = "LeaveStory";
    runner->objectCalledAfterEnd = &root;
    // The text takes the room up to the heading, so more of the story shows without scrolling.
    if (auto* column =
            static_cast<engine::RectTransform*>(runner->gameObject().transform().Find("Shade")))
        column->SetAnchors({0.08f, 0.04f}, {0.92f, 0.78f});
    BuildHeading(root, *entry);
    auto* controller = root.AddComponent<MissionEventController>();
    controller->inkController = runner;
}

void Register() {
    for (const EventScene& entry : All())
        engine::SceneManager::Register(std::string(entry.scene), Build);
}

}  // namespace MissionEventScenes
