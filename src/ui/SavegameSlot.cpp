#include "ui/SavegameSlot.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "audio/SoundManager.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/TextTools.h"
#include "engine/ui/RectTransform.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationUI.h"
#include "localisation/VexaLocalisation.h"
#include "platform/PlatformManagerBase.h"
#include "save/SaveGameSerialiser.h"
#include "ui/LoadMenuController.h"

namespace {

using Mode = GameSystemData::GameMode;

std::optional<long long> WholeNumber(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void Click() { SoundManager::Play(SoundManager::UI::MouseClick); }

void Show(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void SavegameSlot::OnDestroy() { Attach_Confirm(ConfirmWindow::Type::NONE); }

void SavegameSlot::ShowSaveButtons(bool hasSave) {
    if (deleteButton) deleteButton->gameObject().SetActive(hasSave);
    if (!loadButton) return;
    if (auto* label = loadButton->gameObject().GetComponentInChildren<engine::Text>(true))
        label->SetText(Localisation::ui().StartText(hasSave ? LocalisationUI::Start::LoadGame
                                                            : LocalisationUI::Start::NewGame));
}

void SavegameSlot::InitializeEmpty(int slotIdx) {
    isEmpty_ = true;
    damaged_ = false;
    if (loadButton) loadButton->SetInteractable(true);
    myFileName_.clear();
    hasHeader_ = false;
    mySaveGameHeader_ = {};
    if (expandButton) expandButton->gameObject().SetActive(false);
    if (expandButtonBackground) expandButtonBackground->SetActive(false);
    ShowSaveButtons(false);
    for (engine::Text* text :
         {groupName.Get(), ingameDate.Get(), gameMode.Get(), fileCreationDate.Get()})
        Show(text, "");
    ingameDateText_.clear();
    fileCreationDateText_.clear();
    slotIdx_ = slotIdx;
    if (!isChild) DropChildrenFrom(0);
    if (empty)
        empty->gameObject().SetActive(true);
    else if (!isChild)
        engine::Log::Error("empty is null");
}

void SavegameSlot::Initialise(const SaveGameHeader* savegame, const std::string& fileName,
                              int slotIdx) {
    if (!savegame) return;
    isEmpty_ = false;
    ShowSaveButtons(true);
    damaged_ = false;
    if (loadButton) loadButton->SetInteractable(true);
    if (empty)
        empty->gameObject().SetActive(false);
    else if (!isChild)
        engine::Log::Error("empty is null");
    myFileName_ = fileName;
    mySaveGameHeader_ = *savegame;
    hasHeader_ = true;
    slotIdx_ = slotIdx;
    if (!isChild && savegame->saveGameName.size() <= 1) {
        if (expandButton) expandButton->gameObject().SetActive(false);
        if (expandButtonBackground) expandButtonBackground->SetActive(false);
    } else if (!isChild) {
        if (expandButton) expandButton->gameObject().SetActive(true);
        if (expandButtonBackground) expandButtonBackground->SetActive(true);
    }
    SetTexts(fileName);
    Show(groupName.Get(), savegame->GroupName);
    Show(gameMode.Get(), ModeTitle(savegame->GameMode));

    if (isChild || !childParent) return;
    const size_t needed = savegame->saveGameName.empty() ? 0 : savegame->saveGameName.size() - 1;
    // A slot handed on from another group keeps no older saves of that one.
    DropChildrenFrom(needed);
    if (needed == 0) return;
    while (childSavegames.size() < needed && childTemplate)
        if (SavegameSlot* child = childTemplate(*childParent))
            childSavegames.emplace_back(child);
        else
            break;
    int k = 0;
    for (const std::string& name : savegame->saveGameName) {
        if (name == fileName || k >= static_cast<int>(childSavegames.size())) continue;
        SavegameSlot* child = childSavegames[static_cast<size_t>(k)].Get();
        if (!child) continue;
        child->isChild = true;
        child->menu = menu;
        child->Initialise(savegame, name, k);
        child->gameObject().SetActive(false);
        ++k;
    }
}

void SavegameSlot::DropChildrenFrom(size_t kept) {
    for (size_t k = kept; k < childSavegames.size(); ++k)
        if (childSavegames[k]) engine::Destroy(&childSavegames[k]->gameObject());
    if (childSavegames.size() > kept) childSavegames.resize(kept);
}

void SavegameSlot::MarkDamaged() {
    damaged_ = true;
    if (loadButton) loadButton->SetInteractable(false);
    Show(gameMode.Get(), VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_DAMAGED));
    for (auto& child : childSavegames)
        if (child) child->MarkDamaged();
}

void SavegameSlot::DateTexts(const std::string& fileName, std::string& ingameDateText,
                             std::string& fileCreationDateText) {
    std::string_view stem = fileName;
    if (stem.size() >= 5 && stem.substr(stem.size() - 5) == ".yaml") stem.remove_suffix(5);
    std::vector<std::string_view> parts = engine::TextTools::Split(stem, '_');
    std::optional<long long> day, stamp;
    if (parts.size() > 2 && parts[1].size() == 8 && parts[2].size() == 10) {
        day = WholeNumber(parts[1]);
        stamp = WholeNumber(parts[2]);
    }
    if (day && stamp) {
        const std::string s(parts[2]);
        fileCreationDateText = "20" + s.substr(0, 2) + "-" + s.substr(2, 2) + "-" + s.substr(4, 2) +
                               " " + s.substr(6, 2) + ":" + s.substr(8, 2);
        const long long d = *day;
        ingameDateText =
            Localisation::FormatDate(static_cast<int>(d % 100), static_cast<int>((d / 100) % 100),
                                     static_cast<int>(d / 10000));
    } else {
        fileCreationDateText = fileName;
        ingameDateText.clear();
    }
}

void SavegameSlot::SetTexts(const std::string& fileName) {
    DateTexts(fileName, ingameDateText_, fileCreationDateText_);
    Show(fileCreationDate.Get(), fileCreationDateText_);
    Show(ingameDate.Get(), ingameDateText_);
}

void SavegameSlot::SetButtonsInteractable(bool interactable) {
    for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>(true))
        button->SetInteractable(interactable);
    if (damaged_ && loadButton) loadButton->SetInteractable(false);
}

void SavegameSlot::Button_LoadSaveGame() {
    Click();
    if (isEmpty_) {
        VOVER_Scene::Load("GameModeMenu");
        return;
    }
    if (damaged_) return;
    if (ConfirmWindow::Instantiate(
            ConfirmWindow::Type::LoadSaveGame,
            Localisation::ui().StartText(LocalisationUI::Start::LoadSaveGame)))
        Attach_Confirm(ConfirmWindow::Type::LoadSaveGame);
}

void SavegameSlot::LoadSavegame(bool confirmed) {
    Attach_Confirm(ConfirmWindow::Type::NONE);
    if (!confirmed) {
        SetButtonsInteractable(true);
        return;
    }
    const std::string fileName = myFileName_;
    // During play the running game is left whole: "Persistent" starts afresh and its start
    // scene loads the save, so nothing of the abandoned run stays beside the loaded one.
    PlatformManagerBase* platform = PlatformManagerBase::Instance.Get();
    if (!engine::SceneManager::GetSceneByName(VOVER_Scene::Menu_Start).IsValid() && platform) {
        platform->isLoadingSaveGame = true;
        platform->toBeLoadedSaveGame = fileName;
        VOVER_Scene::Load_Persistent_DeleteDataController();
        return;
    }
    SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get();
    engine::Ref<LoadMenuController> owner = menu;
    if (saves && saves->Load(fileName)) {
        if (owner) owner->Button_CloseMenu();
        return;
    }
    Show(gameMode.Get(), VexaLocalisation::TextOf(LocalisationVexa::SAVEGAME_DAMAGED));
    fileCreationDateText_ = fileName;
    Show(fileCreationDate.Get(), fileName);
}

void SavegameSlot::Button_DeleteSaveGame() {
    Click();
    // An empty place has nothing to delete; asking would only lead to deleting a nameless file.
    if (isEmpty_) return;
    if (isChild || !hasHeader_ || mySaveGameHeader_.saveGameName.size() < 2) {
        if (ConfirmWindow::Instantiate(ConfirmWindow::Type::DeleteSaveGame, ""))
            Attach_Confirm(ConfirmWindow::Type::DeleteSaveGame);
    } else if (ConfirmWindow::Instantiate(ConfirmWindow::Type::DeleteProfile, "")) {
        Attach_Confirm(ConfirmWindow::Type::DeleteProfile);
    }
}

void SavegameSlot::KillSavegame(bool confirmed) {
    Attach_Confirm(ConfirmWindow::Type::NONE);
    if (!confirmed) {
        SetButtonsInteractable(true);
        return;
    }
    SaveGameSerialiser::DeleteSave(myFileName_);
    // A damaged save may belong to a group whose other saves are sound, so both lists are
    // looked through.
    if (SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get()) {
        for (auto* entries : {&saves->SaveGames(), &saves->unusableSaves})
            for (auto entry = entries->begin(); entry != entries->end(); ++entry) {
                if (entry->GroupName != mySaveGameHeader_.GroupName) continue;
                auto& names = entry->saveGameName;
                names.erase(std::remove(names.begin(), names.end(), myFileName_), names.end());
                if (names.empty()) entries->erase(entry);
                break;
            }
    }
    if (isChild) {
        if (engine::GameObject* parent = gameObject().Parent())
            if (SavegameSlot* owner = parent->GetComponentInParent<SavegameSlot>(true))
                owner->CloseUpAfter(*this);
        engine::Destroy(&gameObject());
        return;
    }
    auto& names = mySaveGameHeader_.saveGameName;
    names.erase(std::remove(names.begin(), names.end(), myFileName_), names.end());
    if (!childSavegames.empty() && names.empty() && Unfolded()) ExpandSaveGames(true);
    InitializeEmpty(slotIdx_);
}

void SavegameSlot::KillProfile(bool confirmed) {
    Attach_Confirm(ConfirmWindow::Type::NONE);
    if (!confirmed) {
        SetButtonsInteractable(true);
        return;
    }
    for (auto& child : childSavegames)
        if (child && !child->IsEmpty()) SaveGameSerialiser::DeleteSave(child->SlotFileName());
    for (auto& child : childSavegames)
        if (child) engine::Destroy(&child->gameObject());
    childSavegames.clear();
    SaveGameSerialiser::DeleteSave(myFileName_);
    if (SaveGameSerialiser* saves = SaveGameSerialiser::instance.Get()) {
        std::erase_if(
            damaged_ ? saves->unusableSaves : saves->SaveGames(),
            [&](const SaveGameHeader& e) { return e.GroupName == mySaveGameHeader_.GroupName; });
    }
    if (Unfolded()) ExpandSaveGames(true);
    if (menu) menu->ClearPlace(this);
    InitializeEmpty(slotIdx_);
}

bool SavegameSlot::Unfolded() const { return unfolded_; }

engine::RectTransform* SavegameSlot::Placed() const {
    return rectTransform ? rectTransform.Get() : gameObject().GetComponent<engine::RectTransform>();
}

void SavegameSlot::SetUnfoldedLayout(size_t names) {
    if (layoutElement) layoutElement->SetMinHeight(static_cast<float>(names) * kChildHeight);
    if (engine::RectTransform* rect = Placed())
        rect->SetAnchoredPosition(
            {foldedPosition_.x, foldedPosition_.y + static_cast<float>(names) * 92 - 92});
}

// An older save deleted from an open group: the saves below it move up into its place and the
// group's cell loses that row, so the list shows no hole. With only the newest save left there
// is nothing to fold out; the group folds so the other groups show again.
void SavegameSlot::CloseUpAfter(const SavegameSlot& gone) {
    std::vector<engine::Vector2> places;
    std::vector<SavegameSlot*> kept;
    for (auto& child : childSavegames) {
        SavegameSlot* c = child.Get();
        if (!c) continue;
        if (engine::RectTransform* rect = c->Placed()) places.push_back(rect->AnchoredPosition());
        if (c != &gone) kept.push_back(c);
    }
    for (size_t k = 0; k < kept.size() && k < places.size(); ++k)
        kept[k]->Placed()->SetAnchoredPosition(places[k]);
    std::erase_if(childSavegames,
                  [&](const engine::Ref<SavegameSlot>& c) { return c.Get() == &gone; });
    if (!hasHeader_) return;
    auto& names = mySaveGameHeader_.saveGameName;
    names.erase(std::remove(names.begin(), names.end(), gone.SlotFileName()), names.end());
    if (!Unfolded()) return;
    if (names.size() > 1)
        SetUnfoldedLayout(names.size());
    else
        ExpandSaveGames(true);
}

void SavegameSlot::ExpandSaveGames(bool notKilledSave) {
    if (isEmpty_) return;
    engine::RectTransform* rect = Placed();
    const size_t names = hasHeader_ ? mySaveGameHeader_.saveGameName.size() : 0;
    const bool fold = Unfolded();
    if (menu)
        for (auto& other : menu->savegames)
            if (other && other.Get() != this && (fold || notKilledSave))
                other->gameObject().SetActive(fold);
    if (!fold && rect) foldedPosition_ = rect->AnchoredPosition();
    if (fold) {
        if (layoutElement) layoutElement->SetMinHeight(kFoldedHeight);
        if (rect) rect->SetAnchoredPosition(foldedPosition_);
    } else {
        SetUnfoldedLayout(names);
    }
    unfolded_ = !fold;
    if (expandButton) expandButton->gameObject().transform().SetLocalRotation(fold ? 0.f : -180.f);
    for (auto& child : childSavegames)
        if (child) child->gameObject().SetActive(!fold);
    if (menu) menu->ShowUnfolded(*this, !fold);
    if (!isChild && names == 1) {
        if (expandButton) expandButton->gameObject().SetActive(false);
        if (expandButtonBackground) expandButtonBackground->SetActive(false);
    }
}

void SavegameSlot::Attach_Confirm(ConfirmWindow::Type type) {
    if (type == attached_type) return;
    if (answer_) ConfirmWindow::QuestionAnswer.Unsubscribe(answer_);
    answer_ = 0;
    switch (type) {
        case ConfirmWindow::Type::LoadSaveGame:
            answer_ = ConfirmWindow::QuestionAnswer.Subscribe(this, &SavegameSlot::LoadSavegame);
            break;
        case ConfirmWindow::Type::DeleteSaveGame:
            answer_ = ConfirmWindow::QuestionAnswer.Subscribe(this, &SavegameSlot::KillSavegame);
            break;
        case ConfirmWindow::Type::DeleteProfile:
            answer_ = ConfirmWindow::QuestionAnswer.Subscribe(this, &SavegameSlot::KillProfile);
            break;
        default:
            break;
    }
    attached_type = type;
}

std::string SavegameSlot::ModeTitle(GameSystemData::GameMode mode) {
    LocalisationTexts& texts = Localisation::texts();
    switch (mode) {
        case Mode::Resistance:
            return texts.ShortUItext(VOVER::ShortUItext::Gamemode_Resistance_Title);
        case Mode::History:
            return texts.ShortUItext(VOVER::ShortUItext::Gamemode_History_Title);
        case Mode::Story:
            return texts.ShortUItext(VOVER::ShortUItext::Gamemode_Story_Title);
        default:
            return {};
    }
}
