#include "scenes/CharacterCreationMenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localisation/LocalisationUI.h"
#include "members/PortraitContainer.h"
#include "scenes/MenuShellExtras.h"
#include "ui/CharacterCreationController.h"
#include "ui/CharacterCreatorPortraitButton.h"
#include "ui/CharacterEdit_SVG.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/TestCharacterCreationSVG.h"
#include "ui/UserInput.h"

namespace CharacterCreationMenuScene {

namespace {

using BodyPart = CharacterGeneratorSVG::BodyPart;
using Selection = LocalisationUI::CharacterSelection;
using SliderField = engine::Ref<engine::Slider> TestCharacterCreationSVG::*;
using LabelField = engine::Ref<engine::Text> CharacterCreationController::*;

constexpr engine::Color kGround{0.16f, 0.15f, 0.15f, 1};
// The portrait keeps the parts' 200 by 240 frame.
constexpr engine::Vector2 kPortraitSize{400, 480};
constexpr float kFrameWidth = 10;
constexpr float kRowStep = 64;

struct SliderRow {
    const char* name;
    BodyPart part;
    Selection label;
    SliderField editor;
    LabelField caption;
};

constexpr SliderRow kRows[] = {
    {"ShapeSlider", BodyPart::shape, Selection::Shape, &TestCharacterCreationSVG::shapeEditor,
     &CharacterCreationController::optionShape},
    {"HairSlider", BodyPart::hair, Selection::Hair, &TestCharacterCreationSVG::hairEditor,
     &CharacterCreationController::optionHair},
    {"EyeSlider", BodyPart::eye, Selection::Eyes, &TestCharacterCreationSVG::eyeEditor,
     &CharacterCreationController::optionEyes},
    {"NoseSlider", BodyPart::nose, Selection::Nose, &TestCharacterCreationSVG::noseEditor,
     &CharacterCreationController::optionNose},
    {"MouthSlider", BodyPart::mouth, Selection::Mouth, &TestCharacterCreationSVG::mouthEditor,
     &CharacterCreationController::optionMouth},
    {"BeardSlider", BodyPart::beard, Selection::Beard, &TestCharacterCreationSVG::beardEditor,
     &CharacterCreationController::optionBeard},
    {"DressSlider", BodyPart::dress, Selection::Dress, &TestCharacterCreationSVG::dressEditor,
     &CharacterCreationController::optionClothes},
    {"AccessoireSlider", BodyPart::accessoire, Selection::Accessoire,
     &TestCharacterCreationSVG::accesoireEditor, &CharacterCreationController::optionAccessoire},
};

engine::Text* Caption(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                      engine::Vector2 offset, engine::Vector2 size, float fontSize,
                      engine::Color color) {
    engine::RectTransform* box = MenuWidgets::Box(name, parent, anchor, offset, size);
    return MenuWidgets::Label(box->gameObject(), "Text", fontSize, color);
}

// Side by side on a wide screen; on an upright one the editors would run off its right side,
// so the portrait stands above them.
bool Upright() { return engine::Screen::Height() > engine::Screen::Width(); }

void BuildPortrait(engine::GameObject& root, TestCharacterCreationSVG& creation) {
    engine::RectTransform* frameRect =
        MenuWidgets::Box("PortraitButton", root, {0.5f, 0.5f},
                         Upright() ? engine::Vector2{0, 560} : engine::Vector2{-440, 10},
                         {kPortraitSize.x + 2 * kFrameWidth, kPortraitSize.y + 2 * kFrameWidth});
    engine::Image* frame = MenuWidgets::Fill(frameRect, {1, 1, 1, 1});
    auto* button = frameRect->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    engine::RectTransform* paper = MenuWidgets::Stretched(
        "Paper", frameRect->gameObject(), {kFrameWidth, kFrameWidth}, {-kFrameWidth, -kFrameWidth});
    MenuWidgets::Fill(paper, ShellLook::kPaper)->SetRaycastTarget(false);
    creation.portrait =
        engine::Ref<PortraitContainer>(PortraitContainer::Create(paper->gameObject(), "Portrait"));

    auto* confirm = frameRect->gameObject().AddComponent<CharacterCreatorPortraitButton>();
    confirm->frame = engine::Ref<engine::Image>(frame);
    engine::RectTransform* startRect = MenuWidgets::Box("StartLabel", frameRect->gameObject(),
                                                        {0.5f, 0}, {0, -60}, {kPortraitSize.x, 76});
    MenuWidgets::Fill(startRect, ShellLook::kAccent);
    confirm->startButton = engine::Ref<engine::Text>(MenuWidgets::Label(
        startRect->gameObject(), "Text", ShellLook::kLineFontSize, ShellLook::kPaper));

    engine::RectTransform* bubble = MenuWidgets::Box(
        "SpeechBubble", root, {0.5f, 0.5f},
        Upright() ? engine::Vector2{0, 890} : engine::Vector2{-210, 335}, {460, 130});
    MenuWidgets::Fill(bubble, ShellLook::kPaper)->SetRaycastTarget(false);
    engine::Text* speech = MenuWidgets::Label(bubble->gameObject(), "Text", 26, ShellLook::kInk);
    speech->SetFontStyle(engine::GlyphStyle::Italic);
    confirm->speechText = engine::Ref<engine::Text>(speech);
    confirm->speechBubble = engine::Ref<engine::GameObject>(&bubble->gameObject());
    bubble->gameObject().SetActive(false);

    engine::Ref<CharacterCreatorPortraitButton> self(confirm);
    button->onClick.AddListener([self] {
        if (self) self->ClickOnPortrait();
    });
}

void BuildEditors(engine::GameObject& root, TestCharacterCreationSVG& creation,
                  CharacterCreationController& controller) {
    engine::RectTransform* card = MenuWidgets::Box(
        "EditCard", root, {0.5f, 0.5f},
        Upright() ? engine::Vector2{0, -330} : engine::Vector2{420, -20}, {780, 820});
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::Text* name = Caption(card->gameObject(), "CharacterName", {0.5f, 1}, {0, -85},
                                 {720, 140}, ShellLook::kLineFontSize, ShellLook::kInk);
    creation.CharacterName = engine::Ref<engine::Text>(name);

    float y = 220;
    for (const SliderRow& row : kRows) {
        engine::Slider* slider =
            MenuWidgets::Bar(card->gameObject(), row.name, {0.5f, 0.5f}, {140, y}, 400);
        slider->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({400, 40});
        // The handle spans the bar's height and no more, so neighbouring rows stay apart.
        slider->HandleRect()->SetSizeDelta({28, 8});
        slider->SetWholeNumbers(true);
        slider->SetMinValue(0);
        engine::Text* label = Caption(slider->gameObject(), "Label", {0, 0.5f}, {-160, 0},
                                      {300, 56}, ShellLook::kLineFontSize, ShellLook::kInk);
        label->SetAlignment(engine::TextAnchor::MiddleRight);
        controller.*row.caption = engine::Ref<engine::Text>(label);
        auto* editor = slider->gameObject().AddComponent<CharacterEdit_SVG>();
        editor->mainSlider = engine::Ref<engine::Slider>(slider);
        editor->sliderName = row.label;
        editor->bodyPart = row.part;
        editor->creator = engine::Ref<TestCharacterCreationSVG>(&creation);
        creation.*row.editor = engine::Ref<engine::Slider>(slider);
        y -= kRowStep;
    }

    engine::Button* generate = MenuWidgets::TextButton(
        card->gameObject(), "NewCharacterButton", {0.5f, 0}, {0, 80}, {480, 84}, ShellLook::kMuted);
    controller.newRandomised =
        engine::Ref<engine::Text>(MenuWidgets::FirstText(&generate->gameObject()));
    engine::Ref<TestCharacterCreationSVG> self(&creation);
    generate->onClick.AddListener([self] {
        if (self) self->PressGenerateButton();
    });
}

void BuildDeveloperControls(engine::GameObject& root, TestCharacterCreationSVG& creation) {
    engine::Text* epilogue = Caption(root, "EpilogueTest", {0.5f, 0}, {0, 40}, {600, 60},
                                     ShellLook::kLineFontSize, ShellLook::kPaper);
    epilogue->SetText("Epilogue test");
    creation.EpilogueTest = engine::Ref<engine::GameObject>(epilogue->gameObject().Parent());
    engine::Toggle* jewish = MenuWidgets::CheckBox(root, "JewishCheckBox", {0.5f, 0}, {-40, 100});
    creation.JewishCheckBox = engine::Ref<engine::GameObject>(&jewish->gameObject());
    engine::Ref<TestCharacterCreationSVG> self(&creation);
    jewish->onValueChanged.AddListener([self](bool) {
        if (self) self->ToggleJewish();
    });
    creation.EpilogueTest->SetActive(false);
    creation.JewishCheckBox->SetActive(false);
}

}  // namespace

void Build(engine::Scene scene) {
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    UserInput::hooks.characterCreationBack = &CharacterCreatorPortraitButton::HandleBackInput;

    engine::RectTransform* canvas = MenuWidgets::Canvas("CharacterCreationCanvas", 10, scene);
    engine::GameObject& root = canvas->gameObject();
    root.SetActive(false);
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), kGround);
    auto* creation = root.AddComponent<TestCharacterCreationSVG>();
    auto* controller = root.AddComponent<CharacterCreationController>();
    controller->flavorText = engine::Ref<engine::Text>(
        Caption(root, "Title", {0.5f, 1}, {0, -50}, {1400, 72}, 44, ShellLook::kPaper));
    BuildPortrait(root, *creation);
    BuildEditors(root, *creation, *controller);
    BuildDeveloperControls(root, *creation);

    engine::Button* back = MenuWidgets::TextButton(root, "BackButton", {0, 0}, {220, 90}, {320, 84},
                                                   ShellLook::kMuted);
    controller->backText = engine::Ref<engine::Text>(MenuWidgets::FirstText(&back->gameObject()));
    back->onClick.AddListener([] { CharacterCreatorPortraitButton::PressBackButton(); });
    root.SetActive(true);
}

}  // namespace CharacterCreationMenuScene
