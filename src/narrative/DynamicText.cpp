#include "narrative/DynamicText.h"

#include <charconv>
#include <utility>

#include "audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ink/Story.h"
#include "engine/render/Picture.h"
#include "narrative/PlainStoryParts.h"
#include "narrative/StoryContainer.h"
#include "narrative/StoryText.h"
#include "narrative/TypeWriterEffect.h"

namespace {

// The whole text as a number, or none.
bool ReadNumber(const std::string& text, int& number) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void DynamicText::Start() {
    if (engine::GameObject* picture = engine::Instantiate(imageTemplate, imagePanel.Get()))
        currentImage = picture->GetComponentInChildren<engine::Image>(true);
    engine::GameObject* story_template = engine::Instantiate(storyTemplateName, &gameObject());
    if (!story_template) {
        engine::Log::Error("The story template " + storyTemplateName + " is missing");
        return;
    }
    storyTemplate = story_template;
    if (auto* container = story_template->GetComponentInChildren<StoryContainer>(true)) {
        inkJSONAsset = container->inkJSONAsset;
        sprites = container->sprites;
        clips = container->audioClips;
        onePageStory = container->onePageStory;
    }
    usesTypeWriterEffect = story_template->GetComponentInChildren<TypeWriterEffect>(true);
}

void DynamicText::StartStory() {
    ended_ = false;
    if (MenuVisibility.HasSubscribers()) {
        MenuVisibility.Raise(true);
        engine::Log::Info("CM set menu visible TRUE at STORY START");
    }
    PlainStoryParts::RemoveChildren(textPanel.Get());
    CarryOutTags();
    Refresh();
}

void DynamicText::Refresh() {
    PlainStoryParts::RemoveChildren(textPanel.Get(), onePageStory);
    while (story && story->CanContinue()) {
        std::string line = StoryText::Trimmed(story->Continue());
        if (!story->CanContinue()) paragraphFinished = true;
        paragraph += line;
        ShowLine(line);
    }
    if (!usesTypeWriterEffect) ShowChoices();
}

void DynamicText::ShowLine(const std::string& line) {
    engine::Text* field = PlainStoryParts::AddLine(textTemplate, textPanel.Get(), line);
    if (usesTypeWriterEffect && field) {
        field->SetText("");
        if (paragraphFinished) {
            auto* typer = storyTemplate
                              ? storyTemplate->GetComponentInChildren<TypeWriterEffect>(true)
                              : nullptr;
            if (typer) {
                typer->textBox = field;
                typer->textContent = paragraph;
                if (!isTyping) typer->StartAnimatingText();
            }
            isTyping = true;
            paragraph.clear();
            paragraphFinished = false;
        }
    }
    CarryOutTags();
}

void DynamicText::CheckForChoicesWhenTypewriterIsDone() {
    engine::Log::Info("delayed check");
    isTyping = false;
    ShowChoices();
}

void DynamicText::ShowChoices() {
    if (!story || story->CurrentChoices().empty()) {
        PlainStoryParts::AddButton(buttonTemplate, textPanel.Get(), " - ", [this] { EndStory(); });
        return;
    }
    const auto choices = story->CurrentChoices();
    for (const auto& choice : choices) {
        const int index = choice.index;
        PlainStoryParts::AddButton(buttonTemplate, textPanel.Get(), StoryText::Trimmed(choice.text),
                                   [this, index] {
                                       if (story) story->ChooseChoiceIndex(index);
                                       Refresh();
                                   });
    }
}

void DynamicText::CarryOutTags() {
    engine::Log::Info("Parse for tags");
    if (!story) return;
    const std::vector<std::string> tags = story->CurrentTags();
    for (const std::string& tag : tags) {
        engine::Log::Info("Got tag:" + tag);
        int number = 0;
        if (tag.find('s') != std::string::npos) {
            std::string rest;
            for (char letter : tag)
                if (letter != 's') rest += letter;
            engine::Log::Info("audio tag:" + rest);
            if (!ReadNumber(rest, number) || number < 0 ||
                number >= static_cast<int>(clips.size())) {
                engine::Log::Error("No proper parsing possible");
                continue;
            }
            PlayClip(number);
            continue;
        }
        if (!ReadNumber(tag, number) || number < 0 || number >= static_cast<int>(sprites.size())) {
            engine::Log::Error("No proper parsing possible");
            continue;
        }
        ShowPicture(number);
    }
}

void DynamicText::PlayClip(int number) {
    const auto& clip = clips[static_cast<size_t>(number)];
    SoundManager::PlaySFXOnce(clip);
    engine::Log::Info("Play sound " + (clip ? clip->Name() : std::string("(none)")));
}

void DynamicText::ShowPicture(int number) {
    currentSprite = sprites[static_cast<size_t>(number)];
    if (engine::Image* image = currentImage.Get())
        image->SetSprite(engine::Picture::Of(currentSprite));
    engine::Log::Info("new sprite:" +
                      (currentSprite ? currentSprite->Name() : std::string("(none)")));
}

void DynamicText::EndStory() {
    if (ended_) return;
    ended_ = true;
    if (MenuVisibility.HasSubscribers()) {
        MenuVisibility.Raise(false);
        engine::Log::Info("CM set menu visible FALSE at STORY END");
    }
    engine::Log::Info("END OF STORY REACHED");
    if (engine::GameObject* owner = objectCalledAfterEnd.Get())
        owner->BroadcastMessage(functionCalledAfterStory);
    if (engine::Image* image = currentImage.Get()) image->gameObject().SetActive(false);
}
