#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/GameIO.h"
#include "base/VOVER_File.h"
#include "base/actions/ActionObject.h"
#include "citymap/DistrictData.h"
#include "engine/backend/headless/TestDriver.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/io/Yaml.h"
#include "game/DataController.h"
#include "members/ProgressTracker.h"
#include "narrative/MemberEventController.h"
#include "narrative/PlayerEventManager.h"
#include "resolution/ArrestController.h"
#include "resolution/HideoutController.h"
#include "save/SaveGameSerialiser.h"
#include "scenes/GameScenes.h"
#include "support/ContentSource.h"

// The game started on its real content with a save-game keeper beside the controller, and a
// way to restart it as a player would (everything gone but the files and stored settings).
class SaveFixture {
public:
    using MemberRef = std::shared_ptr<MemberData>;
    using SavePoint = SaveGame::SavePoint;

    engine::TemporaryPaths paths;
    engine::headless::TestDriver driver;
    DataController* controller = nullptr;
    SaveGameSerialiser* serialiser = nullptr;
    std::tm clock{};

    SaveFixture() {
        engine::Log::SetEcho(false);
        BundleSource::Install(std::make_shared<ContentSource>());
        GameIO::DeleteAll();
        GameIO::SetString("Option_Language", "English");
        RegisterGameScenes();
        SetClock(2025, 12, 17, 18, 30);
        SaveGameSerialiser::localTime = [this] { return clock; };
        Start();
    }
    ~SaveFixture() {
        SaveGameSerialiser::localTime = nullptr;
        SaveGameSerialiser::writeFile = nullptr;
        SaveGameSerialiser::startNextChapter = nullptr;
        SaveGameSerialiser::loadingState = SavePoint::Done;
        engine::StaticEvents::ClearAll();
        BundleSource::Install(nullptr);
        GameIO::DeleteAll();
    }

    void SetClock(int year, int month, int day, int hour, int minute) {
        clock = std::tm{};
        clock.tm_year = year - 1900;
        clock.tm_mon = month - 1;
        clock.tm_mday = day;
        clock.tm_hour = hour;
        clock.tm_min = minute;
    }

    void Start() {
        engine::SceneManager::LoadScene("Persistent");
        driver.RunUntil(
            [] {
                return DataController::instance.Get() &&
                       DataController::instance.Get()->fullyLoaded;
            },
            120);
        controller = DataController::instance.Get();
        if (!controller->gameObject().GetComponent<PlayerEventManager>())
            controller->gameObject().AddComponent<PlayerEventManager>();
        if (!SaveGameSerialiser::instance.Get())
            engine::GameObject::Create("SaveGameSerialiser")->AddComponent<SaveGameSerialiser>();
        serialiser = SaveGameSerialiser::instance.Get();
    }

    // A quit and a fresh start: the index and the stored settings are written on quitting,
    // memory is gone. Without `quit` it is a crash: nothing is written.
    void Restart(bool quit = true) {
        if (quit) engine::Application::NotifyQuitting();
        engine::PlayerPrefs::ResetForTests();
        engine::World::Reset();
        engine::Application::ResetForTests();
        SaveGameSerialiser::loadingState = SavePoint::Done;
        DataController::LoadFinished.Clear();
        Start();
    }

    std::string Folder() const { return SaveGameSerialiser::SlotFolderPath(0); }
    bool FileThere(const std::string& name) const { return engine::Files::Exists(Folder() + name); }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        SaveGameSerialiser::GetSaveGames(names);
        return names;
    }

    MemberRef Person(const std::string& first, const std::string& last, int birthyear) {
        auto person = std::make_shared<MemberData>();
        person->Initialize();
        person->surName = first;
        person->lastName = last;
        person->birthyear = birthyear;
        return person;
    }

    // Group name, mode, week and a little state: enough for pruning and the index.
    void Run(const std::string& group, GameSystemData::GameMode mode, int week) {
        controller->gameSystemData.groupName = group;
        controller->gameSystemData.gameMode = mode;
        controller->week = week;
    }

    ActionData::Ref Row(int index) const {
        return controller->allActionData.at(static_cast<size_t>(index));
    }

    // A run late in the chapter: a full group with a couple and a contact, candidates,
    // supporters, planned and finished actions with packed items, all five persecuted lists,
    // a hideout with someone in it, the event pools and the weekly counters.
    void FillLateChapterRun(int actionCount = 6) {
        DataController& c = *controller;
        Run("Kessler-Vogt-Gruppe", GameSystemData::GameMode::History, 14);
        c.gameSystemData.supporter = 840;
        c.gameSystemData.morale = 47;
        c.gameSystemData.fame = 12;
        c.gameSystemData.GameIdentifier = 4321;
        c.gameSystemData.regularSupportLossinPercent = 3.25f;
        c.gameSystemData.supportAfterChapter = {120, 0, 0};
        c.allMemberData.clear();
        const char* names[][2] = {{"Ilse", "Kessler"},  {"Arno", "Vogt"},    {"Grete", "Lindner"},
                                  {"Paul", "Rieger"},   {"Marta", "Sommer"}, {"Otto", "Brandt"},
                                  {"Lene", "Hartmann"}, {"Kurt", "Pohl"}};
        for (int i = 0; i < 8; ++i) {
            MemberRef m = Person(names[i][0], names[i][1], 1895 + 3 * i);
            m->energy = 60 + i;
            m->loyalty = 40 + i;
            m->xp = 10 * i;
            m->individualHeat = 3 * i;
            m->delinquencies.push_back({"PRINT_FLYER", "6. February 1933", 2 + i});
            c.allMemberData.push_back(m);
        }
        c.allMemberData[0]->isPlayerCharacter = true;
        c.allMemberData[3]->status = MemberData::Status::injured;
        c.allMemberData[3]->injuredWeeks = 2;
        for (int i = 0; i < 3; ++i)
            c.memberCandidates.push_back(Person("Kandidat", "Nr" + std::to_string(i), 1905 + i));
        MemberRef husband = Person("Hans", "Lindner", 1899);
        c.namedSupporters.push_back(husband);
        c.allMemberData[2]->spouse = husband;
        husband->spouse = c.allMemberData[2];
        MemberRef hidden = Person("Ruth", "Adler", 1901);
        hidden->isPersecuted = true;
        c.namedSupporters.push_back(hidden);
        MemberRef former = Person("Emil", "Kraus", 1890);
        former->status = MemberData::Status::dead;
        c.removedMember.push_back(former);
        c.membersToRemoveThisTurn.push_back(c.allMemberData[7]);

        c.groupInventory.Clear();
        c.groupInventory.Add(ItemData::ItemKey::MONEY, 1000);
        c.groupInventory.Add(ItemData::ItemKey::PAPER, 7);
        c.excessInventory.Add(ItemData::ItemKey::LEAFLETS, 3);
        c.actionTokens = {Row(0)->actionKey, Row(2)->actionKey};
        Row(1)->SetUnlocked(true);
        Row(1)->unlockedSeen = true;
        Row(4)->weekToDisappear = 17;
        Row(5)->alreadyAppeared = true;
        Row(5)->alreadyDisappeared = true;
        c.chapterVisibleActions = {Row(3)->actionKey};
        c.narrativeOutcomes = {MemberEventController::MemberEventKey::GET_MARRIED};
        c.playerEventOutcomes = "FEEL_WATCHED_A;";
        c.missionEventOutcomes = "quiet: a text with: colons and 'quotes'";
        c.supporterLoss = 9;
        c.weeklyDonation = 17;
        c.hasHadLowMoraleEventsThisTurn = true;
        c.spectacularAction = Row(6)->actionKey;

        for (int i = 0; i < actionCount; ++i) {
            ActionObject* action = ActionObject::Create(Row(i % 4)->actionKey);
            action->Initialise(Row(i % 4)->actionKey);
            action->doEveryWeek = i % 3 == 0;
            action->duration = 1 + i % 3;
            action->actionStartedThisWeek = i % 2 == 0;
            action->missionInventory.Add(ItemData::ItemKey::PAPER, 1 + i % 5);
            if (i < 4) c.allMemberData[static_cast<size_t>(i)]->AddMemberToAction(*action);
            if (i == 1) action->additionalChars.push_back(husband);
        }

        ArrestController& arrests = *ArrestController::instance.Get();
        auto entry = [](const MemberRef& person, int hideout) {
            auto e = std::make_shared<PersecutedData>();
            e->character = person;
            e->charID = person->charID;
            e->hideOutDistrictID = hideout;
            e->origin = PersecutedData::Origin::JewishCitizen;
            return e;
        };
        HideoutController& hideouts = *HideoutController::instance.Get();
        hideouts.hideouts.push_back({});
        hideouts.hideouts.back().district = DistrictData::DistrictKey::WEDDING;
        hideouts.hideouts.back().suppliedWeeks = 2.5f;
        arrests.imprisonedPersecuted.push_back(entry(c.allMemberData[6], -1));
        arrests.recentlyFreed.push_back(entry(c.allMemberData[5], -1));
        auto protectedEntry = entry(hidden, -1);
        arrests.protectedPersecuted.push_back(protectedEntry);
        hideouts.hideouts.back().Add(protectedEntry);
        arrests.rescuedPersecuted.push_back(entry(former, -1));
        arrests.missingPersecuted.push_back(entry(husband, -1));

        ProgressTracker& tracker = *ProgressTracker::instance.Get();
        tracker.playthroughProgress.actionFullfilled[Row(0)->actionKey] = 3;
        tracker.playthroughProgress.itemsGained[ItemData::ItemKey::MONEY] = 250;
        tracker.playthroughProgress.playerArrested = 1;

        auto* events = c.gameObject().GetComponent<MemberEventController>();
        events->potencialMemberEvents = {MemberEventController::MemberEventKey::DEPRESSED,
                                         MemberEventController::MemberEventKey::BIRTHDAY};
        events->meetingOutcomes = "GET_MARRIED_";
        auto* players = c.gameObject().GetComponent<PlayerEventManager>();
        players->playerEvents = {PlayerEventController::PlayerEventKey::FEEL_WATCHED,
                                 PlayerEventController::PlayerEventKey::BROKEN};
        players->nextPlayerEvent = PlayerEventController::PlayerEventKey::BROKEN;
        players->shownPlayerevents = 2;

        c.moraleChange_InkEvent = 1;
        c.moraleChange_WeeklyDecline = -10;
        c.moraleChange_Mission = 3;
        c.moraleChange_Arrest = -4;
        c.moraleChange_Deaths = -5;
        c.moraleChange_Releases = 6;
        c.supporterChange_InkEvent = 7;
        c.supporterChange_WeeklyDecline = -8;
        c.supporterChange_Mission = 9;
    }
};

// Every member of a record as its YAML text, by key: what "equal state" means for a save.
struct FieldTexts {
    std::map<std::string, std::string> texts;
    template <class F>
    void operator()(std::string_view key, F& field) {
        texts[std::string(key)] = engine::Yaml::ToText(field);
    }
    template <class R>
    static std::map<std::string, std::string> Of(R& record) {
        FieldTexts visitor;
        record.Fields(visitor);
        return visitor.texts;
    }
};
