#include "citymap/MapChapterSwap.h"

#include <string>

#include "base/RunState.h"
#include "citymap/worldTooltip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void MapChapterSwap::Awake() {
    if (RunState* run = RunState::Current()) usedChapter = run->Chapter();
    UpdateChapter();
    // The scenery's own figures and areas do not answer the pointer; the districts' hooks
    // stand beside the sceneries and stay on.
    engine::Ref<engine::GameObject>* sceneries[] = {&mapOne, &mapTwo, &mapThree, &mapFour};
    const int index = static_cast<int>(usedChapter);
    if (index < 0 || index >= 4) return;
    if (engine::GameObject* scenery = sceneries[index]->Get())
        for (worldTooltip* hook : scenery->GetComponentsInChildren<worldTooltip>(true))
            hook->Active(false);
}

void MapChapterSwap::UpdateChapter() {
    for (Chapter chapter : engine::Enum<Chapter>::Values())
        if (chapter != usedChapter) SetActive(chapter, false);
    SetActive(usedChapter, true);
}

void MapChapterSwap::SetActive(Chapter chapter, bool active) {
    engine::Ref<engine::GameObject>* scenery = nullptr;
    switch (chapter) {
        case Chapter::Chapter1:
            scenery = &mapOne;
            break;
        case Chapter::Chapter2:
            scenery = &mapTwo;
            break;
        case Chapter::Chapter3:
            scenery = &mapThree;
            break;
        case Chapter::Chapter4:
            scenery = &mapFour;
            break;
        default:
            engine::Log::Error("Chapter Swap undefinded: " + engine::Enum<Chapter>::Name(chapter));
            return;
    }
    engine::GameObject* object = scenery->Get();
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}
