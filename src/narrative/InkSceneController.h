#pragma once

#include <memory>
#include <string>

#include "base/MemberData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Image.h"

namespace engine::ink {
class Story;
}

// The first runner of historic scenes, kept for the scenes built on it: the week's story as a
// plain list of lines and buttons, no tags, no fades, no translations, with the event's
// picture shown first when there is one. Its end arrests the player as the newer runner does,
// and hands the week back to the central controller.
class InkSceneController : public engine::Behaviour {
public:
    using MemberRef = std::shared_ptr<MemberData>;

    std::shared_ptr<engine::TextAsset> inkJSONAsset;
    std::shared_ptr<engine::ink::Story> story;
    std::string nextScene;
    engine::Ref<engine::GameObject> canvas;
    // Names of the templates a line and a button are made from.
    std::string textTemplate;
    std::string buttonTemplate;
    engine::Ref<engine::Image> historicalEventImage;
    engine::Ref<engine::GameObject> eventImagePanel;
    MemberRef member;

    // The picture panel's control calls this once the picture has been seen.
    void StartStory();
    void AddEventOutcomeAsDelinquency(const std::string& reasonForArrest, int heatMultiplicator);
    void LeaveStory();

    const engine::MethodTable* GetMethods() const override;

protected:
    void Start() override;

private:
    void Refresh();

    bool ended_ = false;
};
