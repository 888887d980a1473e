#include "scenes/PlayerDayToDayScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "narrative/InkController.h"
#include "narrative/PlayerEventController.h"
#include "results/NarrativeSceneParts.h"
#include "results/WeekEndTexts.h"
#include "ui/NarrativeView.h"

namespace PlayerDayToDayScene {

namespace {

constexpr std::string_view kShot = "Stills/Still_Morning";
constexpr int kSortingOrder = 40;

}  // namespace

void Build(engine::Scene scene) {
    const std::string templateName(PlayerEventController::kStoryTemplate);
    NarrativeSceneParts::RegisterStoryTemplate(templateName, kScript, kShot, true);

    InkController* runner = NarrativeView::Build(nullptr, scene.Name());
    engine::GameObject& root = runner->gameObject().transform().Parent()->gameObject();
    if (auto* canvas = root.GetComponent<engine::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    runner->functionCalledAfterStory = "LeaveStory";
    runner->objectCalledAfterEnd = &root;
    if (auto* column =
            static_cast<engine::RectTransform*>(runner->gameObject().transform().Find("Shade")))
        column->SetAnchors({0.08f, 0.04f}, {0.92f, 0.78f});
    DataController* run = DataController::instance.Get();
    NarrativeSceneParts::Heading(root, WeekEndTexts::Get("PlayerEvent_Title"),
                                 run ? run->GetCurrentDate() : std::string());
    root.AddComponent<PlayerEventController>()->inkController = runner;
}

}  // namespace PlayerDayToDayScene
