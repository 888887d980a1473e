/*
 * Fills the card that announces an unlocked action, then shows and hides it. PrepareScreen
 * resolves the tokens of the unlock story in one of three ways, depending on the first kind of
 * token it finds, and each way also settles which portraits are up. The district and the persons
 * known to the action's marker are filled in afterwards, and title and text are written last.
 * Showing is a separate step through UI_Management, so PrepareScreen has to run before ShowScreen
 * or the card still carries its earlier content. Whether the card is up is read from the active
 * flag of `holder`, not from a flag of its own.
 */
#include "planning/CM_UnlockActionScreen.h"

#include <algorithm>

#include "base/RunState.h"
#include "citymap/CM_ActionMarker.h"
#include "citymap/CityMapController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IconManager.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationUI.h"
#include "localisation/LocalisationVariables.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/PortraitContainer.h"
#include "ui/GameMessageLog.h"
#include "ui/UI_Management.h"

namespace {

constexpr std::string_view kCharacterToken = "{character_";

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::GameObject* ObjectOf(engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

// The id after a character token at `at`, up to its "}" or the end of the text.
std::string IdAt(const std::string& text, std::size_t at) {
    // `at` must be the position of a found token. In "{character_ab} waits" with `at` 0 the id
    // starts at 11 and the brace is at 13, so the result is "ab".
    const std::size_t start = at + kCharacterToken.size();
    const std::size_t end = text.find('}', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contains the token
    // cannot cause an endless loop. The token must not be empty.
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

// An unclosed token runs to the end of the text; it is replaced like a closed one.
void ReplaceCharacter(std::string& text, const std::string& id) {
    // The closing brace is part of the match, so replacing the id "ab" leaves "{character_abc}"
    // alone.
    const std::string open = std::string(kCharacterToken) + id;
    const std::string name = Localisation::vars().FixedCharacterName(id);
    ReplaceAll(text, open + "}", name);
    if (text.size() >= open.size() && text.ends_with(open))
        text.replace(text.size() - open.size(), open.size(), name);
}

}  // namespace

CM_UnlockActionScreen::CM_UnlockActionScreen() { priorityGroup = kPlanningPriorityGroup + 1; }

void CM_UnlockActionScreen::OnDestroy() {
    // Another card may have taken over the static reference; it is cleared only while it still
    // names this one.
    if (instance.Get() == this) instance = {};
}

void CM_UnlockActionScreen::ShowPicture(engine::Image* image, const std::string& id) {
    // An id without a picture is not hidden here; the callers repeat the lookup and switch the
    // portrait or its frame off when it gives null.
    IconManager::SVG picture = IconManager::UngroupedSVG(kUniquePicturePrefix + id);
    if (image) image->SetVectorImage(engine::Picture::Of(picture));
}

std::string CM_UnlockActionScreen::FillFixedCharacters(std::string text) {
    SetShown(ObjectOf(m_portraitContainer.Get()), false);
    // The position is used untested, so the caller must already have found a character token in
    // the text.
    const std::size_t first = text.find(kCharacterToken);
    const std::string firstId = IdAt(text, first);
    ShowPicture(fixedPortrait.Get(), firstId);
    SetShown(ObjectOf(fixedPortrait.Get()),
             IconManager::UngroupedSVG(kUniquePicturePrefix + firstId) != nullptr);
    // Every closed token of the first person is replaced at once, so a character token found after
    // this belongs to somebody else.
    ReplaceCharacter(text, firstId);

    // The second portrait is switched through its own frame, while the frame of the first is
    // shared with the generated portrait and is settled in PrepareScreen.
    engine::GameObject* secondFrame =
        fixedPortrait_2 ? fixedPortrait_2->gameObject().Parent() : nullptr;
    // Nothing before `first` can hold a token, so the search resumes there. If "ab" is named Eva,
    // "{character_ab} meets {character_cd}" has become "Eva meets {character_cd}" and the second
    // token is found at 10.
    const std::size_t second = text.find(kCharacterToken, first);
    if (second == std::string::npos) {
        SetShown(secondFrame, false);
        return text;
    }
    const std::string secondId = IdAt(text, second);
    ShowPicture(fixedPortrait_2.Get(), secondId);
    SetShown(secondFrame, IconManager::UngroupedSVG(kUniquePicturePrefix + secondId) != nullptr);
    ReplaceCharacter(text, secondId);
    return text;
}

std::string CM_UnlockActionScreen::FillGeneratedContact(std::string text, ActionData& action) {
    CharacterGeneratorSVG* generator = dataController ? dataController->charGen.Get() : nullptr;
    RunState::MemberRef person;
    if (generator)
        person = generator->GenerateRandomCharacter();
    else
        engine::Log::Error("Unlock\tNo character generator for the contact of " +
                           engine::Enum<keys::ActionKey>::Name(action.actionKey));
    if (person) {
        // The gender is stored on the action before PrepareScreen builds the title, which reads it
        // back through Supporter().
        action.SetSupporter(person->gender);
        // The new person joins the run's list, so preparing the same action again adds a further
        // person. The spouse is only weakly referenced by the person and is therefore listed
        // separately.
        dataController->namedSupporters.push_back(person);
        if (auto spouse = person->spouse.lock()) dataController->namedSupporters.push_back(spouse);
        if (PortraitContainer* portrait = m_portraitContainer.Get())
            portrait->Fill(person->portraitDataSVG, false);
    }
    // When nobody was generated, the portrait stays hidden and the text replacement receives a
    // null person.
    SetShown(ObjectOf(m_portraitContainer.Get()), person != nullptr);
    SetShown(ObjectOf(fixedPortrait.Get()), false);
    SetShown(fixedPortrait_2 ? fixedPortrait_2->gameObject().Parent() : nullptr, false);
    return Localisation::ReplaceMemberOne(std::move(text), person.get());
}

void CM_UnlockActionScreen::PrepareScreen(const ActionData::Ref& action,
                                          keys::DistrictKey district) {
    // Fetched anew for each announcement, and before the branches below, because
    // FillGeneratedContact takes the generator and the supporter list from it.
    dataController = RunState::Current();
    unlockedActionData = action;
    if (!action) {
        engine::Log::Error("Unlock\tNo action to announce");
        return;
    }
    const std::string keyName = engine::Enum<keys::ActionKey>::Name(action->actionKey);
    std::string text = action->ActionTexts().unlock;
    // The order decides for mixed texts: one with both a character and a member token is handled
    // as a text about fixed characters. In the last branch any remaining brace, even that of
    // "{district}", sends the text through the gender replacement.
    if (text.find(kCharacterToken) != std::string::npos) {
        text = FillFixedCharacters(std::move(text));
    } else if (text.find("{member") != std::string::npos) {
        text = FillGeneratedContact(std::move(text), *action);
    } else {
        if (text.find('{') != std::string::npos)
            text = Localisation::ReplaceGenderTextToken(std::move(text), action->Supporter(), 0);
        SetShown(ObjectOf(m_portraitContainer.Get()), false);
        SetShown(ObjectOf(fixedPortrait.Get()), false);
        SetShown(fixedPortrait_2 ? fixedPortrait_2->gameObject().Parent() : nullptr, false);
    }
    // Read only after the branches have switched the portraits. The objects' own flags are asked
    // because the card itself may still be hidden at this point.
    const engine::GameObject* portraitObject = ObjectOf(m_portraitContainer.Get());
    const engine::GameObject* firstObject = ObjectOf(fixedPortrait.Get());
    SetShown(portraitframe.Get(), (portraitObject && portraitObject->ActiveSelf()) ||
                                      (firstObject && firstObject->ActiveSelf()));
    ReplaceAll(text, "{district}", LocalisationVariables::District(district));

    GameMessageLog::NewLogEntry(Localisation::ui().LogText(LocalisationUI::Log::MissionUnlocked), 0,
                                LogMessageType::Default);

    if (engine::Image* background = m_background.Get())
        background->SetVectorImage(engine::Picture::Of(IconManager::ActionPic(*action)));
    else
        engine::Log::Warning("ActionData is missing its background.");

    std::string title =
        Localisation::vars().ActionName(action->actionKey, district, action->Supporter());
    const CityMapController* map = CityMapController::instance.Get();
    const CM_ActionMarker* marker = map ? map->FindActionMarker(action->actionKey) : nullptr;
    // Title and text go through the same marker so that both name the same persons; without a
    // marker they are shown as they stand.
    if (marker) {
        title = marker->ReplaceMyInvolved(title);
        text = marker->ReplaceMyInvolved(text);
    } else {
        engine::Log::Warning("Unlock\tNo marker names the persons involved in " + keyName);
    }
    if (engine::Text* t = m_ActionTitle.Get()) t->SetText(title);
    if (engine::Text* t = m_ActionText.Get()) t->SetText(text);
}

void CM_UnlockActionScreen::ShowScreen() { UI_Management::Open(this); }

void CM_UnlockActionScreen::CloseScreen() { UI_Management::Close(this); }

bool CM_UnlockActionScreen::CloseShown() {
    CM_UnlockActionScreen* card = instance.Get();
    if (!card || !card->IsVisible()) return false;
    card->CloseScreen();
    return true;
}

void CM_UnlockActionScreen::Update() {
    // The Return that opened the card through a selected marker or button is not its answer.
    if (IsVisible() && engine::Time::frameCount() > shownFrame_ &&
        engine::Input::GetKeyDown(engine::KeyCode::Return))
        CloseScreen();
}

bool CM_UnlockActionScreen::IsVisible() const {
    const engine::GameObject* shown = holder.Get();
    return shown && shown->ActiveSelf();
}

void CM_UnlockActionScreen::SetVisible(bool show) {
    // Showing a card that is already up changes nothing, so the frame stamp and the selected
    // object are not set again.
    if (show == IsVisible()) return;
    if (engine::GameObject* shown = holder.Get()) shown->SetActive(show);
    if (!show) return;
    shownFrame_ = engine::Time::frameCount();
    if (CityMapController* map = CityMapController::instance.Get()) map->menuVisible = true;
    if (engine::EventSystem* events = engine::EventSystem::Current(); events && closeButton)
        events->SetSelectedGameObject(closeButton.Get());
}
