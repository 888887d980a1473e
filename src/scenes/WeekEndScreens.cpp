#include "scenes/WeekEndScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "narrative/HistoricEventController.h"
#include "scenes/PlainScreen.h"

namespace WeekEndScreens {

const std::vector<std::string_view>& HistoricSceneNames() {
    static const std::vector<std::string_view> names{
        "HE_ReichstagFire",    "HE_Boycott",          "HE_BookBurning",  "HE_OlympicOpening",
        "HE_OlympicClosing",   "HE_FirstDeportation", "HE_WinterRelief", "HE_FebruaryRaid",
        "HE_BattleForTheCity", "HE_Liberation"};
    return names;
}

void BuildHistoricScene(engine::Scene scene) {
    engine::RectTransform* canvas = PlainScreen::Canvas(scene.Name());
    engine::Log::Info("Scene\t" + scene.Name() + " is a stand-in historic scene.\n");
    PlainScreen::Line(canvas, "Title", 0.6f, 0.8f, 40)->SetText(scene.Name());
    auto* story = canvas->gameObject().AddComponent<HistoricEventController>();
    engine::Ref<HistoricEventController> ref(story);
    PlainScreen::Button(canvas, "Continue", "Continue", [ref] {
        if (HistoricEventController* h = ref.Get()) h->LeaveStory();
    });
}

}  // namespace WeekEndScreens
