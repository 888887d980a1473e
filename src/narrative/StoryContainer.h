#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Sprite.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Text.h"

// The data of a story template: its compiled script, its shots and a printed name.
class StoryContainer : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> inkJSONAsset;
    // The resource path of the script, the base of its localised variants' names.
    std::string inkJSONAssetPath;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<engine::Ref<engine::GameObject>> shots;
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
    bool onePageStory = false;
    engine::Ref<engine::Text> nameField;
};
