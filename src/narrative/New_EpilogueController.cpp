#include "narrative/New_EpilogueController.h"

#include <algorithm>

#include "audio/AmbientManager.h"
#include "audio/MusicManager.h"
#include "base/RunState.h"
#include "base/VOVER_Scene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationTexts.h"
#include "localisation/LocalisationVariables.h"
#include "members/ProgressTracker.h"
#include "narrative/EpilogueCharacter.h"
#include "narrative/EpilogueGenerator.h"
#include "narrative/EpilogueMemorial.h"
#include "narrative/EpilogueSceneServices.h"
#include "narrative/GroupStory.h"

namespace {

// The full-width punctuation of CJK text lies in U+3000-U+303F and U+FF00-U+FFEF, whose UTF-8
// forms begin with 0xE3 0x80 and 0xEF 0xBC..0xBF.
bool EndsWithFullWidthMark(const std::string& words) {
    if (words.size() < 3) return false;
    const auto* last = reinterpret_cast<const unsigned char*>(words.data() + words.size() - 3);
    return (last[0] == 0xE3 && last[1] == 0x80) || (last[0] == 0xEF && last[1] >= 0xBC);
}

using Ending = keys::Ending;
using ID = keys::StoryID;
using Part = keys::EpiloguePartKey;
using Chapter = GameSystemData::Chapter;

bool IsLoss(Ending ending) {
    return ending == Ending::GameOver_LowMorale || ending == Ending::GameOver_Failure ||
           ending == Ending::GameOver_PlayerArrest;
}

bool Known(Ending ending) {
    return ending == Ending::Continue || ending == Ending::GameEnd_Outro || IsLoss(ending);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// Return or Space presses the button that has the keyboard's focus.
void Focus(engine::GameObject* object) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || !object) return;
    if (auto* button = object->GetComponentInChildren<engine::Button>())
        events->SetSelectedGameObject(&button->gameObject());
}

std::string Replace(std::string text, std::string_view token, const std::string& value) {
    return engine::TextTools::ReplaceAll(text, token, value);
}

}  // namespace

const engine::MethodTable* New_EpilogueController::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("SetMemorialImage", &New_EpilogueController::SetMemorialImage),
        engine::Method("NextEpilogueStep", &New_EpilogueController::NextEpilogueStep),
        engine::Method("ChapterScreenContinue", &New_EpilogueController::ChapterScreenContinue),
        engine::Method("GroupEpilogueButton", &New_EpilogueController::GroupEpilogueButton),
        engine::Method("ShowNextScreen", &New_EpilogueController::ShowNextScreen),
        engine::Method("StartEpilogue", &New_EpilogueController::StartEpilogue)};
    return &table;
}

void New_EpilogueController::Awake() {
    MusicManager::TurnMusic_InstantOff();
    AmbientManager::TurnAthmo_InstantOff();
    engine::ClaimSingleton(instance, this, engine::SingletonPolicy::DestroyNewcomerComponent);
}

void New_EpilogueController::OnDestroy() { engine::ReleaseSingleton(instance, this); }

int New_EpilogueController::ChapterIndex() const {
    RunState* run = RunState::Current();
    return run ? static_cast<int>(run->Chapter()) : 0;
}

void New_EpilogueController::Start() {
    if (RunState::Current() && services) usedEnding = services->RunEnding();
    if (!Known(usedEnding)) {
        // A broken ending must not leave the player on an empty page: the run is over.
        engine::Log::Warning("Undefined for " + std::to_string(static_cast<int>(usedEnding)));
        usedEnding = Ending::GameOver_Failure;
    }
    const int chapter = ChapterIndex();
    if (chapter < 0 || chapter > 3) {
        engine::Log::Error("Epilogue\tNo chapter-end page for chapter index " +
                           std::to_string(chapter) + "; the run ends with the life stories.\n");
        if (!IsLoss(usedEnding) && usedEnding != Ending::GameEnd_Outro)
            usedEnding = Ending::GameOver_Failure;
        if (services) services->DeleteLastSaveIfResistanceMode();
        preparedNextChapter = true;
        StartEpilogue();
        return;
    }
    if (usedEnding == Ending::GameEnd_Outro) {
        // Nothing before the summary here, so its button's clock starts with the page.
        finalStepReached = true;
        GroupEpilogueButton();
        return;
    }
    ShowChapterEnd();
}

engine::GameObject* New_EpilogueController::ScreenObject(Screen screen) const {
    switch (screen) {
        case Screen::ChapterEnd: {
            const int chapter = ChapterIndex();
            return chapter >= 0 && chapter <= 3
                       ? chapterEndScreens[static_cast<size_t>(chapter)].Get()
                       : nullptr;
        }
        case Screen::CharacterEpilogue:
            return characterEpilogueScreen.Get();
        case Screen::GroupEpilogue:
            return groupEpilogueScreen.Get();
        default:
            return nullptr;
    }
}

void New_EpilogueController::ShowOnly(Screen screen) {
    engine::GameObject* wanted = ScreenObject(screen);
    for (const auto& page : chapterEndScreens)
        if (page.Get() != wanted) SetActive(page.Get(), false);
    if (characterEpilogueScreen.Get() != wanted) SetActive(characterEpilogueScreen.Get(), false);
    if (groupEpilogueScreen.Get() != wanted) SetActive(groupEpilogueScreen.Get(), false);
    SetActive(wanted, true);
    Focus(wanted);
    currentScreen = screen;
}

void New_EpilogueController::ShowChapterEnd() {
    const int chapter = ChapterIndex();
    endedChapter_ = chapter;
    ShowOnly(Screen::ChapterEnd);
    std::string text = services ? services->GroupStoryText(GroupStory::ChapterEnd()) : "";
    ID second = ID::NONE;
    switch (usedEnding) {
        case Ending::Continue:
            second = GroupStory::ChapterEnd_Success();
            break;
        case Ending::GameOver_LowMorale:
            second = GroupStory::GameOver_LowMorale();
            break;
        case Ending::GameOver_Failure:
            second = GroupStory::ChapterEnd_Failure();
            break;
        case Ending::GameOver_PlayerArrest:
            second = GroupStory::GameOver_PlayerArrest();
            break;
        default:
            break;
    }
    RunState* run = RunState::Current();
    std::string secondText = services ? services->GroupStoryText(second) : "";
    secondText = Localisation::ReplaceMemberOne(
        secondText, run && run->Player() ? run->Player().get() : nullptr);
    if (!secondText.empty() && secondText.front() != '(') text += "\n\n" + secondText;
    if (engine::Text* field = chapterEndTexts[static_cast<size_t>(chapter)].Get()) {
        field->SetText(text);
        if (services) services->Type(*field, text);
    }
    engine::Text* note = saveFailedNotes[static_cast<size_t>(chapter)].Get();
    if (note) SetActive(&note->gameObject(), false);
    if (IsLoss(usedEnding)) {
        // A lost chapter's last save must not offer to go on with the run.
        if (services) services->DeleteLastSaveIfResistanceMode();
        return;
    }
    if (usedEnding != Ending::Continue || !services) return;
    const bool lastChapter = chapter == static_cast<int>(Chapter::Chapter4);
    services->PrepareNextChapter();
    if (lastChapter) return;
    if (!services->SaveAtChapterEnd()) {
        engine::Log::Warning("Epilogue\tThe chapter-end save failed; the run goes on unsaved.\n");
        services->NoteInMessageLog(saveFailedText);
        if (note) {
            note->SetText(saveFailedText);
            SetActive(&note->gameObject(), true);
        }
    }
}

void New_EpilogueController::ChapterScreenContinue() {
    if (preparedNextChapter) return;
    preparedNextChapter = true;
    engine::Log::Info("Reached ChapterScreenContinue");
    RunState* run = RunState::Current();
    const bool demo = run && run->debugMode.Demo;
    if (usedEnding == Ending::Continue && !demo) {
        // Chapter 4 has no next chapter: a won last chapter goes on into the outro.
        if (endedChapter_ == static_cast<int>(Chapter::Chapter4))
            VOVER_Scene::Load(VOVER_Scene::Video_Outro);
        else
            RunState::StartNextChapter();
        return;
    }
    if (!IsLoss(usedEnding)) {
        if (demo)
            LeaveAfterLoss();
        else
            engine::Log::Info("Unexpected State");
        return;
    }
    StartEpilogue();
}

void New_EpilogueController::StartEpilogue() {
    epilogueStep = 0;
    NextEpilogueStep();
}

int New_EpilogueController::PageCount() const {
    RunState* run = RunState::Current();
    const int group = run ? run->GroupSize() : 0;
    return std::min(group, static_cast<int>(epilogueCharacters.size()));
}

void New_EpilogueController::NextEpilogueStep() {
    const int pages = PageCount();
    if (epilogueStep == 0) {
        ShowOnly(Screen::CharacterEpilogue);
        SetActive(musicSouce.Get(), true);
        FillPages();
        SetActive(characterEpilogueButton.Get(), false);
        SetActive(groupEpilogueButton.Get(), false);
        // The first page follows at once; each later one when the page before it is done.
        epilogueStep = 1;
    }
    if (epilogueStep >= 1 && epilogueStep <= pages) {
        // One story at a time, so each is legible on a phone as well.
        for (int i = 0; i < pages; ++i)
            if (EpilogueCharacter* page = epilogueCharacters[static_cast<size_t>(i)].Get())
                if (i != epilogueStep - 1) page->Show(false);
        if (EpilogueCharacter* page =
                epilogueCharacters[static_cast<size_t>(epilogueStep - 1)].Get())
            page->Show(true);
        ++epilogueStep;
        return;
    }
    if (epilogueStep == pages + 1) {
        engine::Log::Info("Flow\t Show Group Epilogue Button\n");
        SetActive(characterEpilogueButton.Get(), true);
        Focus(characterEpilogueButton.Get());
        finalStepReached = true;
        epilogueStep = pages + 2;
    }
}

void New_EpilogueController::ShowNextScreen() { ShowOnly(nextScreen); }

New_EpilogueController::Parts New_EpilogueController::PartsFor(
    const std::shared_ptr<MemberData>& person, bool isPlayer) {
    if (isPlayer && person->timesCharacterGotArrested >= 3) {
        engine::Log::Info("Player in concentration camp");
        switch (static_cast<Chapter>(ChapterIndex())) {
            case Chapter::Chapter2:
                return {Part::IS_IN_CONCENTRATION_CAMP_SACHENHAUSEN};
            case Chapter::Chapter3:
                return {Part::IS_SENTENCED_TO_DEATH};
            case Chapter::Chapter4:
                return {Part::IS_KILLED_IN_INTERROGATION};
            default:
                return {Part::IS_IN_CONCENTRATION_CAMP_ORANIENBURG};
        }
    }
    if (!epilogueGenerator) return {};
    const auto parts = epilogueGenerator->CreateEpilogueMilestones(person);
    return {parts.begin(), parts.end()};
}

void New_EpilogueController::FillPages() {
    Localisation::texts().UpdateEpilogues(Localisation::CurrentLanguage());
    usedVariants_.clear();
    RunState* run = RunState::Current();
    const int group = run ? run->GroupSize() : 0;
    const int pages = PageCount();
    if (group > pages)
        engine::Log::Warning("Epilogue\t" + std::to_string(group) + " members but " +
                             std::to_string(pages) + " life-story pages; the last " +
                             std::to_string(group - pages) + " have none.\n");
    for (int i = 0; i < pages; ++i) {
        EpilogueCharacter* page = epilogueCharacters[static_cast<size_t>(i)].Get();
        const std::shared_ptr<MemberData>& person = run->allMemberData[static_cast<size_t>(i)];
        if (!page) continue;
        page->Show(false);
        if (!person) continue;
        Parts parts = PartsFor(person, i == 0);
        page->SetMember(person, parts);
        page->SetStory(BuildStory(parts));
    }
    for (size_t i = static_cast<size_t>(pages); i < epilogueCharacters.size(); ++i)
        if (EpilogueCharacter* page = epilogueCharacters[i].Get()) page->Show(false);
}

std::string New_EpilogueController::BuildStory(const Parts& parts) {
    std::string text;
    for (size_t index = 0; index < parts.size(); ++index) {
        const Part part = parts[index];
        if (part == Part::NONE) {
            engine::Log::Info("Story\tUnexpected Entry in StoryElement[" + std::to_string(index) +
                              "]:" + engine::Enum<Part>::Name(part));
            continue;
        }
        auto found = LocalisationTexts::epilogueVariations.find(part);
        if (found == LocalisationTexts::epilogueVariations.end() || found->second.empty()) {
            engine::Log::Warning("Story\tNo text for " + engine::Enum<Part>::Name(part) + "\n");
            continue;
        }
        const std::vector<std::string>& variants = found->second;
        const int count = static_cast<int>(variants.size());
        std::set<int>& used = usedVariants_[part];
        int chosen = 0;
        if (count > 1) {
            if (static_cast<int>(used.size()) >= count) used.clear();
            // Drawn over the unused ones, which gives each the same chance a redraw would.
            std::vector<int> free;
            for (int v = 0; v < count; ++v)
                if (!used.count(v)) free.push_back(v);
            chosen =
                free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
        }
        used.insert(chosen);
        const std::string& words = variants[static_cast<size_t>(chosen)];
        text += words;
        // Japanese and Chinese set no space between sentences: after a full-width stop the
        // next part follows at once.
        if (!EndsWithFullWidthMark(words)) text += " ";
    }
    return text;
}

keys::StoryID New_EpilogueController::MemorialFor(keys::ActionKey leaderMission) {
    using Key = keys::ActionKey;
    switch (leaderMission) {
        case Key::SABOTAGE_EXHIBITION:
            return ID::GroupSumUp_SABOTAGE_EXHIBITION;
        case Key::FLYER_BOMB_BERLIN_DOME:
            return ID::GroupSumUp_FLYER_BOMB_BERLIN_DOME;
        case Key::THE_GREAT_ESCAPE:
            return ID::GroupSumUp_THE_GREAT_ESCAPE;
        case Key::BLOW_UP_OLYMPIC_BELL_TOWER:
            return ID::GroupSumUp_BLOW_UP_OLYMPIC_BELL_TOWER;
        case Key::TV_TRANSMISSION_CHAPTER2:
            return ID::GroupSumUp_TV_TRANSMISSION_CHAPTER2;
        case Key::BRING_FUGITIVES_OVER_BORDER:
            return ID::GroupSumUp_BRING_FUGITIVES_OVER_BORDER;
        case Key::FROZEN_LIGHTNING:
            return ID::GroupSumUp_FROZEN_LIGHTNING;
        case Key::BROADCAST_WAR_NEWS_OVER_RADIO_TOWER_3:
            return ID::GroupSumUp_BROADCAST_WAR_NEWS_OVER_RADIO_TOWER_3;
        case Key::SAFE_PASSAGE_3:
            return ID::GroupSumUp_SAFE_PASSAGE_3;
        case Key::ORDINARY_MEN:
            return ID::GroupSum_ORDINARY_MEN;
        case Key::NONE:
            return ID::GroupSum_NOTHING;
        default:
            engine::Log::Warning("GroupStory\tNo final GroupStory for: " +
                                 engine::Enum<Key>::Name(leaderMission) + "\n");
            return ID::GroupSum_NOTHING;
    }
}

std::string New_EpilogueController::SummaryText() {
    RunState* run = RunState::Current();
    const GameSystemData empty;
    const GameSystemData& data = run ? run->gameSystemData : empty;
    auto story = [this](ID id) { return services ? services->GroupStoryText(id) : std::string(); };
    std::string text = story(ID::GroupSumUp_Base);
    text = Replace(text, "{date1}", run ? run->GetCurrentDate() : std::string());
    if (data.peopleSaved > 0) {
        text = Replace(text, "{people_saved}", story(ID::GroupSumUp_PeopleSaved));
        text = Replace(text, "{people_saved}", std::to_string(data.peopleSaved));
    } else {
        text = Replace(text, "{people_saved}", "");
    }
    text = Replace(text, "{peak_member}", std::to_string(data.mostMembersHad));
    text = Replace(text, "{peak_support}", std::to_string(data.mostSupportHad));
    lastLeaderMission = ProgressTracker::LastSpectacularAction();
    groupMemorial = MemorialFor(lastLeaderMission);
    text += "\n" + story(groupMemorial) + "\n" + story(ID::GroupSum_FinalQuote);
    text = Replace(text, "{group_name}", data.groupName);
    text = Replace(text, "{group_name_text}", data.groupName);
    return text;
}

void New_EpilogueController::GroupEpilogueButton() {
    if (groupVisible) {
        LeaveAfterLoss();
        return;
    }
    for (const auto& page : epilogueCharacters)
        if (EpilogueCharacter* p = page.Get()) p->Show(false);
    ShowOnly(Screen::GroupEpilogue);
    for (EpilogueMemorial* memorial : gameObject().GetComponentsInChildren<EpilogueMemorial>(true))
        SetActive(&memorial->gameObject(), false);
    const std::string text = SummaryText();
    if (engine::Text* field = groupEpilogueText.Get()) {
        field->SetText(text);
        if (services) services->Type(*field, text);
    }
    groupVisible = true;
    Invoke(INVOKE_SetMemorialImage, showImageDelay);
}

void New_EpilogueController::SetMemorialImage() {
    const auto memorials = gameObject().GetComponentsInChildren<EpilogueMemorial>(true);
    for (EpilogueMemorial* memorial : memorials) {
        if (memorial->leaderMission != groupMemorial) continue;
        SetActive(&memorial->gameObject(), true);
        return;
    }
    engine::Log::Info("Epilogue\tNo Picture found: " + engine::Enum<ID>::Name(groupMemorial) +
                      "\n");
    // The summary keeps a picture: the one of a group whose deeds went unrecorded.
    for (EpilogueMemorial* memorial : memorials)
        if (memorial->leaderMission == ID::GroupSum_NOTHING) {
            SetActive(&memorial->gameObject(), true);
            return;
        }
}

bool New_EpilogueController::ShowFullEpilogue() const { return IsLoss(usedEnding); }

void New_EpilogueController::LeaveAfterLoss() {
    if (left_) return;
    left_ = true;
    if (services) services->DeleteLastSaveIfResistanceMode();
    RunState* run = RunState::Current();
    if (run && run->debugMode.Demo)
        VOVER_Scene::Load(VOVER_Scene::DEMO_Video_Outro);
    else if (IsLoss(usedEnding))
        VOVER_Scene::Load_Persistent_DeleteDataController();
    else
        VOVER_Scene::Load(VOVER_Scene::Credits);
}

void New_EpilogueController::Update() {
    if (!finalStepReached) return;
    finalTimer += engine::Time::deltaTime();
    engine::GameObject* button = groupEpilogueButton.Get();
    if (finalTimer > kSummaryButtonDelay && VOVER_Scene::PersistentLoadingDone() && button &&
        !button->ActiveSelf()) {
        button->SetActive(true);
        if (currentScreen == Screen::GroupEpilogue) Focus(button);
        finalStepReached = false;
    }
}
