/*
 * Shows a contact's perk as a card with portrait, texts and bonus line, slides it in and out, and
 * passes the use of the bonus on to the ledger. Initialise fills the fields and remembers the key,
 * which the language refresh and ApplyEffect rely on later, so it has to run before MoveIn. MoveIn
 * starts the InOut coroutine, which owns the sliding and leaving flags. For the message log,
 * AttachToLog builds a card and subscribes it, and Announce then fills and slides it for each
 * bonus reported.
 */
#include "perks/PerkCard.h"

#include <algorithm>
#include <string>

#include "base/RunState.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "members/Portrait_UniqueOrMember.h"
#include "members/ProgressTracker.h"
#include "perks/ContactsLedger.h"
#include "perks/PerkContact.h"
#include "ui/CardSlide.h"
#include "ui/GameMessageLog.h"
#include "ui/ShellLook.h"

namespace {

using BonusType = PerkBonus::BonusType;

std::string PerkName(keys::PerkKey key) { return engine::Enum<keys::PerkKey>::Name(key); }

// Gives null both for a missing object and for one whose transform is not a RectTransform.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(&object->transform()) : nullptr;
}

bool Holds(const std::vector<keys::ActionKey>& tokens, keys::ActionKey key) {
    return std::find(tokens.begin(), tokens.end(), key) != tokens.end();
}

// The action an Action bonus is shown by: the one a marker waits for, else a locked marker's.
keys::ActionKey ShownAction(const PerkBonus& bonus) {
    CityMapController* map = CityMapController::instance.Get();
    if (!map) return keys::ActionKey::NONE;
    // The first matching marker in the map's order wins, not the first token of the bonus: with
    // tokens A and B and a single marker waiting for B, the result is B.
    for (const auto& [key, ref] : map->actionmarkerInScene()) {
        const CM_ActionMarker* marker = ref.Get();
        if (marker && marker->actionData &&
            marker->actionData->requiredTokenData != keys::ActionKey::NONE &&
            Holds(bonus.actionToken, marker->actionData->requiredTokenData))
            return marker->actionData->requiredTokenData;
    }
    // Reached only when no marker waits for one of the tokens; here the order of the bonus's own
    // tokens decides.
    for (keys::ActionKey token : bonus.actionToken)
        if (const CM_ActionMarker* marker = map->FindActionMarker(token);
            marker && marker->lockedViaMap)
            return token;
    return keys::ActionKey::NONE;
}

}  // namespace

void PerkCard::Awake() {
    // A shown card follows the language once the perk texts are read again.
    textsSubscription_ = ProgressTracker::PerkTextsUpdated.Subscribe(this, [this] {
        // A hidden card is left alone, since it is filled anew before it is next announced. If the
        // ledger no longer knows the key, the old texts stay.
        if (!Visible() || myKey == keys::PerkKey::NONE) return;
        if (std::shared_ptr<PerkBonus> bonus = ContactsLedger::Bonus(myKey)) Initialise(*bonus);
    });
}

// The subscribed handler captures this card, so it must not outlive it.
void PerkCard::OnDestroy() { ProgressTracker::PerkTextsUpdated.Unsubscribe(textsSubscription_); }

void PerkCard::Start() {
    if (engine::RectTransform* rect = RectOf(card.Get())) basePosition = rect->AnchoredPosition();
}

const engine::MethodTable* PerkCard::GetMethods() const {
    static const engine::MethodTable table{engine::Method("Hide", &PerkCard::Hide)};
    return &table;
}

// Looks at the card's face and not at the holder, which can stay active while nothing is shown.
bool PerkCard::Visible() const { return card && card->ActiveSelf(); }

// Changes only the contents. Whether the card is visible and where it stands is left to Show and
// MoveIn.
void PerkCard::Initialise(const PerkBonus& bonusData) {
    myKey = bonusData.key;
    RunState* run = RunState::Current();
    // Both start empty and stay so when no action is found or the bonus type has no display. The
    // icon and its ground are then hidden and the bonus line is cleared, so nothing of the
    // previous contact remains.
    IconManager::SVG icon;
    std::string line;
    if (bonusData.bonusType == BonusType::Action) {
        const keys::ActionKey shown = ShownAction(bonusData);
        // Without a run or a shown action there is no row, which leads to the warning below
        // instead of a failed lookup.
        ActionData::Ref row =
            run && shown != keys::ActionKey::NONE ? run->FindActionData(shown) : nullptr;
        if (row) {
            line = Localisation::vars().ActionName(shown);
            icon = IconManager::GetSVG(row->actionType);
        } else {
            engine::Log::Warning("Perk\tNo Action for " + PerkName(myKey) + "\n");
        }
        if (engine::Image* image = bonusIcon.Get()) miniTooltip::Set(*image, shown);
    } else if (bonusData.bonusType == BonusType::Item) {
        icon = IconManager::GetSVG(bonusData.item);
        // An amount of 3 gives "+ 3 " followed by the item's name in the current language.
        line = "+ " + std::to_string(bonusData.amount) + " " +
               Localisation::vars().Item(bonusData.item);
        if (engine::Image* image = bonusIcon.Get()) miniTooltip::Set(*image, bonusData.item);
    } else {
        engine::Log::Info("Perk\tUndefined for Bonus Type " +
                          engine::Enum<BonusType>::Name(bonusData.bonusType) + " for " +
                          PerkName(myKey));
    }
    if (engine::Image* image = bonusIcon.Get()) {
        image->gameObject().SetActive(icon != nullptr);
        if (icon) image->SetVectorImage(engine::Picture::Of(icon));
    }
    if (engine::Image* backdrop = iconBG.Get()) backdrop->gameObject().SetActive(icon != nullptr);
    if (engine::Text* field = bonusText.Get()) field->SetText(line);

    // Done before the name, title, gender and portrait are read from the bonus's contact below.
    if (ProgressTracker* tracker = ProgressTracker::instance.Get())
        tracker->GenericCandidateCheck(myKey);
    if (engine::Text* field = contactName.Get()) field->SetText(PerkContact::Name(bonusData));
    if (engine::Text* field = title.Get()) field->SetText(PerkContact::UsedTitle(bonusData));
    if (engine::Text* field = description.Get())
        field->SetText(Localisation::ReplaceGenderTextToken(bonusData.description,
                                                            PerkContact::Gender(bonusData), 0));
    if (Portrait_UniqueOrMember* face = portrait.Get()) {
        // A generic contact that already has a surname brings its own portrait data. A fixed
        // contact, or a generic one without a surname, is looked up by both names joined without a
        // space: "A" and "B" become "AB".
        const auto& person = bonusData.GenericContact();
        if (!bonusData.HasFixedContact() && person && !person->surName.empty())
            face->Fill(person->portraitDataSVG);
        else
            face->Fill(bonusData.contactSurName + bonusData.contactLastName);
    }
}

// Switches only the face. The coroutine runs on this component, which sits on the holder in a card
// made by Build, so hiding the face does not cut it off.
void PerkCard::Show(bool visible) {
    if (card && card->ActiveSelf() != visible) card->SetActive(visible);
}

void PerkCard::MoveIn(bool enter) {
    // A request to leave is dropped when the card is hidden or already on its way out, because it
    // would start the slide again. A request to enter is never dropped: it restarts the slide and
    // the full display time.
    if (!enter && (!Visible() || leaving_)) return;
    Show(true);
    engine::Log::Info("PerkCard\tShow " + PerkName(myKey) + "\n");
    // Two slides must not move the same card at once. The stopped one never reaches its last
    // lines, but the new one sets both flags afresh.
    StopCoroutine(slide_);
    slide_ = StartCoroutine(InOut(enter));
}

void PerkCard::Hide() { MoveIn(false); }

// False when there is no tracker, when the key is no longer among the unused ones, or when the
// tracker reports that the bonus was not applied.
bool PerkCard::ApplyEffect() { return ContactsLedger::Spend(myKey); }

// Entering runs the whole cycle of sliding in, resting and sliding out; otherwise only the slide
// out is run. Both paths end with the card hidden and both flags cleared.
engine::Routine PerkCard::InOut(bool enter) {
    sliding_ = true;
    leaving_ = !enter;
    co_await SlideCard(card, basePosition, startOffsetX, movementTime, enter);
    if (enter) {
        // At rest neither flag is set, so Hide still works and can replace the remaining wait with
        // a slide out at once.
        sliding_ = false;
        float elapsed = 0;
        while (elapsed < visibleTime) {
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
        }
        sliding_ = true;
        // Set before the second slide, so that a Hide during it is ignored.
        leaving_ = true;
        co_await SlideCard(card, basePosition, startOffsetX, movementTime, false);
    }
    Show(false);
    sliding_ = false;
    leaving_ = false;
}

void PerkCard::Announce(const PerkBonus& bonusData) {
    GameMessageLog* log = GameMessageLog::instance.Get();
    engine::GameObject* holder = log ? log->perkCard.Get() : nullptr;
    // The search includes inactive objects, since the holder may be switched off.
    PerkCard* shown = holder ? holder->GetComponentInChildren<PerkCard>(true) : nullptr;
    if (!shown) return;
    // The holder is switched on first because MoveIn starts its coroutine there. An announcement
    // during an earlier one replaces the contents and starts the slide over.
    holder->SetActive(true);
    shown->Initialise(bonusData);
    shown->MoveIn(true);
}

PerkCard* PerkCard::AttachToLog(GameMessageLog& log) {
    engine::GameObject* canvas = log.myCanvas.Get();
    // Without a canvas nothing is built or subscribed, and the log keeps no card.
    if (!canvas) return nullptr;
    // Build returns the card with its face switched off, so the search for graphics below has to
    // include inactive objects.
    PerkCard* card = Build(*canvas, {24, -330});
    // The log's card is a passing notice over whatever screen is open: a click on the controls
    // it slides over (the action screen's close button lies right under it) must reach them.
    for (engine::Graphic* graphic :
         card->gameObject().GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
    log.perkCard = &card->gameObject();
    // The handler captures nothing: Announce finds the card again through the log, which is why
    // the holder is stored there first.
    GameMessageLog::PerkCardShown.Subscribe(
        card, [](engine::GameObject&, const std::shared_ptr<PerkBonus>& bonus) {
            if (bonus) Announce(*bonus);
        });
    return card;
}

// The holder spans the parent and carries the component, while the panel inside it is what slides
// and is switched on and off. restAt runs from the middle of the parent's left edge to the middle
// of the card's: the log's {24, -330} means 24 inwards and 330 below the middle.
PerkCard* PerkCard::Build(engine::GameObject& parent, engine::Vector2 restAt) {
    auto* holder = engine::RectTransform::CreateObject("PerkCard", &parent);
    holder->SetAnchorMin({0, 0});
    holder->SetAnchorMax({1, 1});
    holder->SetSizeDelta({0, 0});
    auto* panel = engine::RectTransform::CreateObject("Card", &holder->gameObject());
    panel->SetAnchorMin({0, 0.5f});
    panel->SetAnchorMax({0, 0.5f});
    panel->SetPivot({0, 0.5f});
    panel->SetSizeDelta({kCardWidth, kCardHeight});
    panel->SetAnchoredPosition(restAt);
    panel->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kPaper);
    auto* accent = engine::RectTransform::CreateObject("Accent", &panel->gameObject());
    accent->SetAnchorMin({0, 0});
    accent->SetAnchorMax({0, 1});
    accent->SetSizeDelta({10, 0});
    accent->SetPivot({0, 0.5f});
    accent->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kInk);
    // Positions inside the card are fractions of its size, counted from the lower left corner, so
    // the layout follows kCardWidth and kCardHeight.
    auto place = [&](const char* name, engine::Vector2 min, engine::Vector2 max) {
        auto* rect = engine::RectTransform::CreateObject(name, &panel->gameObject());
        rect->SetAnchorMin(min);
        rect->SetAnchorMax(max);
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        return rect;
    };
    auto text = [&](const char* name, engine::Vector2 min, engine::Vector2 max, float size,
                    engine::Color colour) {
        auto* field = place(name, min, max)->gameObject().AddComponent<engine::Text>();
        field->SetFontSize(size);
        field->SetColor(colour);
        field->SetWrapping(true);
        return field;
    };
    auto* face = place("Portrait", {0.04f, 0.62f}, {0.20f, 0.95f});
    auto* contactPortrait = Portrait_UniqueOrMember::Create(face->gameObject(), "Face");
    engine::Text* heading =
        text("Title", {0.24f, 0.80f}, {0.96f, 0.95f}, ShellLook::kLineFontSize, ShellLook::kInk);
    engine::Text* name = text("Name", {0.24f, 0.64f}, {0.96f, 0.79f}, 22, ShellLook::kMuted);
    engine::Text* about = text("Description", {0.05f, 0.185f}, {0.96f, 0.62f}, 18, ShellLook::kInk);
    auto* backdrop = place("IconBG", {0.05f, 0.04f}, {0.14f, 0.17f});
    auto* backdropImage = backdrop->gameObject().AddComponent<engine::Image>();
    backdropImage->SetColor(ShellLook::kInk);
    // Inset by 0.005 on each side of the ground behind it, which leaves a thin dark rim around the
    // icon.
    auto* icon = place("Icon", {0.055f, 0.045f}, {0.135f, 0.165f});
    auto* iconImage = icon->gameObject().AddComponent<engine::Image>();
    iconImage->SetPreserveAspect(true);
    icon->gameObject().AddComponent<miniTooltip>();
    engine::Text* line = text("Bonus", {0.17f, 0.04f}, {0.96f, 0.17f}, 22, ShellLook::kInk);
    auto* perkCard = holder->gameObject().AddComponent<PerkCard>();
    perkCard->card = &panel->gameObject();
    perkCard->title = heading;
    perkCard->contactName = name;
    perkCard->description = about;
    perkCard->bonusText = line;
    perkCard->bonusIcon = iconImage;
    perkCard->iconBG = backdropImage;
    perkCard->portrait = contactPortrait;
    // Set here as well as in Start, so that a slide begun before Start has run already knows its
    // resting place.
    perkCard->basePosition = restAt;
    // Hidden until the first MoveIn, so an unfilled card is not seen.
    panel->gameObject().SetActive(false);
    return perkCard;
}
