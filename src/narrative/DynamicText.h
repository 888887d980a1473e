#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/Sprite.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ink {
class Story;
}

// The first story view: lines typed out letter by letter, a picture and a sound chosen by the
// script's tags, and a page mode that keeps the page and swaps only its buttons. Whoever uses
// it builds the story (for example from `inkJSONAsset`) and hands it over before
// `StartStory`; at the end it calls `functionCalledAfterStory` on `objectCalledAfterEnd`.
class DynamicText : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> inkJSONAsset;
    std::shared_ptr<engine::ink::Story> story;
    engine::Ref<engine::GameObject> textPanel;
    engine::Ref<engine::GameObject> imagePanel;
    // Names of the templates a line, a button and the picture are made from.
    std::string textTemplate;
    std::string buttonTemplate;
    std::string imageTemplate;
    engine::Ref<engine::Image> currentImage;
    std::shared_ptr<engine::Sprite> currentSprite;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    engine::Ref<engine::GameObject> storyTemplate;
    bool onePageStory = false;
    bool usesTypeWriterEffect = false;
    bool isTyping = false;
    std::string storySoFar;
    std::vector<engine::Ref<engine::Text>> textClones;
    std::string paragraph;
    bool paragraphFinished = false;
    std::string storyTemplateName;
    engine::Ref<engine::GameObject> objectCalledAfterEnd;
    std::string functionCalledAfterStory;

    // A story began (true) or ended (false): the city map above stops or resumes its input.
    static inline engine::StaticEvent<bool> MenuVisibility;

    void StartStory();
    void CheckForChoicesWhenTypewriterIsDone();
    void CarryOutTags();
    void EndStory();

protected:
    void Start() override;

private:
    void Refresh();
    void ShowLine(const std::string& line);
    void ShowChoices();
    void PlayClip(int number);
    void ShowPicture(int number);

    bool ended_ = false;
};
