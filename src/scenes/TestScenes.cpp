#include "scenes/TestScenes.h"

#include <memory>
#include <string>

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "narrative/EpilogueGenerator.h"
#include "narrative/TESTInkSceneController.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace TestScenes {

namespace {

constexpr int kSortingOrder = 40;
constexpr const char* kLine = "TestStoryViewLine";
constexpr const char* kButton = "TestStoryViewButton";
constexpr const char* kStory = "Tests/TestEpilogueStory";
constexpr float kFontSize = 26;

void RegisterTemplates() {
    engine::RegisterTemplate(kLine, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({1100, 220});
        auto* text = root.AddComponent<engine::Text>();
        text->SetFontSize(kFontSize);
        text->SetColor(ShellLook::kPaper);
    });
    engine::RegisterTemplate(kButton, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({1100, 48});
        MenuWidgets::Fill(rect, ShellLook::kAccent);
        root.AddComponent<engine::Button>();
        MenuWidgets::Label(root, "Label", kFontSize, ShellLook::kPaper);
    });
}

}  // namespace

void BuildEpilogueLoop(engine::Scene scene) {
    RegisterTemplates();
    engine::RectTransform* canvas = MenuWidgets::Canvas(scene.Name(), kSortingOrder, scene);
    engine::GameObject& root = canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), {0.10f, 0.10f, 0.11f, 1});
    engine::RectTransform* keys = MenuWidgets::Box("Keys", root, {0.5f, 1}, {0, -70}, {1100, 110});
    engine::Text* keyText =
        MenuWidgets::Label(keys->gameObject(), "Text", kFontSize, ShellLook::kPaper);
    engine::RectTransform* column = MenuWidgets::Stretched("Story", root, {90, 40}, {-90, -140});
    auto* layout = column->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // Each step's text and buttons keep their own height, one below the other from the top.
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetSpacing(12);

    auto* view = root.AddComponent<TESTInkSceneController>();
    view->inkJSONAsset = engine::Resources::Load<engine::TextAsset>(kStory);
    view->canvas = &column->gameObject();
    view->textTemplate = kLine;
    view->buttonTemplate = kButton;
    auto* generator = root.AddComponent<EpilogueGenerator>();
    generator->inkScene = view;
    generator->testText = keyText;

    if (!RunState::Current()) {
        // Opened straight from the scene list: the script's own values stand in for a person.
        engine::Log::Warning(
            "EPILOGUE\tThe test loop opened without a run; the test story "
            "plays once with its own values.\n");
        keyText->SetText("No run: the test story with its own values.");
        view->StartStory("NONE;NONE;NONE", *std::make_shared<MemberData>());
        return;
    }
    generator->StartRepeatingEpilogue();
}

void Register() { engine::SceneManager::Register(kEpilogueLoop, BuildEpilogueLoop); }

}  // namespace TestScenes
