/*
 * Builds the main menu in code: background, picture, titles, a large central button, a column of
 * ten buttons, the language panel and the build version. Build first makes sure that input and the
 * pause menu exist, then creates the controller on an inactive object, hands it a reference to
 * each widget it works with, and switches the object on as its last step. Clicks run from a
 * button's listener through a Ref to a controller method; the language buttons also pass the
 * chosen language's number.
 */
#include "scenes/MenuScreenScene.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "scenes/LanguageLabel.h"
#include "scenes/MenuShellExtras.h"
#include "ui/BuildVersionNumber.h"
#include "ui/ButtonResponseVisualisation.h"
#include "ui/MenuScreenController.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

using Language = Localisation::Language;

constexpr engine::Vector2 kButtonSize{440, 78};
// Shared by the button column and the language list; with buttons 78 and 74 high it leaves gaps of
// 12 and 16.
constexpr float kRowStep = 90;
constexpr engine::Color kGround{0.16f, 0.15f, 0.15f, 1};
constexpr float kTitleSize = 110;
constexpr float kSubtitleSize = 40;

// Each language by its own name, so a player who cannot read the current one finds theirs.
constexpr std::array<std::pair<Language, std::string_view>, 7> kLanguages = {{
    {Language::English, "English"},
    {Language::German, "Deutsch"},
    {Language::French, "Français"},
    {Language::Spanish, "Español"},
    {Language::Russian, "Русский"},
    {Language::Japanese, "日本語"},
    {Language::SimplifiedChinese, "简体中文"},
}};

// The menu's buttons grow a little under the pointer, so the one a click will hit stands out.
engine::Ref<engine::Button> Bind(engine::Button* button, MenuScreenController& menu,
                                 void (MenuScreenController::*op)()) {
    button->gameObject().AddComponent<ButtonResponseVisualisation>();
    // The listener keeps a Ref and tests it at each click, so a click does nothing once the Ref is
    // empty.
    engine::Ref<MenuScreenController> self(&menu);
    button->onClick.AddListener([self, op] {
        if (self) ((*self).*op)();
    });
    return engine::Ref<engine::Button>(button);
}

}  // namespace

void MenuScreenScene::Build(engine::Scene scene) {
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    engine::RectTransform* canvas = MenuWidgets::Canvas("MenuScreenCanvas", 10, scene);
    engine::GameObject& root = canvas->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), kGround);
    engine::RectTransform* picture = MenuWidgets::Stretched("Picture", root);
    engine::Image* image = MenuWidgets::Fill(picture, {1, 1, 1, 1});
    // The picture is stretched over the whole canvas and is decoration only, so it must not take
    // part in pointer hits.
    image->SetRaycastTarget(false);
    // Keeping the proportions can leave strips uncovered on some screen shapes; the kGround fill
    // behind shows there.
    image->SetPreserveAspect(true);
    image->SetVectorImage(
        engine::Picture::Of(engine::Resources::Load<engine::VectorImage>("MainMenu")));

    // The game's name above the central button, in the words of the player's language.
    engine::RectTransform* title =
        MenuWidgets::Box("Title", root, {0.5f, 1}, {0, -170}, {1100, 150});
    MenuWidgets::Label(title->gameObject(), "Text", kTitleSize, ShellLook::kPaper)
        ->SetFontStyle(engine::GlyphStyle::Bold);
    // Takes a function instead of a finished string, so each run of it looks the title up afresh
    // in the current language's texts.
    LanguageLabel::Attach(title->gameObject(), [] {
        return Localisation::ui().StartText(LocalisationUI::Start::GameTitle);
    });
    engine::RectTransform* subtitle =
        MenuWidgets::Box("Subtitle", root, {0.5f, 1}, {0, -265}, {1100, 60});
    MenuWidgets::Label(subtitle->gameObject(), "Text", kSubtitleSize, ShellLook::kPaper);
    LanguageLabel::Attach(subtitle->gameObject(), [] {
        return Localisation::ui().StartText(LocalisationUI::Start::GameSubtitle);
    });

    engine::GameObject* holder = engine::GameObject::Create("MenuScreenController", scene);
    // The object stays inactive until the end of Build, so nothing tied to its activation runs
    // while the controller's references are still empty.
    holder->SetActive(false);
    auto* menu = holder->AddComponent<MenuScreenController>();

    menu->bigCentralButton = Bind(MenuWidgets::TextButton(root, "BigButton", {0.5f, 0.5f}, {0, -60},
                                                          {560, 120}, ShellLook::kAccent),
                                  *menu, &MenuScreenController::Button_BigButton);

    engine::RectTransform* column =
        MenuWidgets::Box("Buttons", root, {0, 0.5f}, {300, 0}, {480, 940});
    // The order here is both the order on screen from top to bottom and the index used for the
    // assignments after the loop.
    const std::array<std::pair<const char*, void (MenuScreenController::*)()>, 10> rows = {{
        {"LoadSaveButton", &MenuScreenController::Button_ShowLoadSaveGame},
        {"NewGameButton", &MenuScreenController::Button_NewGame},
        {"TutorialButton", &MenuScreenController::Button_ShowTutorials},
        {"IntroButton", &MenuScreenController::Button_ShowVideo_Intro},
        {"OutroButton", &MenuScreenController::Button_ShowVideo_Outro},
        {"VideosButton", &MenuScreenController::Button_ShowVideos},
        {"OptionsButton", &MenuScreenController::Button_ShowOptions},
        {"CreditsButton", &MenuScreenController::Button_ShowCredits},
        {"LanguageButton", &MenuScreenController::Button_LanguageMenue},
        {"QuitButton", &MenuScreenController::Button_EndGame},
    }};
    std::array<engine::Ref<engine::Button>, 10> made;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The ten rows sit evenly around the column's middle: row 0 at 405, row 9 at 405 - 9 * 90
        // = -405. With half a button's height of 39 they reach 444, inside the column's half
        // height of 470.
        const float y = 405 - static_cast<float>(i) * kRowStep;
        made[i] = Bind(MenuWidgets::TextButton(column->gameObject(), rows[i].first, {0.5f, 0.5f},
                                               {0, y}, kButtonSize, ShellLook::kMuted),
                       *menu, rows[i].second);
    }
    // These indexes must follow the order of rows. Swapping the first two rows alone would still
    // compile, but loadSaveButton would then refer to the new-game button.
    menu->loadSaveButton = made[0];
    menu->newGameButton = made[1];
    menu->tutorialButton = made[2];
    menu->introButton = made[3];
    menu->outroButton = made[4];
    menu->videosButton = made[5];
    menu->optionsButton = made[6];
    menu->creditsButton = made[7];
    menu->languageButton = made[8];
    menu->quitButton = made[9];

    engine::RectTransform* languages =
        MenuWidgets::Box("LanguageMenue", root, {0, 0.5f}, {800, -95}, {420, 650});
    MenuWidgets::Fill(languages, ShellLook::kPaper);
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        // Seven entries run from 270 down to 270 - 6 * 90 = -270, and with half a button's height
        // of 37 they end at 307, inside the panel's half height of 325. An eighth would land at
        // -360, outside the panel, so a new language needs a taller panel and a new start value.
        const float y = 270 - static_cast<float>(i) * kRowStep;
        engine::Button* button =
            MenuWidgets::TextButton(languages->gameObject(),
                                    "Language_" + engine::Enum<Language>::Name(kLanguages[i].first),
                                    {0.5f, 0.5f}, {0, y}, {360, 74}, ShellLook::kInk);
        // Replaces the button's text with the language's own name, which stays the same whatever
        // language is in use.
        MenuWidgets::FirstText(&button->gameObject())->SetText(std::string(kLanguages[i].second));
        engine::Ref<MenuScreenController> self(menu);
        // The number passed on is the enum value, not the position in kLanguages, so the list can
        // be reordered without changing what a click selects.
        const int id = static_cast<int>(kLanguages[i].first);
        button->onClick.AddListener([self, id] {
            if (self) self->Button_Language(id);
        });
    }
    menu->languageMenue = engine::Ref<engine::GameObject>(&languages->gameObject());

    // The build a tester runs, kept out of the player's sight but in the scene for a bug report.
    engine::GameObject& versionBox =
        MenuWidgets::Box("BuildVersion", root, {1, 0}, {-160, 30}, {300, 40})->gameObject();
    engine::Text* version =
        MenuWidgets::Label(versionBox, "Text", ShellLook::kBodyFontSize, ShellLook::kPaper);
    version->SetText(engine::Application::Version());
    versionBox.AddComponent<BuildVersionNumber>()->myText = engine::Ref<engine::Text>(version);
    // Has to stay last: by now each button, the language panel and the version text have been
    // created and assigned.
    holder->SetActive(true);
}
