#include "ui/MissionCard.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/RunState.h"
#include "citymap/CityMapController.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/io/TextTools.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/IconManager.h"
#include "interface/miniTooltip.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "ui/CardSlide.h"
#include "ui/QuitMenue.h"
#include "ui/ShellLook.h"

namespace {

std::string KeyName(keys::ActionKey key) { return engine::Enum<keys::ActionKey>::Name(key); }

bool Has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The person's tokens in a text: the member tokens when it has them, else the involved ones.
std::string FillPerson(std::string text, const MemberData& member) {
    if (Has(text, "{member")) return Localisation::ReplaceMemberOne(std::move(text), &member);
    if (Has(text, "{involved")) return Localisation::ReplaceInvolved(std::move(text), &member, 1);
    return text;
}

bool UnlockedBy(const ActionData& action, keys::ActionKey token) {
    const std::vector<keys::ActionKey>& tokens = action.requiredTokenChapter;
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(&object->transform()) : nullptr;
}

}  // namespace

void MissionCard::Awake() { Provided<UnlockCardSlot>::Provide(*this, *this); }

void MissionCard::OnDestroy() { Provided<UnlockCardSlot>::Withdraw(*this); }

void MissionCard::Start() {
    if (engine::RectTransform* rect = RectOf(card.Get())) basePosition = rect->AnchoredPosition();
    if (card) card->SetActive(false);
}

const engine::MethodTable* MissionCard::GetMethods() const {
    static const engine::MethodTable table{engine::Method("Hide", &MissionCard::Hide),
                                           engine::Method("Show", &MissionCard::Show)};
    return &table;
}

bool MissionCard::Visible() const { return card && card->ActiveSelf(); }

bool MissionCard::ShowForToken(keys::ActionKey token, const MemberData* member) {
    if (!Initialise_RequiredTokenData(token, member)) return false;
    Show();
    return true;
}

bool MissionCard::Initialise_RequiredTokenData(keys::ActionKey unlockTocken,
                                               const MemberData* member) {
    if (unlockTocken == keys::ActionKey::NONE) return false;
    RunState* run = RunState::Current();
    if (!run) return false;
    auto found = [&](const ActionData::Ref& row, std::string_view where) {
        Prepare(row, member);
        engine::Log::Info("MissionCard\t" + std::string(where) + " Token " + KeyName(unlockTocken) +
                          " in " + KeyName(row->actionKey) + "\n");
        return true;
    };
    if (CityMapController* map = CityMapController::instance.Get()) {
        for (const CityMapController::MarkerEntry& entry : map->actionmarkerInScene()) {
            if (!entry.second) continue;
            ActionData::Ref row = run->FindActionData(entry.first);
            if (row && UnlockedBy(*row, unlockTocken))
                return found(row, "ActionMarker: Found chapter-unlocked");
        }
        for (const ActionData::Ref& row : run->allActionData)
            if (row && UnlockedBy(*row, unlockTocken))
                return found(row, "AllActionData: Found chapter-unlocked");
    }
    for (const ActionData::Ref& row : run->allActionData)
        if (row && row->requiredTokenData == unlockTocken)
            return found(row, "AllActionData: Found data-unlocked");
    return false;
}

void MissionCard::Initialise(keys::ActionKey activatedCard) {
    RunState* run = RunState::Current();
    if (!run) return;
    if (ActionData::Ref row = run->FindActionData(activatedCard)) Prepare(row, nullptr);
}

void MissionCard::Prepare(const ActionData::Ref& action, const MemberData* member) {
    usedAction = action;
    usedKey = action->actionKey;
    const keys::DistrictKey district = action->chapterDistrict;
    std::string description = engine::TextTools::ReplaceAll(
        action->ActionTexts().description, "{district}", LocalisationVariables::District(district));
    std::string name;
    if (member) {
        description = FillPerson(std::move(description), *member);
        name =
            FillPerson(Localisation::vars().ActionName(usedKey, district, member->gender), *member);
    } else {
        const MemberData::Gender contact = action->Supporter();
        name = Localisation::vars().ActionName(usedKey, district, contact);
        if (Has(description, "{"))
            description = Localisation::ReplaceGenderTextToken(std::move(description), contact, 0);
    }
    if (engine::Text* field = missionName.Get()) field->SetText(name);
    if (engine::Text* field = missionDescription.Get()) field->SetText(description);
    // Without a picture an image's flat colour would show as an empty block.
    auto show = [](engine::Image& image, const IconManager::SVG& picture) {
        image.gameObject().SetActive(picture != nullptr);
        if (picture) image.SetVectorImage(engine::Picture::Of(picture));
    };
    if (engine::Image* icon = actionIcon.Get()) {
        show(*icon, IconManager::GetSVG(action->actionType));
        miniTooltip::Set(*icon, usedKey);
    }
    if (engine::Image* location = actionLocation.Get())
        show(*location, IconManager::ActionPic(*action));
}

void MissionCard::Show() {
    if (usedKey == keys::ActionKey::NONE) return;
    if (card) card->SetActive(true);
    engine::Log::Info("MissionCard\tShow " + KeyName(usedKey) + "\n");
    Slide(true);
}

void MissionCard::Hide() {
    engine::Log::Info("MissionCard\tHide " + KeyName(usedKey) + "\n");
    Slide(false);
}

// A new slide replaces a running one, so two never move the card against each other.
void MissionCard::Slide(bool getVisible) {
    StopCoroutine(slide_);
    slide_ = StartCoroutine(InOut(getVisible));
}

engine::Routine MissionCard::InOut(bool getVisible) {
    co_await SlideCard(card, basePosition, startOffsetX, movementTime, getVisible);
    if (getVisible) {
        float elapsed = 0;
        stayVisibleFlag = true;
        while (stayVisibleFlag) {
            co_await engine::NextFrame();
            // The rest counts while no pause menu is open; a scene without one counts too.
            QuitMenue* pause = QuitMenue::instance.Get();
            if (!pause || !pause->IsVisible()) elapsed += engine::Time::deltaTime();
            if (stayVisibleFlag) stayVisibleFlag = elapsed < visibleTime;
        }
        engine::Log::Info("MissionCard\tHide " + KeyName(usedKey) + "\n");
        co_await SlideCard(card, basePosition, startOffsetX, movementTime, false);
    }
    if (card) card->SetActive(false);
}

MissionCard* MissionCard::Build(engine::GameObject& parent) {
    auto* holder = engine::RectTransform::CreateObject("MissionCard", &parent);
    holder->SetAnchorMin({0, 0});
    holder->SetAnchorMax({1, 1});
    holder->SetSizeDelta({0, 0});
    auto* panel = engine::RectTransform::CreateObject("Card", &holder->gameObject());
    panel->SetAnchorMin({0, 0.5f});
    panel->SetAnchorMax({0, 0.5f});
    panel->SetPivot({0, 0.5f});
    panel->SetSizeDelta({540, 300});
    panel->SetAnchoredPosition({24, 0});
    panel->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kPaper);
    auto* accent = engine::RectTransform::CreateObject("Accent", &panel->gameObject());
    accent->SetAnchorMin({0, 0});
    accent->SetAnchorMax({0, 1});
    accent->SetSizeDelta({10, 0});
    accent->SetPivot({0, 0.5f});
    accent->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kAccent);
    auto* icon = engine::RectTransform::CreateObject("Icon", &panel->gameObject());
    icon->SetAnchorMin({0, 1});
    icon->SetAnchorMax({0, 1});
    icon->SetPivot({0, 1});
    icon->SetSizeDelta({72, 72});
    icon->SetAnchoredPosition({28, -20});
    auto* iconImage = icon->gameObject().AddComponent<engine::Image>();
    iconImage->SetPreserveAspect(true);
    icon->gameObject().AddComponent<miniTooltip>();
    auto* location = engine::RectTransform::CreateObject("Location", &panel->gameObject());
    location->SetAnchorMin({1, 1});
    location->SetAnchorMax({1, 1});
    location->SetPivot({1, 1});
    location->SetSizeDelta({96, 96});
    location->SetAnchoredPosition({-20, -20});
    auto* locationImage = location->gameObject().AddComponent<engine::Image>();
    locationImage->SetPreserveAspect(true);
    auto text = [&](const char* name, engine::Vector2 min, engine::Vector2 max, float size) {
        auto* rect = engine::RectTransform::CreateObject(name, &panel->gameObject());
        rect->SetAnchorMin(min);
        rect->SetAnchorMax(max);
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        auto* field = rect->gameObject().AddComponent<engine::Text>();
        field->SetFontSize(size);
        field->SetColor(ShellLook::kInk);
        field->SetWrapping(true);
        field->SetRichText(true);
        return field;
    };
    engine::Text* name = text("Name", {0.2f, 0.7f}, {0.78f, 0.94f}, ShellLook::kLineFontSize);
    engine::Text* description = text("Description", {0.06f, 0.06f}, {0.96f, 0.66f}, 22);
    auto* missionCard = holder->gameObject().AddComponent<MissionCard>();
    missionCard->card = &panel->gameObject();
    missionCard->missionName = name;
    missionCard->missionDescription = description;
    missionCard->actionIcon = iconImage;
    missionCard->actionLocation = locationImage;
    return missionCard;
}
