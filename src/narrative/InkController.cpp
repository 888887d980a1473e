#include "narrative/InkController.h"

#include <algorithm>

#include "base/GameTexts.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/io/TextTools.h"
#include "engine/ui/RectTransform.h"
#include "narrative/ContentFade.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/StoryContainer.h"
#include "narrative/StoryText.h"

namespace {

using StoryText::Trimmed;

// Far more than any of our scenes says between two choices; a story that writes more has run
// away, and laying all of it out would hold the scene for minutes.
constexpr std::size_t kMaxShownBytes = 16u << 10;
// What a story the runtime stopped still shows: its first lines, so that the end of the scene
// stays in view below them.
constexpr std::size_t kMaxShownWhenStopped = 600;
constexpr int kLinesShownWhenStopped = 3;

std::string FirstLines(std::string text, int lines) {
    std::size_t from = 0;
    for (int line = 0; line < lines; ++line) {
        const std::size_t end = text.find('\n', from);
        if (end == std::string::npos) return text;
        if (line == lines - 1) text.resize(end);
        from = end + 1;
    }
    return text;
}

// Cut at a character boundary, so the cut text stays valid UTF-8.
std::string Capped(std::string text, std::size_t most) {
    if (text.size() <= most) return text;
    std::size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    engine::Log::Warning("Story\tA text of " + std::to_string(text.size()) +
                         " bytes is cut to its first " + std::to_string(cut) + " for the view\n");
    text.resize(cut);
    return text;
}

struct Placeholder {
    const char* variable;
    const char* link;
    const char* colour;
    const char* standIn;
};

// Role one, two, three: each has its own link id and colour.
constexpr Placeholder kPlaceholders[] = {
    {"memberOnes_sur_name", "ID01", "#1357f2", "Dade"},
    {"memberOnes_last_name", "ID01", "#1357f2", "Dazadiv"},
    {"memberOnes_full_name", "ID01", "#1357f2", "Zada Dizidud"},
    {"memberTwos_sur_name", "ID02", "#f27213", "Vudo"},
    {"memberTwos_last_name", "ID02", "#f27213", "Darod"},
    {"memberTwos_full_name", "ID02", "#f27213", "Dizu Virev"},
    {"memberThrees_sur_name", "ID03", "#c613f2", "Dodiv"},
    {"memberThrees_last_name", "ID03", "#c613f2", "Devev"},
    {"memberThrees_full_name", "ID03", "#c613f2", "Dodar Idede"},
};

}  // namespace

void InkController::Start() {
    if (isHistoricalEvent) HistoricStoryStarting.Raise();
    if (verticalLayout && !myScrollrect)
        myScrollrect = gameObject().GetComponentInChildren<engine::ScrollRect>(true);
}

std::string InkController::SceneName() const { return gameObject().scene().Name(); }

std::string InkController::ScriptName() const {
    if (!inkJSONAssetPath.empty()) return inkJSONAssetPath;
    return inkJSONAsset ? inkJSONAsset->Name() : std::string();
}

void InkController::PrepareInk() {
    soundEffectManager = engine::FindObjectOfType<SoundEffectManager>();
    MessageLogVisibility.Raise(false);
    if (!isHistoricalEvent) {
        if (!engine::HasTemplate(storyTemplateName)) {
            engine::Log::Error("Story template " + storyTemplateName + " is missing");
            return;
        }
        storyTemplate = engine::Instantiate(storyTemplateName, &gameObject());
        // The template is the backdrop: the text column stands over it.
        if (storyTemplate) storyTemplate->transform().SetAsFirstSibling();
        engine::Log::Info("Loaded story template " + storyTemplateName);
    }
    engine::GameObject* root = storyTemplate.Get();
    if (!root) return;
    if (auto* container = root->GetComponent<StoryContainer>()) {
        inkJSONAsset = container->inkJSONAsset;
        inkJSONAssetPath = container->inkJSONAssetPath;
        shots = container->shots;
    }
    if (!shots.empty() && shots[0]) {
        currentShot = shots[0];
        currentShot->SetActive(true);
    }
}

void InkController::StartStory() {
    StoryMenuVisibility.Raise(true);
    RemoveTextBlocks();
    RefreshView();
}

void InkController::RemoveTextBlocks() {
    engine::GameObject* content = contentPanel.Get();
    if (!content) return;
    engine::Transform& transform = content->transform();
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        engine::GameObject& child = transform.GetChild(i)->gameObject();
        if (&child == choicePanel.Get()) continue;
        engine::Destroy(&child);
    }
}

void InkController::RefreshView() {
    if (!verticalLayout) RemoveTextBlocks();
    if (engine::GameObject* panel = choicePanel.Get()) {
        engine::Transform& transform = panel->transform();
        for (int i = transform.ChildCount() - 1; i >= 0; --i)
            engine::Destroy(&transform.GetChild(i)->gameObject());
    }
    currentChoices.clear();

    if (!story) {
        if (!inkJSONAsset) {
            // Without a script there is nothing to read; the end button still lets the
            // player out of the scene.
            engine::Log::Error("No script for the story of " + SceneName());
        } else {
            story = engine::ink::Story::FromJson(inkJSONAsset->Text());
        }
    }
    textFading_ = false;
    while (story && story->CanContinue()) {
        std::string text = Trimmed(story->ContinueMaximally());
        // A story the runtime stopped offers nothing more to read; its end comes at once
        // instead of after a reveal of all it wrote.
        const bool stopped = story->HasError();
        if (stopped) text = FirstLines(std::move(text), kLinesShownWhenStopped);
        text = Capped(std::move(text), stopped ? kMaxShownWhenStopped : kMaxShownBytes);
        contentBitLength = stopped ? 0 : static_cast<int>(text.size());
        ShowTextBlock(ReplaceMemberPlaceholders(std::move(text)), !stopped);
    }
    if (story) CarryOutTags(story->CurrentTags());
    if (engine::GameObject* panel = choicePanel.Get()) panel->transform().SetAsLastSibling();

    const bool hasChoices = story && !story->CurrentChoices().empty();
    if (!hasChoices) {
        engine::Log::Info("Creating end button");
        const UiTextSource* texts = UiTextSource::Current();
        const std::string label = texts ? texts->GetText("Base_EndOfScene") : "End of scene";
        choiceButtons.assign(1, CreateChoiceButton(label));
        CheckOutcome();
        if (PressButton* button = choiceButtons[0].Get())
            button->onDown.AddListener([this] { EndStory(); });
    } else {
        const auto choices = story->CurrentChoices();
        choiceButtons.clear();
        for (size_t i = 0; i < choices.size(); ++i) {
            std::string text = ReplaceMemberPlaceholders(choices[i].text);
            story->SetChoiceText(static_cast<int>(i), text);
            engine::Ref<PressButton> button = CreateChoiceButton(text);
            const int index = choices[i].index;
            if (PressButton* pressable = button.Get())
                pressable->onDown.AddListener([this, index] { Choose(index); });
            choiceButtons.push_back(button);
        }
    }
    // No fading text will ask for the choices (no script, no text, no block template), so
    // they come now rather than never.
    if (!textFading_) FadeInChoices();
    if (verticalLayout && currentFinalStoryElement)
        StartCoroutine(AutoScroll(currentFinalStoryElement));
}

void InkController::ShowTextBlock(const std::string& text, bool reveal) {
    engine::GameObject* content = contentPanel.Get();
    if (!content) return;
    engine::GameObject* block = engine::Instantiate(textBlockTemplate, content);
    if (!block) {
        engine::Log::Error("Text block template " + textBlockTemplate + " is missing");
        return;
    }
    if (lastTextBlock && verticalLayout) StartCoroutine(FadeBack(lastTextBlock));
    lastTextBlock = block->GetComponentInChildren<engine::Text>(true);
    currentFinalStoryElement = block;
    if (engine::Text* field = lastTextBlock.Get()) field->SetText(text);
    if (!text.empty()) engine::Log::Info("Text block: " + text.substr(0, 30));
    if (auto* fade = block->GetComponentInChildren<ContentFade>(true)) {
        fade->inkController = this;
        if (!reveal) {
            fade->SetCompletelyVisible();
            return;
        }
        fade->Fade();
        textFading_ = textFading_ || fade->IsFading();
    }
}

engine::Ref<PressButton> InkController::CreateChoiceButton(const std::string& text) {
    engine::GameObject* panel = choicePanel.Get();
    if (!panel) return {};
    engine::GameObject* object = engine::Instantiate(choiceButtonTemplate, panel);
    if (!object) {
        engine::Log::Error("Choice button template " + choiceButtonTemplate + " is missing");
        return {};
    }
    object->SetName("Choice[" + text + "]");
    auto* button = object->GetComponentInChildren<PressButton>(true);
    if (auto* label = object->GetComponentInChildren<engine::Text>(true)) {
        label->gameObject().SetName("ChoiceText[" + text + "]");
        label->SetText(text);
        currentChoices.emplace_back(label);
        if (auto* fade = label->gameObject().GetComponent<ContentFade>())
            fade->inkController = this;
    }
    if (button) button->SetInteractable(false);
    return engine::Ref<PressButton>(button);
}

void InkController::Choose(int index) {
    ChoiceClicked.Raise();
    if (!story || !story->ChooseChoiceIndex(index)) return;
    RefreshView();
}

void InkController::EndStory() {
    // A second press of the end button must not call the owner again.
    if (ended_) return;
    ended_ = true;
    if (!choiceButtons.empty()) {
        if (PressButton* first = choiceButtons[0].Get()) {
            first->SetInteractable(false);
            engine::Log::Info("Deactivated first Choice Button.");
        }
    }
    MessageLogVisibility.Raise(true);
    StoryMenuVisibility.Raise(false);
    CheckOutcome();
    engine::Log::Info("END OF STORY REACHED");
    if (engine::GameObject* owner = objectCalledAfterEnd.Get())
        owner->BroadcastMessage(functionCalledAfterStory);
}

void InkController::FadeInChoices() {
    engine::Log::Info("+-+-+-+-+-+-+-+-+-+--+-+++-++-+-+-+FADE IN CHOICES:");
    for (size_t i = 0; i < currentChoices.size(); ++i) {
        engine::Text* label = currentChoices[i].Get();
        if (!label) continue;
        if (auto* fade = label->gameObject().GetComponent<ContentFade>())
            fade->Invoke(ContentFade::INVOKE_Fade, static_cast<float>(contentBitLength) / 450.0f +
                                                       static_cast<float>(i) / 7.0f);
    }
}

void InkController::ShowChoicesInstantly() {
    for (const auto& choice : currentChoices) {
        engine::Text* label = choice.Get();
        if (!label) continue;
        if (auto* fade = label->gameObject().GetComponent<ContentFade>()) {
            fade->CancelInvoke(ContentFade::INVOKE_Fade);
            fade->Invoke(ContentFade::INVOKE_SetCompletelyVisible, 0.1f);
        }
    }
}

engine::Routine InkController::FadeBack(engine::Ref<engine::Text> block) {
    co_await engine::NextFrame();
    engine::Text* text = block.Get();
    if (!text) co_return;
    const float start = text->GetColor().a;
    float elapsed = engine::Time::deltaTime();
    const float duration = std::max(autoScrollDownTimeVertical, 0.0001f);
    while (elapsed < duration) {
        text = block.Get();
        if (!text) co_return;
        const float t = elapsed / duration;
        const float s = t * t * (3 - 2 * t);
        engine::Color colour = text->GetColor();
        colour.a = oldTextOpacity * s + start * (1 - s);
        text->SetColor(colour);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if ((text = block.Get())) {
        engine::Color colour = text->GetColor();
        colour.a = oldTextOpacity;
        text->SetColor(colour);
    }
}

engine::Routine InkController::AutoScroll(engine::Ref<engine::GameObject> block) {
    co_await engine::WaitForEndOfFrame();
    engine::ScrollRect* scroll = myScrollrect.Get();
    if (!block || !scroll || !scroll->Content()) co_return;
    engine::RectTransform* content = scroll->Content();
    const engine::Vector2 start = content->AnchoredPosition();
    // The new block's top comes to the top of the visible window, the viewport inside the
    // panel's margin: taken from the panel's own middle or edge, its first line was cut.
    auto* blockRect = block->GetComponent<engine::RectTransform>();
    engine::RectTransform* window = scroll->Viewport();
    engine::Vector2 target{start.x, start.y};
    if (blockRect && window) {
        engine::Vector3 blockCorners[4];
        engine::Vector3 windowCorners[4];
        blockRect->GetWorldCorners(blockCorners);
        window->GetWorldCorners(windowCorners);
        const engine::Transform& view = window->transform();
        target.y += view.InverseTransformPoint(windowCorners[1]).y -
                    view.InverseTransformPoint(blockCorners[1]).y;
    } else {
        const engine::Transform& view = scroll->transform();
        const engine::Vector3 contentLocal = view.InverseTransformPoint(content->Position());
        const engine::Vector3 blockLocal =
            view.InverseTransformPoint(block->transform().Position());
        target.y = contentLocal.y - blockLocal.y;
    }
    float timer = 0;
    const float duration = std::max(autoScrollDownTimeVertical, 0.0001f);
    while (timer < duration) {
        timer += engine::Time::deltaTime();
        if (!scroll->Content()) co_return;
        const float u = std::min(timer / duration, 1.0f);
        scroll->Content()->SetAnchoredPosition(
            {start.x + (target.x - start.x) * u, start.y + (target.y - start.y) * u});
        co_await engine::NextFrame();
    }
}

engine::Routine InkController::Scrolldown() {
    co_await engine::WaitForEndOfFrame();
    engine::ScrollRect* scroll = myScrollrect.Get();
    if (!scroll) co_return;
    const float start = scroll->VerticalNormalizedPosition();
    float elapsed = 0;
    const float duration = std::max(autoScrollDownTimeVertical, 0.0001f);
    while (elapsed < duration) {
        const float u = elapsed / duration;
        scroll->SetVerticalNormalizedPosition(start * (1 - (3 * u * u - 2 * u * u * u)));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    scroll->SetVerticalNormalizedPosition(0);
}

std::string InkController::ReplaceMemberPlaceholders(std::string text) const {
    for (const auto& placeholder : kPlaceholders) {
        if (text.find(placeholder.variable) == std::string::npos) continue;
        std::string name = story ? NarrativeVariables::GetString(*story, placeholder.variable) : "";
        if (name.empty()) name = placeholder.standIn;
        const std::string replacement = "<link=\"" + std::string(placeholder.link) + "\"><" +
                                        placeholder.colour + ">" + name + "</color></link>";
        text = engine::TextTools::ReplaceAll(std::move(text), placeholder.variable, replacement);
    }
    return text;
}
