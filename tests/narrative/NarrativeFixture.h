/*
 * Builds a small playable narrative view in a test world and gives tests the handles to drive it.
 * Build comes first: it registers the two templates by name, lays out canvas, scroll view, column
 * and choice panel, and points an InkController at them. Play then hands that controller a story
 * and starts it. The remaining helpers look up buttons, fades and readiness through runner, which
 * is null until Build has set it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ink/Story.h"
#include "engine/io/Paths.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "narrative/ContentFade.h"
#include "narrative/InkController.h"
#include "narrative/PressButton.h"
#include "support/ChoicesReady.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

// A narrative view in the flat look of the game's, small enough for one test: a scroll
// column of fading text blocks with the choice buttons below them.
class NarrativeFixture {
public:
    static constexpr const char* kBlock = "TestTextBlock";
    static constexpr const char* kChoice = "TestChoiceButton";

    TestWorld world;
    DataController* controller = nullptr;
    InkController* runner = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* choices = nullptr;

    // A file that cannot be opened gives an empty string rather than an error, so a mistyped story
    // name first shows up where the text is parsed.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string TestStoryJson(const std::string& name) {
        return ReadFile(ContentSource::SourceDir() + "/tests/narrative/stories/" + name + ".json");
    }
    static std::shared_ptr<engine::ink::Story> TestStory(const std::string& name) {
        return std::shared_ptr<engine::ink::Story>(
            engine::ink::Story::FromJson(TestStoryJson(name)));
    }

    // The installed resources are the content folder itself.
    static void LinkRealResources() {
        namespace fs = std::filesystem;
        // The link can only be made while its name is free, hence the removal first. On a repeated
        // call remove_all deletes the earlier link itself and does not follow it, so the content
        // folder keeps its files.
        fs::create_directories(engine::Paths::DataPath());
        fs::remove_all(engine::Paths::ResourcesPath());
        fs::create_directory_symlink(ContentSource::SourceDir() + "/content/Resources",
                                     engine::Paths::ResourcesPath());
    }

    static void RegisterTemplates() {
        // Text and fade sit on the same object here; LastBlockFade relies on that when it asks the
        // block's own object for its ContentFade.
        engine::RegisterTemplate(kBlock, [](engine::GameObject& root) {
            auto* rect = root.AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({900, 160});
            root.AddComponent<engine::Text>();
            root.AddComponent<ContentFade>();
        });
        engine::RegisterTemplate(kChoice, [](engine::GameObject& root) {
            auto* rect = root.AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({900, 60});
            root.AddComponent<engine::Image>();
            root.AddComponent<PressButton>();
            // The label is a child of the button. Anchors in opposite corners with a zero size
            // delta stretch it over its parent, so it takes the button's 900 by 60.
            auto* label = engine::RectTransform::CreateObject("Label", &root);
            label->SetAnchorMin({0, 0});
            label->SetAnchorMax({1, 1});
            label->SetSizeDelta({0, 0});
            label->gameObject().AddComponent<engine::Text>();
            // The flag is what tells a choice label's fade from that of a text block, which keeps
            // the default.
            label->gameObject().AddComponent<ContentFade>()->isChoice = true;
        });
    }

    // The owner the end button calls back; counts the calls.
    class Owner : public engine::Behaviour {
    public:
        int ended = 0;
        void LeaveStory() { ++ended; }

    protected:
        // The table is a function-local static, so the returned pointer stays valid and all owners
        // share it. The name in it must equal the string Build puts in functionCalledAfterStory.
        const engine::MethodTable* GetMethods() const override {
            static const engine::MethodTable table{
                engine::Method("LeaveStory", &Owner::LeaveStory)};
            return &table;
        }
    };
    Owner* owner = nullptr;

    void Build(bool vertical = true) {
        controller = world.AddController();
        RegisterTemplates();
        auto* canvas = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvas->gameObject().AddComponent<engine::Canvas>();
        auto* view = engine::RectTransform::CreateObject("Story", &canvas->gameObject());
        view->SetSizeDelta({1000, 700});
        auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
        auto* column = engine::RectTransform::CreateObject("Content", &view->gameObject());
        column->SetSizeDelta({1000, 700});
        column->gameObject().AddComponent<engine::VerticalLayoutGroup>();
        scroll->SetContent(column);
        // The panel is a child of the column, not of the view, so the choices scroll together with
        // the text.
        auto* choicePanel = engine::RectTransform::CreateObject("Choices", &column->gameObject());
        choicePanel->SetSizeDelta({1000, 240});
        choicePanel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
        content = &column->gameObject();
        choices = &choicePanel->gameObject();
        // The controller's fields are filled in right after it is added and before the single
        // frame at the end of Build, so that frame already finds panels, template names and owner
        // in place.
        runner = view->gameObject().AddComponent<InkController>();
        runner->verticalLayout = vertical;
        runner->contentPanel = content;
        runner->choicePanel = choices;
        runner->textBlockTemplate = kBlock;
        runner->choiceButtonTemplate = kChoice;
        owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
        runner->objectCalledAfterEnd = &owner->gameObject();
        runner->functionCalledAfterStory = "LeaveStory";
        world.driver.Step();
    }

    void Play(std::shared_ptr<engine::ink::Story> story) {
        runner->story = std::move(story);
        runner->StartStory();
    }

    // An index past the end gives null, so a test may ask for a button that has not been created
    // yet. The index must not be negative.
    PressButton* Button(int index) {
        if (index >= static_cast<int>(runner->choiceButtons.size())) return nullptr;
        return runner->choiceButtons[index].Get();
    }
    // The index must lie within currentChoices, as only the label itself is checked for null.
    ContentFade* LabelFade(int index) {
        engine::Text* label = runner->currentChoices[index].Get();
        return label ? label->gameObject().GetComponent<ContentFade>() : nullptr;
    }
    ContentFade* LastBlockFade() {
        engine::Text* block = runner->lastTextBlock.Get();
        return block ? block->gameObject().GetComponent<ContentFade>() : nullptr;
    }
    // Runs frames until every choice button can be pressed.
    bool WaitForButtons(int maxFrames = 2000) {
        return world.driver.RunUntil([this] { return ChoicesReady(*runner); }, maxFrames);
    }
};
