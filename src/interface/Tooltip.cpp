/*
 * Fills, places and times the one tooltip card. A request stores its value and type on the current
 * instance, UpdateText turns them into picture, title and description, and Show places the card
 * and starts the timer that ends in ActualShow. The key in descriptionID is built in two steps
 * along the way, a type prefix and then the value's name, and serves both for looking up texts and
 * as placeholder text. Touch adds a second way in, where a frame number shared by TouchPressed and
 * Update stops one press from both opening and closing the card.
 */
#include "interface/Tooltip.h"

#include "base/RunState.h"
#include "base/VOVER_Const.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/TextTools.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "interface/TooltipNearMouse.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"

namespace {

using Language = Localisation::Language;

template <class E>
std::string NameOf(E value) {
    return engine::Enum<E>::Name(value);
}

// Every blank-separated word gets a capital; the text always ends with one blank, as the
// inventory's names do, so titles from both read alike.
std::string Capitalised(std::string_view text) {
    std::string out;
    for (std::string_view word : engine::TextTools::Split(text, ' ')) {
        // An empty word adds just its blank; "level up" comes out as "Level Up " with the closing
        // blank.
        if (!word.empty()) out += engine::TextTools::UpperFirst(word, "root");
        out += ' ';
    }
    return out;
}

// Only these languages write gender tokens into titles.
bool GendersTitles(Language language) {
    return language == Language::French || language == Language::Spanish ||
           language == Language::Russian;
}

// An id from a caller that names no value of the kind shows nothing rather than a card about
// a number.
template <class E>
bool Store(int id, E& field, Tooltip::TooltipType type) {
    const E value = static_cast<E>(id);
    // Checked before the field is written, so a refused id leaves the old value. For Map, 0 to 3
    // are stored, while 4 is logged and returns false.
    if (!engine::Enum<E>::IsDefined(value)) {
        engine::Log::Warning("Tooltip\t" + std::to_string(id) + " is no " + NameOf(type) +
                             " value; no card is shown\n");
        return false;
    }
    field = value;
    return true;
}

}  // namespace

const engine::MethodTable* Tooltip::GetMethods() const {
    // The name has to match the string that Show hands to Invoke and CancelInvoke.
    static const engine::MethodTable table{engine::Method("ActualShow", &Tooltip::ActualShow)};
    return &table;
}

void Tooltip::Awake() {
    // The newest card wins. The instance is moved to it right away, so the older card's OnDestroy
    // no longer finds itself there and leaves the new reference alone.
    if (Tooltip* older = instance.Get(); older && older != this) engine::Destroy(older);
    instance = engine::Ref<Tooltip>(this);
    engine::SceneManager::sceneLoaded.Subscribe(
        this, [](engine::Scene, engine::LoadSceneMode) { Tooltip::Hide(); });
}

void Tooltip::Start() {
    // Kept because placing the card overwrites the rect's pivot; each placement has to start from
    // the original one, not from the last flip.
    if (auto* rect = GetComponent<engine::RectTransform>()) defaultPivot = rect->Pivot();
    Show(false);
}

void Tooltip::OnDestroy() {
    // The event is static and outlives the card, so the subscription has to go with its owner.
    engine::SceneManager::sceneLoaded.UnsubscribeOwner(this);
    if (instance.Get() == this) instance.Reset();
}

void Tooltip::ShowItem(ItemData::ItemKey shownItem) {
    Tooltip* card = instance.Get();
    if (!card) {
        engine::Log::Info("Missing Instance");
        return;
    }
    card->item = shownItem;
    card->tooltipType = TooltipType::Item;
    // The text comes before Show, because placement reads the card's size and Refit may change it.
    card->UpdateText();
    card->Show(true);
}

void Tooltip::ShowAction(keys::ActionKey shownAction, keys::DistrictKey shownDistrict) {
    Tooltip* card = instance.Get();
    if (!card) {
        engine::Log::Info("Missing Instance");
        return;
    }
    card->action = shownAction;
    card->district = shownDistrict;
    card->tooltipType = TooltipType::Action;
    card->UpdateText();
    card->Show(true);
}

void Tooltip::ShowElement(int id, TooltipType type) {
    Tooltip* card = instance.Get();
    if (!card) {
        engine::Log::Info("Missing Instance");
        return;
    }
    card->tooltipType = type;
    bool stored = false;
    switch (type) {
        case TooltipType::Item:
            // ShowItem fills and shows the card itself, hence the return instead of the shared
            // ending below.
            if (Store(id, card->item, type)) ShowItem(card->item);
            return;
        case TooltipType::Action:
            // The caller gives no district, so a fixed one fills the field. The card's text does
            // not depend on it: FillAction takes the district from the action's own row.
            if (Store(id, card->action, type)) ShowAction(card->action, keys::DistrictKey::MITTE);
            return;
        case TooltipType::Ability:
            stored = Store(id, card->ability, type);
            break;
        case TooltipType::DisruptionResult:
            stored = Store(id, card->disruptionResult, type);
            break;
        case TooltipType::Unsorted:
            stored = Store(id, card->unsorted, type);
            break;
        case TooltipType::Map:
            stored = Store(id, card->map, type);
            break;
        case TooltipType::District:
            stored = Store(id, card->district, type);
            break;
        case TooltipType::PoliticalView:
            stored = Store(id, card->politicalView, type);
            break;
        case TooltipType::OccupationCathegory:
            stored = Store(id, card->job, type);
            break;
        case TooltipType::Quirk:
            stored = Store(id, card->quirk, type);
            break;
        case TooltipType::MemberStatus:
            stored = Store(id, card->memberStatus, type);
            break;
        // Types without a field on the card, such as MaritalStatus or Escalation, end here and
        // leave the card shown or hidden as it was.
        default:
            engine::Log::Warning("Undefined for Entry " + NameOf(type));
            return;
    }
    if (!stored) return;
    card->UpdateText();
    card->Show(true);
}

void Tooltip::Hide() {
    if (Tooltip* card = instance.Get()) card->Show(false);
}

void Tooltip::TouchPressed(int id, TooltipType type, MemberData::Gender gender) {
    Tooltip* card = instance.Get();
    if (!card) {
        engine::Log::Info("Missing Instance");
        return;
    }
    const int frame = engine::Time::frameCount();
    // Update may already have closed the card for this very press. Without this check a press on
    // an icon would close the card and open it again in the same frame.
    if (card->touchFrame_ == frame) return;
    card->touchFrame_ = frame;
    // Only a card opened by touch is closed by the press. One raised by hovering is filled anew
    // and from then on counts as opened by touch.
    if (card->activated && card->shownByTouch_) {
        card->Show(false);
        return;
    }
    // Set before ShowElement, whose UpdateText reads it for the gendered titles and descriptions.
    card->usedGender = gender;
    ShowElement(id, type);
    // Copied from activated rather than set to true, since ShowElement may have refused the id and
    // left the card hidden.
    card->shownByTouch_ = card->activated;
}

void Tooltip::Update() {
    // Cards raised by hovering are left to Hide; only touch cards close on the next press.
    if (!activated || !shownByTouch_) return;
    const int frame = engine::Time::frameCount();
    // The press that opened the card in this frame is still in its Began phase and would close it
    // at once. If it opened in frame 100, frame 101 is the first that can close it here.
    if (touchFrame_ == frame) return;
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) {
            touchFrame_ = frame;
            Show(false);
            return;
        }
}

bool Tooltip::Visible() const { return tooltipCard && tooltipCard->ActiveSelf(); }

// A hide also drops the pending appearance: otherwise show, hide and show again within the
// delay would let the first request's timer bring the card up early. Two shows in a row keep
// the first timer, so a card asked for again while waiting is not pushed further back.
void Tooltip::Show(bool active) {
    // Records the request, not what is on screen: during the delay activated is true while Visible
    // is still false.
    activated = active;
    if (!active) {
        shownByTouch_ = false;
        CancelInvoke("ActualShow");
        if (tooltipCard) tooltipCard->SetActive(false);
        return;
    }
    if (!tooltipCard) return;
    // Looked up on the first show and then kept. The camera below is fetched at every show, as the
    // main camera can differ between scenes.
    if (!canvas) canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>(true));
    if (engine::Canvas* used = canvas.Get()) {
        used->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        used->SetWorldCamera(engine::Camera::Main());
        used->SetSortingLayerName(std::string(VOVER_Const::UILAYER_Foreground));
    }
    // Follows the canvas setup, whose area the placement measures against. The position is that of
    // the pointer at the request; ActualShow does not move the card again.
    PlaceAtMouse();
    Invoke("ActualShow", delayToShow);
}

void Tooltip::PlaceAtMouse() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (canvas && rect) TooltipNearMouse::SetToMousePosition(*canvas, *rect, defaultPivot);
}

void Tooltip::ActualShow() {
    // Runs after the delay, so the request and the card object are both tested again at that
    // moment.
    if (activated && tooltipCard) tooltipCard->SetActive(true);
}

void Tooltip::UseImage(SVG image) {
    // The picture chooses between two layouts: with one, the icon and its pair of texts are
    // enabled, without one the other pair. SetTitle and SetDescription write both pairs, so they
    // may run before or after this.
    const bool has = image != nullptr;
    if (icon) {
        icon->SetVectorImage(engine::Picture::Of(image));
        icon->SetEnabled(has);
    }
    if (titleWithIcon) titleWithIcon->SetEnabled(has);
    if (description) description->SetEnabled(has);
    if (titleNoIcon) titleNoIcon->SetEnabled(!has);
    if (descriptionNoIcon) descriptionNoIcon->SetEnabled(!has);
}

void Tooltip::SetTitle(const std::string& title) {
    if (titleWithIcon) titleWithIcon->SetText(title);
    if (titleNoIcon) titleNoIcon->SetText(title);
}

void Tooltip::SetDescription(const std::string& text) {
    if (description) description->SetText(text);
    if (descriptionNoIcon) descriptionNoIcon->SetText(text);
}

std::string Tooltip::ReplaceActionTokens(std::string text, keys::ActionKey) const { return text; }

// The action card writes its row's texts as they stand: action names carry their own case and
// have no gender forms.
void Tooltip::FillAction() {
    // Completes the "Action_" prefix set by UpdateText, giving for instance "Action_FREE_PARTNER".
    descriptionID += NameOf(action);
    RunState* run = RunState::Current();
    // Null without a current run or when the run has no data for the action. The card then shows
    // the action's name, no picture and the key in brackets as its description.
    ActionData::Ref row = run ? run->FindActionData(action) : nullptr;
    LocalisationVariables& vars = Localisation::vars();
    std::string title;
    std::string text;
    if (row) {
        const keys::DistrictKey own = row->chapterDistrict;
        title = vars.ActionName(action, own, MemberData::Gender::none);
        text = engine::TextTools::ReplaceAll(row->ActionTexts().description, "{district}",
                                             LocalisationVariables::District(own));
    } else {
        title = vars.ActionName(action);
        text = "(" + descriptionID + " description)";
    }
    // These two actions can carry tokens for a partner. The base method returns the text
    // unchanged; a derived card can override it to fill them in.
    if (action == keys::ActionKey::SEARCH_FOR_PARTNER || action == keys::ActionKey::FREE_PARTNER) {
        title = ReplaceActionTokens(std::move(title), action);
        text = ReplaceActionTokens(std::move(text), action);
    }
    UseImage(row ? IconManager::GetSVG(row->actionType) : nullptr);
    SetTitle(title);
    SetDescription(text);
}

// Does more than return the title: it also appends the value's name to descriptionID and sets the
// picture. UpdateText therefore has to call it exactly once per fill, after writing the prefix and
// before looking up the description.
std::string Tooltip::TypeTitle(MemberData::Gender gender) {
    LocalisationVariables& vars = Localisation::vars();
    const LocalisationUI& ui = Localisation::ui();
    switch (tooltipType) {
        case TooltipType::Item:
            descriptionID += NameOf(item);
            UseImage(IconManager::GetSVG(item));
            return vars.Item(item);
        case TooltipType::Ability:
            descriptionID += NameOf(ability);
            UseImage(IconManager::GetSVG(ability));
            return LocalisationVariables::Ability(ability);
        case TooltipType::DisruptionResult:
            descriptionID += NameOf(disruptionResult);
            UseImage(IconManager::GetSVG(disruptionResult));
            return ui.DisruptionResult(disruptionResult);
        case TooltipType::Unsorted: {
            descriptionID += NameOf(unsorted);
            // Clears the previous card's picture for the whole group; of these terms just Moral
            // then sets one of its own.
            UseImage(nullptr);
            switch (unsorted) {
                case Unsorted::Moral:
                    UseImage(IconManager::UngroupedSVG(std::string(VOVER_Const::PIC_MoralIcon)));
                    return ui.ActionText(LocalisationUI::Action::Morale);
                case Unsorted::LevelUp:
                    return Localisation::texts().ShortUItext(VOVER::ShortUItext::LevelUp_Title);
                case Unsorted::RequiredMember:
                    return ui.ActionText(LocalisationUI::Action::RequiredMembers);
                case Unsorted::SuccessChance:
                    return ui.ActionText(LocalisationUI::Action::ChanceOfSuccess);
                case Unsorted::Risk:
                    return ui.ActionText(LocalisationUI::Action::Risk);
                default:
                    // The remaining terms take their title from the loaded texts under the
                    // finished key, such as "Unsorted_Heat".
                    return Title(descriptionID, MemberData::Gender::none);
            }
        }
        case TooltipType::Map: {
            const std::string name = NameOf(map);
            descriptionID += name;
            if (map == Map::SAmember) {
                // Looked up only when shown, so a missing picture costs a warning on the card
                // rather than at every start.
                if (!saMemberImage) saMemberImage = IconManager::UngroupedSVG(name);
                UseImage(saMemberImage);
            } else {
                // Gestapo, for example, asks for "icon_Gestapo", while SAmember above uses its
                // bare name.
                UseImage(IconManager::UngroupedSVG("icon_" + name));
            }
            // Matched by spelling, not by number, so a Map value needs a CityMap value of the same
            // name to get a localised title. Otherwise its own name is shown with blanks for
            // underscores.
            if (auto element = engine::Enum<LocalisationUI::CityMap>::Parse(name))
                return ui.CityMapText(*element);
            engine::Log::Warning("Loca\tNot localised Map element:" + name + "\n");
            return engine::TextTools::ReplaceAll(name, "_", " ");
        }
        case TooltipType::District:
            descriptionID += NameOf(district);
            UseImage(nullptr);
            return LocalisationVariables::District(district);
        case TooltipType::PoliticalView:
            descriptionID += NameOf(politicalView);
            UseImage(IconManager::GetSVG(politicalView));
            return vars.PoliticalView(politicalView, gender);
        case TooltipType::OccupationCathegory:
            descriptionID += NameOf(job);
            UseImage(IconManager::GetSVG(job));
            return vars.OccupationCathegory(job, gender);
        case TooltipType::Quirk:
            descriptionID += NameOf(quirk);
            UseImage(IconManager::GetSVG(quirk));
            return vars.Quirk(quirk, gender);
        case TooltipType::MemberStatus:
            descriptionID += NameOf(memberStatus);
            UseImage(nullptr);
            return Title(descriptionID, gender);
        default:
            break;
    }
    // The icon of the card shown before would describe something else.
    engine::Log::Warning("Undefined for " + NameOf(tooltipType));
    // Replaces the prefix instead of extending it, so the description lookup can hardly hit and
    // the bracketed placeholder names the type.
    descriptionID = "Type: " + NameOf(tooltipType);
    UseImage(nullptr);
    return "Missing Type!";
}

void Tooltip::UpdateText() {
    if (Localisation* manager = Localisation::instance.Get()) {
        // Loads on first use and again after a language change. Without a manager the texts
        // already loaded stay in use.
        if (TooltipTexts::currentlyLoadedLanguage != manager->usedLanguage || descriptions.empty())
            LoadTooltips(manager->usedLanguage);
    }
    // Stands in the player's gender when none was given. The result is written back, so later
    // cards keep it until a caller sets another.
    if (usedGender == MemberData::Gender::none)
        if (RunState* run = RunState::Current())
            if (auto player = run->Player()) usedGender = player->gender;
    // Starts the key afresh for every fill; otherwise the names appended below would pile up from
    // card to card.
    descriptionID = NameOf(tooltipType) + "_";

    // Leaves before the capitals and gender tokens below, which action texts must not go through.
    if (tooltipType == TooltipType::Action) {
        FillAction();
        Refit();
        return;
    }
    std::string title = Capitalised(TypeTitle(usedGender));
    if (GendersTitles(Localisation::CurrentLanguage()))
        title = Localisation::ReplaceGenderTextToken(std::move(title), usedGender, 0);
    SetTitle(title);

    std::string text;
    // Quirk descriptions come from the localisation variables and not from the table, so they
    // never reach the placeholder below.
    if (tooltipType == TooltipType::Quirk) {
        text = Localisation::ReplaceGenderTextToken(Localisation::vars().QuirkDescription(quirk),
                                                    usedGender, 0);
    } else if (auto found = descriptions.find(descriptionID); found != descriptions.end()) {
        text = Localisation::ReplaceGenderTextToken(found->second, usedGender, 0);
    } else {
        // A missing text shows its key, for example "(District_MITTE description)", which tells
        // which entry to add.
        text = "(" + descriptionID + " description)";
    }
    SetDescription(text);
    Refit();
}
