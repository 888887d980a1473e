#include "scenes/TutorialScenes.h"

#include <string>
#include <vector>

#include "audio/VexaVideoPlayer.h"
#include "base/LoadingSymbolTutorial.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "scenes/MenuShellExtras.h"
#include "ui/DarkeningPanel.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialMenue.h"
#include "ui/TutorialPictureSwipe.h"
#include "ui/TutorialScreen.h"

namespace {

using Tutorial = VOVER::Tutorial;

constexpr int kPersistentSortingOrder = 85;
constexpr int kMenuSortingOrder = 60;
constexpr int kMenuScreenSortingOrder = 65;

// Where each part of the card sits; a phone held upright stacks the picture over the text.
struct CardLayout {
    engine::Vector2 card;
    engine::Vector2 mediaAt, mediaSize;
    engine::Vector2 textAt, textSize;
    engine::Vector2 plainTextSize;
};

CardLayout Layout() {
    if (engine::Screen::Height() > engine::Screen::Width())
        return {{900, 1500}, {0, 300}, {820, 461}, {0, -240}, {820, 420}, {820, 1000}};
    return {{1500, 900}, {-350, 20}, {700, 520}, {375, 20}, {650, 560}, {1340, 560}};
}

engine::Text* BodyText(engine::GameObject& card, const std::string& name, engine::Vector2 at,
                       engine::Vector2 size) {
    engine::RectTransform* box = MenuWidgets::Box(name, card, {0.5f, 0.5f}, at, size);
    engine::Text* text =
        MenuWidgets::Label(box->gameObject(), "Text", ShellLook::kLineFontSize, ShellLook::kInk);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

// The tutorials and their pictures. The video player draws on a camera, not into the card, so
// every tutorial brings pictures; one left out here would play its video.
std::vector<TutorialManager::TutorialAdditionals> Pictures() {
    struct Row {
        Tutorial key;
        std::vector<std::string> pictures;
        float delay;
    };
    const std::vector<Row> rows = {
        {Tutorial::Character_Creation, {"character_creation"}, 0},
        {Tutorial::Citymap, {"citymap_1", "citymap_2"}, 0},
        {Tutorial::Disruption_Screen, {"disruption_screen"}, 0},
        {Tutorial::End_Turn, {"end_turn"}, 0},
        {Tutorial::Free_People, {"free_people"}, 0},
        {Tutorial::Group_Morale, {"group_morale"}, 0},
        {Tutorial::Headquarter_Main_Screen, {"headquarter_main_screen"}, 0},
        {Tutorial::Headquarter_Hiring_Person, {"headquarter_hiring_person"}, 0},
        {Tutorial::Hiding_Supplying_Saving, {"hiding_1", "hiding_2", "hiding_3"}, 0},
        {Tutorial::Inventory_Screen, {"inventory_screen"}, 0},
        {Tutorial::Inventory_Excess, {"inventory_excess"}, 0},
        {Tutorial::Location_Hideout, {"location_hideout"}, 0},
        {Tutorial::Location_Workshop, {"location_workshop"}, 0},
        {Tutorial::Members, {"members"}, 0},
        {Tutorial::Member_Arrested, {"member_arrested"}, 0},
        {Tutorial::Member_Injured, {"member_injured"}, 0},
        {Tutorial::LevelUp, {"levelup"}, 0},
        {Tutorial::Mission_Screen, {"mission_screen"}, 0},
        {Tutorial::Mission_Recreational, {"mission_recreational"}, 0},
        {Tutorial::Mission_Execution_Screen, {"mission_execution_screen"}, 0.5f},
        {Tutorial::Supporters, {"supporters"}, 0},
        {Tutorial::Mission_Leader, {"mission_leader"}, 0},
        {Tutorial::Contacts_Introduction, {"contacts_introduction"}, 0},
        {Tutorial::Consequences, {"consequences"}, 0},
    };
    std::vector<TutorialManager::TutorialAdditionals> material;
    for (const Row& row : rows) {
        TutorialManager::TutorialAdditionals entry;
        entry.key = row.key;
        entry.editorName = engine::Enum<Tutorial>::Name(row.key);
        entry.delay = row.delay;
        for (const std::string& picture : row.pictures)
            entry.images.push_back("Tutorials/" + picture);
        material.push_back(std::move(entry));
    }
    return material;
}

}  // namespace

namespace TutorialScenes {

TutorialScreen& BuildScreen(engine::GameObject& holder) {
    auto* screen = holder.AddComponent<TutorialScreen>();
    engine::RectTransform* darkening = MenuWidgets::Stretched("Darkening", holder);
    MenuWidgets::Fill(darkening, ShellLook::kDarkening);
    darkening->gameObject().AddComponent<DarkeningPanel>();
    darkening->gameObject().SetActive(false);
    screen->darkeningPanel = engine::Ref<engine::GameObject>(&darkening->gameObject());

    engine::RectTransform* cardRect =
        MenuWidgets::Box("TutorialCard", holder, {0.5f, 0.5f}, {0, 0}, {0, 0});
    MenuWidgets::Fill(cardRect, ShellLook::kPaper);
    engine::GameObject& card = cardRect->gameObject();
    screen->tutorialScreenCard = engine::Ref<engine::GameObject>(&card);
    engine::RectTransform* bar = MenuWidgets::Stretched("AccentBar", card);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 10});
    MenuWidgets::Fill(bar, ShellLook::kAccent)->SetRaycastTarget(false);

    engine::RectTransform* titleBox = MenuWidgets::Stretched("Title", card);
    titleBox->SetAnchors({0, 1}, {1, 1});
    titleBox->SetPivot({0.5f, 1});
    titleBox->SetAnchoredPosition({0, -30});
    titleBox->SetSizeDelta({-120, 90});
    screen->title = engine::Ref<engine::Text>(
        MenuWidgets::Label(titleBox->gameObject(), "Text", 44, ShellLook::kInk));

    engine::RectTransform* media = MenuWidgets::Box("Media", card, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::RectTransform* pictureRect = MenuWidgets::Stretched("Picture", media->gameObject());
    auto* picture = pictureRect->gameObject().AddComponent<engine::Image>();
    picture->SetPreserveAspect(true);
    screen->image = engine::Ref<engine::Image>(picture);
    pictureRect->gameObject().AddComponent<TutorialPictureSwipe>()->screen =
        engine::Ref<TutorialScreen>(screen);
    engine::RectTransform* plane = MenuWidgets::Stretched("VideoPlane", media->gameObject());
    screen->videoPlane = engine::Ref<engine::GameObject>(&plane->gameObject());
    // The frame belongs to the video alone; with the text alone no empty box is left behind.
    MenuWidgets::Fill(plane, {0.84f, 0.80f, 0.72f, 1})->SetRaycastTarget(false);
    plane->gameObject().AddComponent<engine::VideoPlayer>();
    auto* player = plane->gameObject().AddComponent<Vexa::VexaVideoPlayer>();
    player->loop = true;
    screen->videoPlayer = engine::Ref<Vexa::VexaVideoPlayer>(player);
    engine::RectTransform* spinner =
        MenuWidgets::Box("LoadingSymbol", media->gameObject(), {0.5f, 0.5f}, {0, 0}, {72, 72});
    MenuWidgets::Fill(spinner, ShellLook::kMuted)->SetRaycastTarget(false);
    spinner->gameObject().AddComponent<LoadingSymbolTutorial>();
    screen->loadingSymbol = engine::Ref<engine::GameObject>(&spinner->gameObject());

    engine::Text* description = BodyText(card, "Description", {0, 0}, {0, 0});
    engine::Text* plain = BodyText(card, "JustText", {0, 0}, {0, 0});
    screen->description = engine::Ref<engine::Text>(description);
    screen->justTextDescription = engine::Ref<engine::Text>(plain);

    engine::Toggle* toggle = MenuWidgets::CheckBox(card, "TutorialToggle", {0, 0}, {90, 80});
    toggle->SetIsOnWithoutNotify(true);
    screen->tutorialToggle = engine::Ref<engine::Toggle>(toggle);
    engine::Text* toggleLabel = MenuWidgets::FirstText(&toggle->gameObject());

    engine::Button* gotIt = MenuWidgets::TextButton(card, "ContinueButton", {1, 0}, {-200, 80},
                                                    {300, 84}, ShellLook::kAccent);
    screen->continueButton = engine::Ref<engine::Button>(gotIt);
    engine::Ref<TutorialScreen> self(screen);
    gotIt->onClick.AddListener([self] {
        if (self) self->CloseScreen();
    });
    // Each text fills the box it was made in; the box is what moves.
    auto place = [](engine::Text* text, engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* box = text->gameObject().Parent();
        auto* rect = box ? box->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return;
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
    };
    engine::Ref<engine::RectTransform> cardRef(cardRect), mediaRef(media);
    engine::Ref<engine::Text> descriptionRef(description), plainRef(plain), labelRef(toggleLabel);
    screen->arrange = [=] {
        if (!cardRef || !mediaRef || !descriptionRef || !plainRef) return;
        const CardLayout layout = Layout();
        cardRef->SetSizeDelta(layout.card);
        mediaRef->SetAnchoredPosition(layout.mediaAt);
        mediaRef->SetSizeDelta(layout.mediaSize);
        place(descriptionRef.Get(), layout.textAt, layout.textSize);
        place(plainRef.Get(), {0, 20}, layout.plainTextSize);
        if (labelRef)
            labelRef->SetText(
                Localisation::ui().OptionText(LocalisationUI::Option::TutorialsOnOff));
    };
    screen->arrange();
    card.SetActive(false);
    return *screen;
}

void CreateTutorials(engine::Scene scene) {
    // The tutorials of the first boot outlive every return to the main menu.
    if (TutorialManager::instance.Get()) return;
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("TutorialCanvas", kPersistentSortingOrder, scene);
    engine::GameObject& holder =
        MenuWidgets::Stretched("TutorialScreen", canvas->gameObject())->gameObject();
    TutorialScreen& screen = BuildScreen(holder);
    engine::GameObject* object = engine::GameObject::Create("TutorialManager", scene);
    object->SetActive(false);
    auto* manager = object->AddComponent<TutorialManager>();
    manager->tutorialScreen = engine::Ref<TutorialScreen>(&screen);
    manager->additionalMaterial = Pictures();
    object->SetActive(true);
    // Like the rest of the shell, the tutorials outlive the scene that made them.
    engine::DontDestroyOnLoad(&canvas->gameObject());
    engine::DontDestroyOnLoad(object);
}

void BuildMenu(engine::Scene scene) {
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    const bool portrait = engine::Screen::Height() > engine::Screen::Width();
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("TutorialMenueCanvas", kMenuSortingOrder, scene);
    engine::GameObject& root =
        MenuWidgets::Stretched("TutorialMenue", canvas->gameObject())->gameObject();
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", root), ShellLook::kDarkening);
    const engine::Vector2 cardSize =
        portrait ? engine::Vector2{940, 1400} : engine::Vector2{1300, 1000};
    engine::RectTransform* card = MenuWidgets::Box("Card", root, {0.5f, 0.5f}, {0, 0}, cardSize);
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::RectTransform* titleBox =
        MenuWidgets::Box("Title", card->gameObject(), {0.5f, 1}, {0, -60}, {900, 80});
    MenuWidgets::Label(titleBox->gameObject(), "Text", 44, ShellLook::kInk)
        ->SetText(Localisation::ui().StartText(LocalisationUI::Start::Tutorials));
    engine::RectTransform* list =
        MenuWidgets::Stretched("TutorialList", card->gameObject(), {40, 150}, {-40, -120});

    engine::RectTransform* screenCanvas =
        MenuWidgets::Canvas("TutorialMenueScreenCanvas", kMenuScreenSortingOrder, scene);
    engine::GameObject& screenHolder =
        MenuWidgets::Stretched("TutorialScreen", screenCanvas->gameObject())->gameObject();
    TutorialScreen& screen = BuildScreen(screenHolder);

    root.SetActive(false);
    auto* menu = root.AddComponent<TutorialMenue>();
    menu->tutorialScreen = engine::Ref<TutorialScreen>(&screen);
    menu->tutorialList = engine::Ref<engine::GameObject>(&list->gameObject());
    const int rows = portrait ? 12 : 8;
    const float width = portrait ? 420 : 380;
    menu->buttonTemplate = [rows, width, portrait](engine::GameObject& parent) {
        const int index = parent.transform().ChildCount();
        const int column = index / rows, row = index % rows;
        const int columns = portrait ? 2 : 3;
        const float x =
            (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * (width + 20);
        engine::Button* button = MenuWidgets::TextButton(parent, "TutorialButton", {0.5f, 1},
                                                         {x, -40 - static_cast<float>(row) * 92},
                                                         {width, 76}, ShellLook::kMuted);
        auto* entry = button->gameObject().AddComponent<TutorialMenueButton>();
        engine::Ref<TutorialMenueButton> self(entry);
        button->onClick.AddListener([self] {
            if (self) self->ShowTutorial();
        });
        return entry;
    };
    engine::Button* back = MenuWidgets::TextButton(card->gameObject(), "BackButton", {0.5f, 0},
                                                   {0, 70}, {360, 84}, ShellLook::kAccent);
    MenuWidgets::FirstText(&back->gameObject())
        ->SetText(Localisation::ui().BaseText(LocalisationUI::Base::Back));
    engine::Ref<TutorialMenue> self(menu);
    back->onClick.AddListener([self] {
        if (self) self->PressedReturn();
    });
    menu->editorUsedLanguage = Localisation::CurrentLanguage();
    root.SetActive(true);
}

}  // namespace TutorialScenes
