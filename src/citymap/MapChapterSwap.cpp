#include "citymap/MapChapterSwap.h"

#include <string>

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void MapChapterSwap::Awake() {
    if (RunState* run = RunState::Current()) usedChapter = run->Chapter();
    UpdateChapter();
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
