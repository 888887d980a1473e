#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ink/Story.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "narrative/InkAnimationController.h"
#include "narrative/PressButton.h"
#include "narrative/SoundEffectManager.h"
#include "narrative/VOVER_AudioTagCommander.h"

// The runner of one narrative scene. Its owner names the story template, prepares the
// runner, builds the story from the localised script, sets its variables and starts it; the
// runner shows the text in fading blocks, offers the choices as buttons, carries out the
// tags, reads the outcome token once and calls the owner back by name at the end.
class InkController : public engine::Behaviour {
public:
    // The message log hides while a story runs (false) and comes back at its end (true).
    static inline engine::StaticEvent<bool> MessageLogVisibility;
    // A story started (true): the city map ignores its input; ended (false): it recomputes.
    static inline engine::StaticEvent<bool> StoryMenuVisibility;
    // A historic scene's runner starts: the music and the ambience above go quiet for it.
    static inline engine::StaticEvent<> HistoricStoryStarting;
    // The interface click of a choice; the sound manager above answers it.
    static inline engine::StaticEvent<> ChoiceClicked;

    std::shared_ptr<engine::TextAsset> inkJSONAsset;
    // The script's resource path, the base of its localised variants' names.
    std::string inkJSONAssetPath;
    engine::Ref<engine::GameObject> storyTemplate;
    std::string storyTemplateName;
    std::shared_ptr<engine::ink::Story> story;
    bool isHistoricalEvent = false;
    bool verticalLayout = true;
    engine::Ref<engine::GameObject> choicePanel;
    engine::Ref<engine::GameObject> contentPanel;
    float autoScrollDownTimeVertical = 0.5f;
    engine::Ref<engine::ScrollRect> myScrollrect;
    float oldTextOpacity = 0.5f;
    engine::Ref<engine::Text> lastTextBlock;
    engine::Ref<engine::GameObject> currentFinalStoryElement;
    // Names of the templates a text block and a choice button are made from.
    std::string textBlockTemplate;
    std::string choiceButtonTemplate;
    std::vector<engine::Ref<engine::GameObject>> shots;
    std::vector<engine::Ref<engine::Text>> currentChoices;
    engine::Ref<engine::GameObject> objectCalledAfterEnd;
    std::string functionCalledAfterStory;
    engine::Ref<SoundEffectManager> soundEffectManager;
    engine::Ref<VOVER_AudioTagCommander> audioTagCommander;
    engine::Ref<InkAnimationController> animationController;
    int contentBitLength = 0;
    std::vector<engine::Ref<PressButton>> choiceButtons;
    bool checkedOutcome = false;
    engine::Ref<engine::GameObject> currentShot;

    void PrepareInk();
    void StartStory();
    void EndStory();
    void FadeInChoices();
    void ShowChoicesInstantly();
    engine::Routine Scrolldown();

    void CarryOutTags(const std::vector<std::string>& tags);
    // Literal role-name variables in a text become linked, coloured names: the variable's
    // value when the story sets it, a fixed stand-in otherwise.
    std::string ReplaceMemberPlaceholders(std::string text) const;
    void CheckOutcome();
    std::string ScriptName() const;

protected:
    void Start() override;

private:
    void RefreshView();
    // Without `reveal` the text shows whole at once.
    void ShowTextBlock(const std::string& text, bool reveal = true);
    engine::Ref<PressButton> CreateChoiceButton(const std::string& text);
    void Choose(int index);
    void SwitchShot(const std::string& tag);
    void RemoveTextBlocks();
    engine::Routine FadeBack(engine::Ref<engine::Text> block);
    engine::Routine AutoScroll(engine::Ref<engine::GameObject> block);
    std::string SceneName() const;

    bool ended_ = false;
    bool textFading_ = false;
};
