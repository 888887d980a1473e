/*
 * Builds the whole options screen in one pass: a darkened holder, the options card with its rows,
 * and a legal card of the same size. Small helpers create the widgets and register nearly every
 * text in the menu's labels list next to a function that returns its wording, so the wording is
 * fetched when that function is called and not fixed while building. Toggles, sliders and a few
 * texts go into fields of the menu component instead, and button clicks are passed on to its
 * methods. The holder stays inactive until everything is wired and is switched on as the very last
 * step.
 */
#include "scenes/OptionsMenueScene.h"

#include <array>
#include <functional>
#include <string>

#include "base/SceneTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localisation/LegalNotice.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/VexaLocalisation.h"
#include "scenes/MenuShellExtras.h"
#include "ui/LanguageChanger.h"
#include "ui/LanguageSubMenue.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/VOVER_OptionsMenue.h"

namespace {

using Option = LocalisationUI::Option;
using Start = LocalisationUI::Start;
using Channel = SoundManager::AudioMixerChannel;
using Words = std::function<std::string()>;

// The language is looked up inside the returned function, so calling it again after a language
// change gives the new words. The option is captured by value, which lets the function outlive
// this call.
Words OptionWords(Option option) {
    return [option] { return Localisation::ui().OptionText(option); };
}

// The box sits 50 units to the right of the given offset: the language row passes -480 and its
// label is placed at -430. Account for that shift when lining up a label with the widget under it.
// The text gets no words here, only its entry in the labels list.
engine::Text* RowLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 offset,
                       VOVER_OptionsMenue& menu, Words words) {
    engine::RectTransform* box =
        MenuWidgets::Box(name, parent, {0.5f, 0.5f}, {offset.x + 50, offset.y}, {520, 60});
    engine::Text* text =
        MenuWidgets::Label(box->gameObject(), "Text", ShellLook::kLineFontSize, ShellLook::kInk);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    menu.labels.emplace_back(engine::Ref<engine::Text>(text), std::move(words));
    return text;
}

// The check box brings its own text, and that one is registered instead of creating another. The
// returned toggle has no listener yet; the callers store it in a field of the menu.
engine::Toggle* LabelledToggle(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 offset, VOVER_OptionsMenue& menu, Words words) {
    engine::Toggle* toggle = MenuWidgets::CheckBox(parent, name, {0.5f, 0.5f}, offset);
    engine::Text* text = MenuWidgets::FirstText(&toggle->gameObject());
    menu.labels.emplace_back(engine::Ref<engine::Text>(text), std::move(words));
    return toggle;
}

// Reads the screen at each call, so the button's text follows a change of resolution once the
// words are fetched again. A width of 1920 and a height of 1080 give "1920 x 1080".
std::string ResolutionName() {
    return std::to_string(engine::Screen::Width()) + " x " +
           std::to_string(engine::Screen::Height());
}

// Counterpart of OptionWords for texts keyed by LocalisationVexa, with the same late lookup.
Words FrameworkWords(LocalisationVexa makro) {
    return [makro] { return VexaLocalisation::TextOf(makro); };
}

// The links sit under the volumes, right of the close button; their longest names (the
// French and Russian privacy policy) need the smaller type to stay on one line.
engine::Button* LinkButton(engine::GameObject& panel, const std::string& name, float y,
                           VOVER_OptionsMenue& menu, LocalisationVexa makro) {
    // The column is fixed at x 470, so callers choose only the height. Buttons are 54 high; the
    // two on the options card lie at -330 and -394, 64 apart, which leaves a gap of 10. A taller
    // button or a smaller step would make them overlap.
    engine::Button* button =
        MenuWidgets::TextButton(panel, name, {0.5f, 0.5f}, {470, y}, {460, 54}, ShellLook::kMuted);
    engine::Text* label = MenuWidgets::FirstText(&button->gameObject());
    label->SetFontSize(24);
    menu.labels.emplace_back(engine::Ref<engine::Text>(label), FrameworkWords(makro));
    return button;
}

// The legal card's texts go into the same labels list as those of the options card, so whoever
// walks that list reaches both cards, whichever of them is showing.
void BuildLegalPanel(engine::GameObject& legal, VOVER_OptionsMenue& menu) {
    engine::RectTransform* titleBox =
        MenuWidgets::Box("Title", legal, {0.5f, 1}, {0, -60}, {900, 80});
    engine::Text* title = MenuWidgets::Label(titleBox->gameObject(), "Text", 44, ShellLook::kInk);
    menu.labels.emplace_back(engine::Ref<engine::Text>(title),
                             FrameworkWords(LocalisationVexa::T_Legal_Notice));

    engine::RectTransform* bodyBox =
        MenuWidgets::Box("Body", legal, {0.5f, 0.5f}, {0, 20}, {1300, 620});
    engine::Text* body = MenuWidgets::Label(bodyBox->gameObject(), "Text", ShellLook::kLineFontSize,
                                            ShellLook::kInk);
    body->SetAlignment(engine::TextAnchor::UpperLeft);
    // This text needs the current language as an argument. It is asked for inside the function,
    // because a language captured here would freeze the notice in the one active at build time.
    menu.labels.emplace_back(engine::Ref<engine::Text>(body),
                             [] { return LegalNotice::Text(Localisation::CurrentLanguage()); });

    // Both click handlers below copy this reference and test it before use, so a click does
    // nothing when it no longer leads to a menu. A captured raw pointer could not be tested that
    // way.
    engine::Ref<VOVER_OptionsMenue> self(&menu);
    // The same notice as a page, for reading or keeping outside the game.
    LinkButton(legal, "LegalPageButton", -394, menu, LocalisationVexa::T_Legal_Notice)
        ->onClick.AddListener([self] {
            if (self) self->OpenLegalNotice();
        });
    engine::Button* back = MenuWidgets::TextButton(legal, "BackButton", {0.5f, 0}, {0, 70},
                                                   {360, 84}, ShellLook::kAccent);
    menu.labels.emplace_back(
        engine::Ref<engine::Text>(MenuWidgets::FirstText(&back->gameObject())),
        [] { return Localisation::ui().BaseText(LocalisationUI::Base::Back); });
    // Back leaves only the legal card; closing the whole menu is the job of the close button on
    // the options card.
    back->onClick.AddListener([self] {
        if (self) self->CloseLegalPanel();
    });
}

// The arrows step through the languages; the name between them opens the list of all. Outside
// the main menu the hint takes the row's place.
void BuildLanguageRow(engine::GameObject& holder, engine::GameObject& panel,
                      VOVER_OptionsMenue& menu) {
    // This text has two users: the labels list supplies its words, and the language changer
    // receives it as its title.
    engine::Text* title = RowLabel(panel, "LanguageLabel", {-480, 300}, menu,
                                   [] { return Localisation::ui().StartText(Start::Language); });
    engine::GameObject* row =
        &MenuWidgets::Box("LanguageRow", panel, {0.5f, 0.5f}, {-480, 235}, {420, 64})->gameObject();
    // The row hangs below the holder, which is still inactive at this point, so the changer has
    // all its references before the row becomes active. Filling them in later would break that
    // order.
    auto* changer = row->AddComponent<LanguageChanger>();
    changer->title = engine::Ref<engine::Text>(title);
    // The row is 420 wide and its buttons take 64 + 276 + 64 = 404, which leaves 16 for the gaps
    // between them. Change one width and the others have to give way.
    engine::Button* left = MenuWidgets::TextButton(*row, "LanguageLeftButton", {0, 0.5f}, {32, 0},
                                                   {64, 64}, ShellLook::kMuted);
    // Set directly and left out of the labels list, since an arrow sign reads the same in each
    // language.
    MenuWidgets::FirstText(&left->gameObject())->SetText("\u2039");
    engine::Button* right = MenuWidgets::TextButton(*row, "LanguageRightButton", {1, 0.5f},
                                                    {-32, 0}, {64, 64}, ShellLook::kMuted);
    MenuWidgets::FirstText(&right->gameObject())->SetText("\u203a");
    engine::Button* list = MenuWidgets::TextButton(*row, "LanguageButton", {0.5f, 0.5f}, {0, 0},
                                                   {276, 64}, ShellLook::kMuted);
    changer->leftButton = engine::Ref<engine::Button>(left);
    changer->rightButton = engine::Ref<engine::Button>(right);
    changer->listButton = engine::Ref<engine::Button>(list);
    // The text on the middle button belongs to the changer, not to the labels list, so the changer
    // has to supply the language name shown there.
    changer->lable = engine::Ref<engine::Text>(MenuWidgets::FirstText(&list->gameObject()));

    // The hint covers the full row, and its object is handed to the changer below. Its words come
    // from the labels list like those of other rows.
    engine::RectTransform* hintBox = MenuWidgets::Stretched("LanguageHint", *row);
    engine::Text* hint = MenuWidgets::Label(hintBox->gameObject(), "Text", 22, ShellLook::kMuted);
    menu.labels.emplace_back(engine::Ref<engine::Text>(hint),
                             OptionWords(Option::LanguageInMainMenu));
    changer->languageChangeHint = engine::Ref<engine::GameObject>(&hintBox->gameObject());

    // The list is given the holder and not the row, as 700 units of height would not fit a row
    // that is 64 high.
    engine::GameObject* listObject =
        &MenuShellExtras::BuildLanguageList(holder, {-480, -60}, {460, 700});
    engine::Ref<engine::GameObject> opened(listObject);
    // The same button opens and shuts the list. ActiveSelf asks for the list's own switch, the one
    // SetActive flips.
    list->onClick.AddListener([opened] {
        if (opened) opened->SetActive(!opened->ActiveSelf());
    });
}

}  // namespace

void OptionsMenueScene::Build(engine::Scene scene) {
    MenuShellExtras::EnsureInputAndPauseMenu(scene);
    engine::RectTransform* canvas = MenuWidgets::Canvas("OptionsMenueCanvas", 50, scene);
    engine::GameObject* holder =
        &MenuWidgets::Stretched("OptionsMenue", canvas->gameObject())->gameObject();
    // Everything below is added to an inactive object, so the menu component does not become
    // active with empty references. The matching switch is the last line of this function.
    holder->SetActive(false);
    auto* menu = holder->AddComponent<VOVER_OptionsMenue>();
    menu->priorityGroup = 30;
    SceneTuning::Read("OptionsMenue", menu->links);
    // Shared by the click handlers below, each of which takes its own copy and tests it first.
    engine::Ref<VOVER_OptionsMenue> self(menu);
    MenuWidgets::Fill(MenuWidgets::Stretched("Darkening", *holder), ShellLook::kDarkening);

    engine::RectTransform* card =
        MenuWidgets::Box("OptionsPanel", *holder, {0.5f, 0.5f}, {0, 0}, {1500, 900});
    MenuWidgets::Fill(card, ShellLook::kPaper);
    engine::GameObject& panel = card->gameObject();
    menu->optionsPanel = engine::Ref<engine::GameObject>(&panel);
    // Same centre and same 1500 by 900 as the options card, so either card exactly covers the
    // place of the other. The menu gets a reference to both for switching between them; keep the
    // sizes equal when changing one.
    engine::RectTransform* legal =
        MenuWidgets::Box("LegalPanel", *holder, {0.5f, 0.5f}, {0, 0}, {1500, 900});
    MenuWidgets::Fill(legal, ShellLook::kPaper);
    menu->legalPanel = engine::Ref<engine::GameObject>(&legal->gameObject());

    engine::RectTransform* titleBox =
        MenuWidgets::Box("Title", panel, {0.5f, 1}, {0, -60}, {900, 80});
    engine::Text* title = MenuWidgets::Label(titleBox->gameObject(), "Text", 44, ShellLook::kInk);
    menu->labels.emplace_back(engine::Ref<engine::Text>(title),
                              [] { return Localisation::ui().StartText(Start::Options); });

    BuildLanguageRow(*holder, panel, *menu);

    RowLabel(panel, "VoiceLabel", {-480, 150}, *menu, OptionWords(Option::AudioLanguage));
    engine::Toggle* english = LabelledToggle(panel, "EnglishVoiceOver", {-660, 85}, *menu,
                                             OptionWords(Option::LanguageOptionEnglish));
    engine::Toggle* german = LabelledToggle(panel, "GermanVoiceOver", {-660, 15}, *menu,
                                            OptionWords(Option::LanguageOptionGerman));
    // The toggles carry no listeners from here; these fields are how the menu reaches them.
    menu->EnglishVoiceOver = engine::Ref<engine::Toggle>(english);
    menu->GermanVoiceOver = engine::Ref<engine::Toggle>(german);
    menu->ShowSubtitles = engine::Ref<engine::Toggle>(
        LabelledToggle(panel, "ShowSubtitles", {-660, -70}, *menu, OptionWords(Option::Subtitles)));
    menu->tutorialsOn = engine::Ref<engine::Toggle>(LabelledToggle(
        panel, "TutorialsOn", {-660, -140}, *menu, OptionWords(Option::TutorialsOnOff)));

    RowLabel(panel, "TooltipLabel", {-480, -215}, *menu, OptionWords(Option::TooltipAfter));
    engine::Slider* tooltip =
        MenuWidgets::Bar(panel, "TooltipDelay", {0.5f, 0.5f}, {-480, -265}, 400);
    // With whole numbers the range 0 to 3 has four stops: 0, 1, 2 and 3. Only the limits are set
    // here, not the current value.
    tooltip->SetMinValue(0);
    tooltip->SetMaxValue(3);
    tooltip->SetWholeNumbers(true);
    menu->tooltipDelay = engine::Ref<engine::Slider>(tooltip);

    RowLabel(panel, "ResolutionLabel", {-480, -305}, *menu, OptionWords(Option::Resolution));
    engine::Button* resolution = MenuWidgets::TextButton(
        panel, "ResolutionButton", {0.5f, 0.5f}, {-480, -365}, {420, 56}, ShellLook::kMuted);
    // ResolutionName takes no arguments and returns a string, so it fits the labels list as it is.
    // The button's text is therefore renewed together with the translated ones.
    menu->labels.emplace_back(
        engine::Ref<engine::Text>(MenuWidgets::FirstText(&resolution->gameObject())),
        &ResolutionName);
    resolution->onClick.AddListener([self] {
        if (self) self->Button_NextResolution();
    });

    // The pointer to member names the menu field that a row fills, which lets one loop wire all
    // five volumes without a branch for each channel.
    struct VolumeRow {
        Channel channel;
        Option label;
        VOVER_OptionsMenue::SoundSliderComponent VOVER_OptionsMenue::*pair;
    };
    // The order here is the order on screen, from top to bottom.
    const std::array<VolumeRow, 5> volumes = {{
        {Channel::Master, Option::VolumeMaster, &VOVER_OptionsMenue::volumeMaster},
        {Channel::Music, Option::VolumeMusic, &VOVER_OptionsMenue::volumeMusic},
        {Channel::Ambient, Option::VolumeAtmosphere, &VOVER_OptionsMenue::volumeAmbient},
        {Channel::SFX, Option::VolumeSFX, &VOVER_OptionsMenue::volumeSFX},
        {Channel::UI, Option::VolumeUserInterface, &VOVER_OptionsMenue::volumeUI},
    }};
    // Rows step down by 125, so the labels lie at 300, 175, 50, -75 and -200, each with its slider
    // 55 lower. The last slider ends up at -255, above the first link at -330; a sixth row would
    // run into the links.
    float y = 300;
    for (const VolumeRow& row : volumes) {
        // The channel's name keeps the object names of the rows apart; the label and the percent
        // box add their own endings to it.
        const std::string name = "Volume_" + engine::Enum<Channel>::Name(row.channel);
        RowLabel(panel, name + "Label", {300, y}, *menu, OptionWords(row.label));
        engine::Slider* slider = MenuWidgets::Bar(panel, name, {0.5f, 0.5f}, {260, y - 55}, 500);
        engine::RectTransform* percentBox =
            MenuWidgets::Box(name + "Percent", panel, {0.5f, 0.5f}, {610, y - 55}, {140, 50});
        // The percent text stays out of the labels list because it shows a value and not a
        // translation. It is stored together with its slider, so the menu finds both in one field.
        engine::Text* percent = MenuWidgets::Label(percentBox->gameObject(), "Text",
                                                   ShellLook::kLineFontSize, ShellLook::kInk);
        (menu->*row.pair) = {engine::Ref<engine::Slider>(slider),
                             engine::Ref<engine::Text>(percent)};
        y -= 125;
    }

    engine::RectTransform* versionBox =
        MenuWidgets::Box("Version", panel, {0, 0}, {260, 30}, {440, 36});
    engine::Text* version =
        MenuWidgets::Label(versionBox->gameObject(), "Text", 20, ShellLook::kMuted);
    version->SetAlignment(engine::TextAnchor::MiddleLeft);
    // Handed over as a field and left empty here, so the menu has to write the version into it.
    menu->versionText = engine::Ref<engine::Text>(version);

    engine::Button* close = MenuWidgets::TextButton(panel, "CloseButton", {0.5f, 0}, {0, 70},
                                                    {360, 84}, ShellLook::kAccent);
    menu->labels.emplace_back(
        engine::Ref<engine::Text>(MenuWidgets::FirstText(&close->gameObject())),
        [] { return Localisation::ui().BaseText(LocalisationUI::Base::Close); });
    close->onClick.AddListener([self] {
        if (self) self->Button_CloseMenu();
    });
    // This link stays inside the menu and opens the legal card; the similar button on that card
    // calls OpenLegalNotice instead.
    LinkButton(panel, "LegalButton", -330, *menu, LocalisationVexa::T_Legal_Notice)
        ->onClick.AddListener([self] {
            if (self) self->OpenLegalPanel();
        });
    LinkButton(panel, "PrivacyButton", -394, *menu, LocalisationVexa::T_Privacy_Policy)
        ->onClick.AddListener([self] {
            if (self) self->OpenPrivacyPolicy();
        });
    BuildLegalPanel(legal->gameObject(), *menu);
    // Must stay last: by now the labels list is complete and the fields and listeners are set, so
    // the menu starts with everything it refers to.
    holder->SetActive(true);
}
