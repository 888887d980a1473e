/*
 * Builds the screens of the epilogue in code and hands them to New_EpilogueController, which runs
 * them. Four chapter-end cards, one life-story card with a page per member and a summary card are
 * created inactive, and references to their texts, buttons and objects are stored in the
 * controller. RunServices connects the controller to the current run, the save system, the chapter
 * texts and the message log. Button clicks go back to the controller through Ref handles. The
 * canvas root stays inactive until everything is wired, so Build has to switch it on last.
 */
#include "scenes/EpilogueScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/TextTools.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ChapterTexts.h"
#include "game/DataController.h"
#include "localisation/LanguageColumn.h"
#include "localisation/LocaTable.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "members/PortraitContainer.h"
#include "narrative/EpilogueCharacter.h"
#include "narrative/EpilogueGenerator.h"
#include "narrative/EpilogueMemorial.h"
#include "narrative/EpilogueSceneServices.h"
#include "narrative/New_EpilogueController.h"
#include "save/SaveGameSerialiser.h"
#include "ui/GameMessageLog.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"
#include "ui/TextMeshTyper.h"

namespace EpilogueScene {

namespace {

using ID = keys::StoryID;

// Above a scene that may still be unloading, below the pause and options menus.
constexpr int kSortingOrder = 40;
// The card is wider than its contents: (860 - 780) / 2 leaves 40 free on each side of the title
// and story text.
constexpr float kCardWidth = 860;
constexpr float kInnerWidth = 780;
constexpr float kScreenMargin = 48;
constexpr float kPadding = 28;
constexpr float kTitleHeight = 70;
constexpr float kButtonHeight = 84;
constexpr float kTitleFontSize = 40;
constexpr float kStoryFontSize = 32;
// Long stories in long languages shrink to fit their page, but never below this.
constexpr float kSmallestFontSize = 22;
constexpr float kPortraitHeight = 240;
constexpr float kMemorialHeight = 300;
constexpr float kSecondsPerCharacter = 0.02f;

// Each id here gets one picture on the summary card, and its enum name doubles as the picture's
// file name. A new entry therefore needs a picture of the same name in the memorial folder.
const std::vector<ID>& MemorialTexts() {
    static const std::vector<ID> texts = {ID::GroupSumUp_SABOTAGE_EXHIBITION,
                                          ID::GroupSumUp_FLYER_BOMB_BERLIN_DOME,
                                          ID::GroupSumUp_THE_GREAT_ESCAPE,
                                          ID::GroupSumUp_BLOW_UP_OLYMPIC_BELL_TOWER,
                                          ID::GroupSumUp_TV_TRANSMISSION_CHAPTER2,
                                          ID::GroupSumUp_BRING_FUGITIVES_OVER_BORDER,
                                          ID::GroupSumUp_SAFE_PASSAGE_3,
                                          ID::GroupSumUp_FROZEN_LIGHTNING,
                                          ID::GroupSum_ORDINARY_MEN,
                                          ID::GroupSum_NOTHING,
                                          ID::GroupSumUp_BROADCAST_WAR_NEWS_OVER_RADIO_TOWER_3};
    return texts;
}

// The screen's own words, from its table in the player's language.
class Words {
public:
    // Each member is initialised from the ones before it: the table needs the language, and the
    // column needs both. Members are initialised in the order they are declared, so the
    // declarations below have to keep this order.
    Words()
        : language_(Localisation::CurrentLanguage()),
          table_(LocaTable::Read("EpilogueScreen_{language}.tsv", language_)),
          column_(LanguageColumn::For(table_, language_)) {}
    // A cell that is empty in the player's language falls back to the English column. If that is
    // empty too, the search goes on to later rows with the same ID, and finally the id itself
    // comes back in brackets, for example "(SaveFailed)".
    std::string operator()(std::string_view id) const {
        for (const CSVHelper::Line line : table_)
            if (line["ID"] == id) {
                std::string text(line[column_]);
                if (text.empty()) text = std::string(line["English"]);
                if (!text.empty()) return LocaTable::LineBreaks(text);
            }
        return "(" + std::string(id) + ")";
    }

private:
    Localisation::Language language_;
    CSVHelper table_;
    std::string column_;
};

// Restarts from the full size of 32, because the field may have been shrunk for an earlier text,
// then drops one point at a time until the text fits or reaches 22. That is ten steps at the most.
// The text has to be set in the field beforehand, as its preferred height is what gets measured.
void FitToBox(engine::Text& text) {
    auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    text.SetFontSize(kStoryFontSize);
    while (text.FontSize() > kSmallestFontSize && text.PreferredHeight() > rect->GetRect().height)
        text.SetFontSize(text.FontSize() - 1);
}

// The search goes up the hierarchy because the typer is not always on the text's own object:
// AddTyper puts it on the card or page that holds the field.
TextMeshTyper* TyperOf(engine::Text& field) {
    return field.gameObject().GetComponentInParent<TextMeshTyper>(true);
}

// The run behind the scene as the epilogue's screens see it.
class RunServices : public EpilogueSceneServices {
public:
    // Without a run the ending reads as Continue, which is the value Build also treats as not
    // lost.
    keys::Ending RunEnding() const override {
        DataController* run = DataController::instance.Get();
        return run ? run->ending : keys::Ending::Continue;
    }
    void PrepareNextChapter() override {
        if (DataController* run = DataController::instance.Get()) run->PrepareNextChapter();
    }
    bool SaveAtChapterEnd() override {
        // The && chain stops at the first failure, so pending writes are waited for only after
        // Save has accepted the job. With no serialiser the result is false, and the caller learns
        // that nothing was saved.
        SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
        // Waited for: the page says at once when the chapter's end could not be saved, and
        // the player reads it for longer than the write takes.
        return saves && saves->Save(SaveGameSerialiser::SavePoint::EndOfChapter) &&
               saves->WaitForPendingWrites();
    }
    void DeleteLastSaveIfResistanceMode() override {
        SaveGameSerialiser::DeleteLastSaveIfResistanceMode();
    }
    std::string GroupStoryText(keys::StoryID story) const override {
        return ChapterTexts::GetGroupStory(story);
    }
    // The whole text goes into the field first so that FitToBox can choose the size for its full
    // length; typing then runs at that fixed size. Without a typer the text is already complete,
    // so the finished message is broadcast at once and whoever waits for it is not left waiting.
    void Type(engine::Text& field, const std::string& text) override {
        field.SetText(text);
        FitToBox(field);
        if (TextMeshTyper* typer = TyperOf(field))
            typer->StartPrintingStory(text);
        else
            field.gameObject().BroadcastMessage("MeshTyperFinished");
    }
    void FinishTyping(engine::Text& field) override {
        // Without a typer there is nothing to finish, because Type has already shown the whole
        // text.
        if (TextMeshTyper* typer = TyperOf(field)) typer->EndOfStory();
    }
    void NoteInMessageLog(const std::string& text) override {
        GameMessageLog::NewLogEntry(text, 0, LogMessageType::Default);
    }
};

// A centred column that stretches with the screen's height: both anchors sit at the middle
// horizontally but at bottom and top vertically. The offsets then give a width of 860 and keep 48
// free above and below.
engine::RectTransform* Card(engine::GameObject& root, const std::string& name) {
    engine::RectTransform* card = engine::RectTransform::CreateObject(name, &root);
    card->SetAnchors({0.5f, 0}, {0.5f, 1});
    card->SetOffsetMin({-kCardWidth / 2, kScreenMargin});
    card->SetOffsetMax({kCardWidth / 2, -kScreenMargin});
    MenuWidgets::Fill(card, ShellLook::kPaper);
    return card;
}

// The box is placed by its centre, hence the half height: -28 - 35 = -63 puts its upper edge 28
// below the top of the card.
engine::Text* Title(engine::RectTransform* card, const std::string& words) {
    engine::RectTransform* rect =
        MenuWidgets::Box("Title", card->gameObject(), {0.5f, 1}, {0, -kPadding - kTitleHeight / 2},
                         {kInnerWidth, kTitleHeight});
    engine::Text* text =
        MenuWidgets::Label(rect->gameObject(), "Text", kTitleFontSize, ShellLook::kInk);
    text->SetText(words);
    return text;
}

// The text between the card's top part and its button, typed out by its typewriter.
engine::Text* Body(engine::RectTransform* card, const std::string& name, float top, float bottom) {
    engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &card->gameObject());
    // The box stretches with the card: bottom and top are the distances kept free at each end, so
    // the text area takes whatever height remains.
    rect->SetAnchors({0.5f, 0}, {0.5f, 1});
    rect->SetOffsetMin({-kInnerWidth / 2, bottom});
    rect->SetOffsetMax({kInnerWidth / 2, -top});
    auto* text = rect->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(kStoryFontSize);
    text->SetColor(ShellLook::kInk);
    text->SetWrapping(true);
    text->SetAlignment(engine::TextAnchor::UpperLeft);
    text->SetRaycastTarget(false);
    return text;
}

// The typer writes into the given text, which may sit on a child of the object that carries the
// typer. TyperOf relies on that object being the text's own or one of its parents.
TextMeshTyper* AddTyper(engine::GameObject& on, engine::Text* text) {
    auto* typer = on.AddComponent<TextMeshTyper>();
    typer->m_TextComponent = engine::Ref<engine::Text>(text);
    typer->timeBetweenCharactersSet = kSecondsPerCharacter;
    return typer;
}

// Placed by its centre at 28 + 42 = 70 above the lower edge, the button covers the heights from 28
// to 112. The callers below reserve at least 168 for it under their text.
engine::Button* Button(engine::RectTransform* card, const std::string& name,
                       const std::string& label, std::function<void()> onClick) {
    engine::Button* button = MenuWidgets::TextButton(card->gameObject(), name, {0.5f, 0},
                                                     {0, kPadding + kButtonHeight / 2},
                                                     {480, kButtonHeight}, ShellLook::kAccent);
    MenuWidgets::FirstText(&button->gameObject())->SetText(label);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// "Chapter 2 · 1936", from the loading screen's words; nothing rather than a bracketed key.
std::string ChapterTitle(GameSystemData::Chapter chapter) {
    const std::string word = Localisation::texts().GetLoadingScreenText(chapter, 0);
    const std::string title = Localisation::texts().GetLoadingScreenText(chapter, 1);
    // Either part being empty or starting with a bracket, the mark of a key without text, drops
    // the whole title. The chapter value counts from zero, so one is added for display.
    if (word.empty() || word.front() == '(' || title.empty() || title.front() == '(') return {};
    return LocalisationTexts::NumberedChapter(word, static_cast<int>(chapter) + 1) + " · " + title;
}

// Makes one card per chapter and stores its parts in the controller under the same index, so that
// card, text and note of chapter 2 are all at index 1. The cards lie over each other in the same
// place, and each starts inactive.
void BuildChapterEndPages(New_EpilogueController& controller, engine::GameObject& root,
                          const std::string& continueWord) {
    // The click handlers keep this Ref and look the controller up at the moment of the click, so a
    // click after its destruction does nothing.
    engine::Ref<New_EpilogueController> ref(&controller);
    for (int c = 0; c < 4; ++c) {
        const auto chapter = static_cast<GameSystemData::Chapter>(c);
        engine::RectTransform* card = Card(root, "ChapterEnd" + std::to_string(c + 1));
        Title(card, ChapterTitle(chapter));
        // Leaves 3 * 28 + 84 + 60 = 228 below the story. The button ends at 112, and the note, 60
        // high around its centre at 170, covers 140 to 200, so each is 28 away from its neighbour.
        const float bottom = 3 * kPadding + kButtonHeight + 60;
        engine::Text* text = Body(card, "Story", kPadding + kTitleHeight + kPadding, bottom);
        AddTyper(card->gameObject(), text);
        engine::RectTransform* noteRect =
            MenuWidgets::Box("SaveFailed", card->gameObject(), {0.5f, 0},
                             {0, 2 * kPadding + kButtonHeight + 30}, {kInnerWidth, 60});
        engine::Text* note =
            MenuWidgets::Label(noteRect->gameObject(), "Text", 22, ShellLook::kAccent);
        // Hidden by default; the controller gets a reference to the note so that it can show it
        // when the save fails.
        note->gameObject().SetActive(false);
        Button(card, "Continue", continueWord, [ref] {
            if (New_EpilogueController* c = ref.Get()) c->ChapterScreenContinue();
        });
        const auto index = static_cast<size_t>(c);
        controller.chapterEndScreens[index] = engine::Ref<engine::GameObject>(&card->gameObject());
        controller.chapterEndTexts[index] = engine::Ref<engine::Text>(text);
        controller.saveFailedNotes[index] = engine::Ref<engine::Text>(note);
        card->gameObject().SetActive(false);
    }
}

// Stacks the pages on one card, each with its own portrait, story text and typer, and adds them to
// the controller in page order. The shared button belongs to the card and not to a page, so it
// stays in place while pages change.
void BuildLifeStories(New_EpilogueController& controller, engine::GameObject& root,
                      const Words& words, int pages) {
    engine::Ref<New_EpilogueController> ref(&controller);
    engine::RectTransform* card = Card(root, "LifeStories");
    for (int i = 0; i < pages; ++i) {
        engine::RectTransform* pageRect =
            MenuWidgets::Stretched("Page" + std::to_string(i + 1), card->gameObject());
        // The height is fixed at 240 and the width follows the portrait frame's proportions; a
        // frame of 3 to 4 would be 180 wide.
        engine::RectTransform* frame = MenuWidgets::Box(
            "Portrait", pageRect->gameObject(), {0.5f, 1}, {0, -kPadding - kPortraitHeight / 2},
            {kPortraitHeight * PortraitContainer::kFrame.x / PortraitContainer::kFrame.y,
             kPortraitHeight});
        PortraitContainer* portrait = PortraitContainer::Create(frame->gameObject(), "Face");
        const float top = kPadding + kPortraitHeight + kPadding;
        // The page fills the card, so offsets count from the card's edges: the story starts 28 +
        // 240 + 28 = 296 below the top and ends 168 above the bottom, clear of the button.
        engine::Text* text = Body(pageRect, "Story", top, 3 * kPadding + kButtonHeight);
        auto* page = pageRect->gameObject().AddComponent<EpilogueCharacter>();
        page->portrait = engine::Ref<PortraitContainer>(portrait);
        page->story = engine::Ref<engine::Text>(text);
        AddTyper(pageRect->gameObject(), text);
        controller.epilogueCharacters.emplace_back(page);
        pageRect->gameObject().SetActive(false);
    }
    // This button and the one on the summary card both call GroupEpilogueButton, so the method has
    // to tell from the controller's own state which step comes next.
    engine::Button* button = Button(card, "ToSummary", words("ToSummary"), [ref] {
        if (New_EpilogueController* c = ref.Get()) c->GroupEpilogueButton();
    });
    controller.characterEpilogueButton = engine::Ref<engine::GameObject>(&button->gameObject());
    button->gameObject().SetActive(false);
    controller.characterEpilogueScreen = engine::Ref<engine::GameObject>(&card->gameObject());
    card->gameObject().SetActive(false);
}

// The lost flag affects just the label of the leave button here; the click handler is the same for
// both outcomes.
void BuildSummary(New_EpilogueController& controller, engine::GameObject& root, const Words& words,
                  bool lost) {
    engine::Ref<New_EpilogueController> ref(&controller);
    engine::RectTransform* card = Card(root, "Summary");
    engine::RectTransform* pictures =
        MenuWidgets::Box("Memorial", card->gameObject(), {0.5f, 1},
                         {0, -kPadding - kMemorialHeight / 2}, {kInnerWidth, kMemorialHeight});
    // The pictures share one box and all start inactive. Each carries its story id in
    // leaderMission, the value by which the fitting one can be picked out.
    for (ID id : MemorialTexts()) {
        const std::string name = engine::Enum<ID>::Name(id);
        engine::RectTransform* rect = MenuWidgets::Stretched(name, pictures->gameObject());
        auto* image = rect->gameObject().AddComponent<engine::Image>();
        // The path is the folder plus the enum name, such as "Memorials/GroupSum_NOTHING".
        // Renaming an id therefore means renaming its picture as well.
        image->SetVectorImage(engine::Picture::Of(
            engine::Resources::Load<engine::VectorImage>(std::string(kMemorialFolder) + name)));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        auto* memorial = rect->gameObject().AddComponent<EpilogueMemorial>();
        memorial->leaderMission = id;
        rect->gameObject().SetActive(false);
    }
    const float top = kPadding + kMemorialHeight + kPadding;
    engine::Text* text = Body(card, "Story", top, 3 * kPadding + kButtonHeight);
    AddTyper(card->gameObject(), text);
    controller.groupEpilogueText = engine::Ref<engine::Text>(text);
    const std::string leave =
        lost ? Localisation::ui().StartText(LocalisationUI::Start::ReturnToMainMenu)
             : Localisation::ui().StartText(LocalisationUI::Start::Credits);
    (void)words;
    engine::Button* button = Button(card, "Leave", leave, [ref] {
        if (New_EpilogueController* c = ref.Get()) c->GroupEpilogueButton();
    });
    controller.groupEpilogueButton = engine::Ref<engine::GameObject>(&button->gameObject());
    button->gameObject().SetActive(false);
    controller.groupEpilogueScreen = engine::Ref<engine::GameObject>(&card->gameObject());
    card->gameObject().SetActive(false);
}

}  // namespace

void Build(engine::Scene scene) {
    const Words words;
    engine::RectTransform* canvas = MenuWidgets::Canvas(scene.Name(), kSortingOrder, scene);
    engine::GameObject& root = canvas->gameObject();
    // The root is switched off before any component is added, so the controller does not run with
    // half of its references set.
    root.SetActive(false);
    MenuWidgets::Fill(MenuWidgets::Stretched("Background", root), {0.10f, 0.10f, 0.11f, 1});
    auto* controller = root.AddComponent<New_EpilogueController>();
    controller->epilogueGenerator =
        engine::Ref<EpilogueGenerator>(root.AddComponent<EpilogueGenerator>());
    controller->services = std::make_shared<RunServices>();
    controller->saveFailedText = words("SaveFailed");

    DataController* run = DataController::instance.Get();
    // Lost means a run that has ended in any way other than the outro. Continue is not an ending
    // yet, and without a run the flag stays false.
    const bool lost =
        run && run->ending != keys::Ending::Continue && run->ending != keys::Ending::GameEnd_Outro;
    // Pages are built up front, at least as many as the default maximum group and more if the run
    // allows more. With a default of 5 and a maxMember of 7, say, there would be 7; without a run
    // it would be 5.
    const int pages =
        std::max(DataController::kDefaultMaxMember, run ? std::max(run->maxMember, 1) : 1);
    BuildChapterEndPages(*controller, root,
                         Localisation::ui().BaseText(LocalisationUI::Base::Continue));
    BuildLifeStories(*controller, root, words, pages);
    BuildSummary(*controller, root, words, lost);
    // Has to come last: the generator, the services and all screens are in place by now, so the
    // controller can start.
    root.SetActive(true);
}

}  // namespace EpilogueScene
