#pragma once

#include "base/GameSystemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Keeps exactly one of the four chapter sceneries of the map active: the run's chapter.
class MapChapterSwap : public engine::Behaviour {
public:
    using Chapter = GameSystemData::Chapter;

    Chapter usedChapter = Chapter::Chapter1;
    engine::Ref<engine::GameObject> mapOne;
    engine::Ref<engine::GameObject> mapTwo;
    engine::Ref<engine::GameObject> mapThree;
    engine::Ref<engine::GameObject> mapFour;

    void UpdateChapter();
    void SetActive(Chapter chapter, bool active);

protected:
    void Awake() override;
};
