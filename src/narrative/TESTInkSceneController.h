#pragma once

#include <memory>
#include <string>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/TextAsset.h"

namespace engine::ink {
class Story;
}
class RunState;

// The test view of the life-story generators: it plays a script with one person's three
// life-story milestones and shows every step's text and choices below the last.
class TESTInkSceneController : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> inkJSONAsset;
    engine::Ref<engine::GameObject> canvas;
    std::string textTemplate;
    std::string buttonTemplate;
    std::shared_ptr<engine::ink::Story> story;
    RunState* dataController = nullptr;

    // `entire_epilogue` is the beginning, the middle part and the ending, joined by ";".
    void StartStory(const std::string& entire_epilogue, const MemberData& member);

private:
    void Refresh();
};
