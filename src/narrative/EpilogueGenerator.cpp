#include "narrative/EpilogueGenerator.h"

#include <algorithm>
#include <string>

#include "base/RunState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "members/CharacterGeneratorSVG.h"
#include "narrative/TESTInkSceneController.h"

namespace {

using Key = keys::EpiloguePartKey;
using View = MemberData::PoliticalView;
using Status = MemberData::Status;

void Add(std::vector<Key>& list, std::initializer_list<Key> keys) {
    list.insert(list.end(), keys.begin(), keys.end());
}

bool Contains(const std::vector<Key>& list, Key key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

std::string Name(Key key) { return engine::Enum<Key>::Name(key); }

struct Person {
    bool jewish = false;
    bool male = false;
    bool female = false;
    int age = 0;
    bool communist = false;
    bool left = false;
    bool office = false;

    explicit Person(const MemberData* member) {
        if (!member) return;
        jewish = member->jewish;
        male = member->gender == MemberData::Gender::male;
        female = member->gender == MemberData::Gender::female;
        age = member->age();
        communist = member->politicalView == View::Communist;
        left = communist || member->politicalView == View::Anarchist;
        office = member->occupationCategory == MemberData::OccupationCategory::Freelancer ||
                 member->occupationCategory == MemberData::OccupationCategory::WhiteCollar;
    }
};

// Men of fighting age went to the front the war had at the time.
void FrontRule(std::vector<Key>& list, int ch) {
    if (ch <= 2) list.push_back(Key::WEST_FRONT);
    if (ch == 3 && !Contains(list, Key::EAST_FRONT)) list.push_back(Key::EAST_FRONT);
}

void PeaceTimeStart(std::vector<Key>& list, int ch, bool withTrouble = true) {
    if (ch > 3) return;
    Add(list, {Key::STAYS_IN_GERMANY_HEAD_DOWN, Key::GERMANY_KEEP_RESISTING});
    if (withTrouble) list.push_back(Key::GERMANY_TROUBLE_WITH_AUTHORITIES);
}

void WarStart(std::vector<Key>& list, int ch) {
    if (ch >= 3) Add(list, {Key::KEEP_RESISTING_DURING_WAR, Key::HEAD_DOWN_DURING_WAR});
}

void PoliticianWestMiddle(std::vector<Key>& list, const Person& p, int ch) {
    if (ch <= 2) list.push_back(Key::SUCCESSFUL_EMIGRATES);
    if (ch == 3 && !Contains(list, Key::WORKS_WITH_WESTERN_POWER))
        list.push_back(Key::WORKS_WITH_WESTERN_POWER);
    if (p.male) FrontRule(list, ch);
    if (ch == 4)
        list.push_back(p.jewish ? Key::JEW_HIDES_IN_GERMANY_DURING_WAR
                                : Key::STILL_SURVIVING_FINAL_DAYS);
}

}  // namespace

int EpilogueGenerator::ChapterNumber() const {
    RunState* run = RunState::Current();
    if (!run) return 1;
    const int ch = static_cast<int>(run->Chapter()) + 1;
    return ch >= 1 && ch <= 4 ? ch : 1;
}

std::vector<keys::EpiloguePartKey> EpilogueGenerator::EndingCandidates() const {
    const Person p(member.get());
    const int ch = ChapterNumber();
    std::vector<Key> list;
    if (p.jewish && ch <= 3)
        Add(list, {Key::DIES_IN_AUSSCHWITZ, Key::ESCAPES_AUSSCHWITZ, Key::LIVES_IN_ISRAEL});
    if (p.jewish) list.push_back(Key::SURVIVES_IN_HIDING);
    if (!p.jewish && p.male && p.age < 60 && ch <= 3) list.push_back(Key::DIES_IN_WAR);
    if (!p.jewish && p.male && p.age < 60) list.push_back(Key::DIES_AS_POW);
    if (!p.jewish && !p.left) list.push_back(Key::POLITICIAN_WEST);
    if (!p.jewish && p.communist && ch <= 3) Add(list, {Key::POLITICIAN_EAST, Key::KILLED_BY_KGB});
    if (!p.jewish && (p.female || p.age > 60) && ch <= 3) list.push_back(Key::DIES_FROM_BOMBING);
    if (!p.jewish)
        Add(list, {Key::NORMAL_LIFE_IN_WEST_GERMANY, Key::NORMAL_LIFE_IN_EAST_GERMANY,
                   Key::SURVIVES_IN_HIDING});
    if (p.left && ch <= 2) list.push_back(Key::DIES_IN_SPANISH_CIVIL_WAR);
    if (p.left && p.office && p.age < 40 && ch <= 3) list.push_back(Key::MAKES_CAREER_IN_EXILE);
    if (p.left && p.office && p.age < 40 && !p.jewish && !p.communist)
        list.push_back(Key::MAKES_CAREER_IN_WEST_GERMANY);
    if (!p.left)
        Add(list,
            {Key::NORMAL_LIFE_IN_EXILE, Key::DIES_IN_CONCENTRATION_CAMP, Key::DIES_IN_PRISON});
    return list;
}

std::vector<keys::EpiloguePartKey> EpilogueGenerator::MiddleCandidates() const {
    const Person p(member.get());
    const int ch = ChapterNumber();
    std::vector<Key> list;
    switch (eEnding) {
        case Key::DIES_IN_AUSSCHWITZ:
        case Key::ESCAPES_AUSSCHWITZ:
            if (ch <= 2)
                Add(list, {Key::CAUGHT_IN_GERMANY, Key::CAUGHT_IN_OCCUPIED_COUNTRY,
                           Key::FAILS_TO_EMIGRATE});
            list.push_back(Key::CONCENTRATION_CAMP);
            break;
        case Key::LIVES_IN_ISRAEL:
            if (ch <= 3) list.push_back(Key::SUCCESSFUL_EMIGRATES_TO_ISRAEL);
            break;
        case Key::SURVIVES_IN_HIDING:
            if (ch <= 2) Add(list, {Key::HIDES_IN_GERMANY, Key::HIDES_IN_OCCUPIED_COUNTRY});
            if (ch >= 3)
                list.push_back(p.jewish ? Key::JEW_HIDES_IN_GERMANY_DURING_WAR
                                        : Key::STILL_SURVIVING_FINAL_DAYS);
            break;
        case Key::DIES_AS_POW:
            if (ch == 4) list.push_back(Key::STILL_SURVIVING_FINAL_DAYS);
            FrontRule(list, ch);
            break;
        case Key::DIES_IN_WAR:
            FrontRule(list, ch);
            break;
        case Key::MAKES_CAREER_IN_WEST_GERMANY:
            if (ch == 4) list.push_back(Key::STILL_SURVIVING_FINAL_DAYS);
            PoliticianWestMiddle(list, p, ch);
            break;
        case Key::POLITICIAN_WEST:
            PoliticianWestMiddle(list, p, ch);
            break;
        case Key::POLITICIAN_EAST:
        case Key::KILLED_BY_KGB:
            if (ch <= 2)
                Add(list, {Key::SUCCESSFUL_EMIGRATES, Key::SUCCESSFUL_EMIGRATES_TO_RUSSIA});
            if (ch == 3) list.push_back(Key::SUCCESSFUL_EMIGRATES_TO_RUSSIA_DURING_WAR);
            if (p.male) FrontRule(list, ch);
            break;
        case Key::DIES_IN_SPANISH_CIVIL_WAR:
            if (ch <= 2) list.push_back(Key::SUCCESSFUL_EMIGRATES_TO_SPAIN);
            break;
        case Key::DIES_FROM_BOMBING:
            list.push_back(Key::KEEPS_AWAY_FROM_POLITICS);
            if (p.jewish && ch == 4) list.push_back(Key::JEW_HIDES_IN_GERMANY_DURING_WAR);
            break;
        case Key::MAKES_CAREER_IN_EXILE:
            if (ch <= 2)
                Add(list, {Key::SUCCESSFUL_EMIGRATES, Key::SUCCESSFUL_EMIGRATES_TO_RUSSIA});
            if (ch == 3) list.push_back(Key::SUCCESSFUL_EMIGRATES_TO_RUSSIA_DURING_WAR);
            break;
        case Key::NORMAL_LIFE_IN_WEST_GERMANY:
            if (ch == 4) list.push_back(Key::STILL_SURVIVING_FINAL_DAYS);
            if (ch <= 2) list.push_back(Key::SUCCESSFUL_EMIGRATES);
            if (ch == 3) Add(list, {Key::WORKS_WITH_WESTERN_POWER, Key::KEEPS_AWAY_FROM_POLITICS});
            if (p.male) FrontRule(list, ch);
            if (p.jewish && ch == 4) list.push_back(Key::JEW_HIDES_IN_GERMANY_DURING_WAR);
            break;
        case Key::NORMAL_LIFE_IN_EAST_GERMANY:
            if (ch == 4) list.push_back(Key::STILL_SURVIVING_FINAL_DAYS);
            if (ch <= 2)
                Add(list, {Key::SUCCESSFUL_EMIGRATES, Key::SUCCESSFUL_EMIGRATES_TO_RUSSIA});
            if (ch == 3) list.push_back(Key::SUCCESSFUL_EMIGRATES_TO_RUSSIA_DURING_WAR);
            if (p.male) FrontRule(list, ch);
            if (p.jewish && ch == 4) list.push_back(Key::JEW_HIDES_IN_GERMANY_DURING_WAR);
            break;
        case Key::NORMAL_LIFE_IN_EXILE:
            if (ch <= 2) {
                list.push_back(Key::SUCCESSFUL_EMIGRATES);
                if (p.jewish) list.push_back(Key::SUCCESSFUL_EMIGRATES_TO_ISRAEL);
            }
            if (ch == 3) {
                if (p.communist)
                    Add(list,
                        {Key::SUCCESSFUL_EMIGRATES_TO_RUSSIA_DURING_WAR, Key::WORKS_WITH_SOVIETS});
                else
                    list.push_back(Key::WORKS_WITH_WESTERN_POWER);
                if (p.jewish) list.push_back(Key::SUCCESSFUL_EMIGRATES_TO_ISRAEL);
            }
            if (ch == 4) list.push_back(Key::STILL_SURVIVING_FINAL_DAYS);
            break;
        case Key::DIES_IN_CONCENTRATION_CAMP:
        case Key::DIES_IN_PRISON:
            if (ch <= 2) Add(list, {Key::FAILS_TO_EMIGRATE, Key::CAUGHT_IN_OCCUPIED_COUNTRY});
            list.push_back(Key::CAUGHT_IN_GERMANY);
            break;
        default:
            break;
    }
    return list;
}

std::vector<keys::EpiloguePartKey> EpilogueGenerator::BeginningCandidates() const {
    const Person p(member.get());
    const int ch = ChapterNumber();
    const bool repressed = p.jewish && ch <= 2;
    std::vector<Key> list;
    switch (eMiddle) {
        case Key::FAILS_TO_EMIGRATE:
        case Key::CONCENTRATION_CAMP:
        case Key::CAUGHT_IN_GERMANY:
        case Key::JEW_HIDES_IN_GERMANY_DURING_WAR:
            PeaceTimeStart(list, ch, eMiddle != Key::JEW_HIDES_IN_GERMANY_DURING_WAR);
            WarStart(list, ch);
            if (repressed) list.push_back(Key::SUFFERS_REPRESSION);
            break;
        case Key::CAUGHT_IN_OCCUPIED_COUNTRY:
        case Key::HIDES_IN_OCCUPIED_COUNTRY:
            if (ch <= 2) list.push_back(Key::SUCCESSFUL_EARLY_EMIGRATES);
            break;
        case Key::SUCCESSFUL_EMIGRATES_TO_ISRAEL:
        case Key::HIDES_IN_GERMANY:
            if (ch <= 2) list.push_back(Key::SUFFERS_REPRESSION);
            if (ch == 3) list.push_back(Key::GERMANY_TROUBLE_WITH_AUTHORITIES);
            break;
        case Key::EAST_FRONT:
        case Key::WEST_FRONT:
        case Key::WORKS_WITH_WESTERN_POWER:
        case Key::WORKS_WITH_SOVIETS:
        case Key::SUCCESSFUL_EMIGRATES_TO_RUSSIA:
        case Key::KEEPS_AWAY_FROM_POLITICS:
            PeaceTimeStart(list, ch);
            WarStart(list, ch);
            break;
        case Key::SUCCESSFUL_EMIGRATES_TO_SPAIN:
            PeaceTimeStart(list, ch);
            WarStart(list, ch);
            if (repressed) list.push_back(Key::SUFFERS_REPRESSION);
            break;
        case Key::SUCCESSFUL_EMIGRATES:
            if (ch <= 3)
                Add(list, {Key::GERMANY_KEEP_RESISTING, Key::GERMANY_TROUBLE_WITH_AUTHORITIES});
            if (ch >= 3) list.push_back(Key::KEEP_RESISTING_DURING_WAR);
            if (repressed) list.push_back(Key::SUFFERS_REPRESSION);
            PeaceTimeStart(list, ch);
            if (repressed) list.push_back(Key::SUFFERS_REPRESSION);
            break;
        case Key::SUCCESSFUL_EMIGRATES_TO_RUSSIA_DURING_WAR:
            Add(list, {Key::KEEP_RESISTING_DURING_WAR, Key::HEAD_DOWN_DURING_WAR});
            break;
        default:
            break;
    }
    if (ch == 4) list.push_back(Key::SURVIVING_FINAL_DAYS);
    return list;
}

keys::EpiloguePartKey EpilogueGenerator::Draw() {
    result = candidates;
    if (candidates.empty()) return Key::NONE;
    return candidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void EpilogueGenerator::StartRepeatingEpilogue() { StartCoroutine(RepeatEpilogues()); }

engine::Routine EpilogueGenerator::RepeatEpilogues() {
    while (true) {
        RunState* run = RunState::Current();
        CharacterGeneratorSVG* generator = run ? run->charGen.Get() : nullptr;
        if (!generator) {
            engine::Log::Warning(
                "EPILOGUE\tThe test loop needs a run with a character generator; it stops.\n");
            co_return;
        }
        const std::shared_ptr<MemberData> person = generator->GenerateRandomCharacter();
        if (!person) co_return;
        const Parts parts = CreateEpilogueMilestones(person);
        const std::string names[] = {Name(parts[0]), Name(parts[1]), Name(parts[2])};
        if (engine::Text* field = testText.Get())
            field->SetText(names[0] + "\n" + names[1] + "\n" + names[2]);
        if (TESTInkSceneController* view = inkScene.Get())
            view->StartStory(names[0] + ";" + names[1] + ";" + names[2], *person);
        // The rules stopped the loop when a step found nothing; this person was the last.
        co_await engine::WaitForSeconds(breakBetweenGeneration);
    }
}

void EpilogueGenerator::PickEnding_Ch1() {
    candidates = EndingCandidates();
    eEnding = Draw();
    if (eEnding != Key::NONE) return;
    engine::Log::Error("EPILOGUE\tNo possible Ending!\n");
    StopAllCoroutines();
}

void EpilogueGenerator::PickMiddlePart_Ch1() {
    candidates = MiddleCandidates();
    eMiddle = Draw();
    if (eMiddle != Key::NONE) return;
    engine::Log::Error("EPILOGUE\tNo possible middle part!\n\tEnding: " + Name(eEnding));
    StopAllCoroutines();
}

void EpilogueGenerator::PickBeginning_Ch1() {
    candidates = BeginningCandidates();
    eBeginning = Draw();
    if (eBeginning != Key::NONE) return;
    engine::Log::Error("EPILOGUE\tNo possible beginning part!\n\tEnding: " + Name(eEnding) +
                       " Middle: " + Name(eMiddle));
    StopAllCoroutines();
}

bool EpilogueGenerator::FateDecided() {
    if (!member) return false;
    if (member->status == Status::dead || member->status == Status::died_in_prison) {
        eBeginning = eMiddle = Key::NONE;
        eEnding = member->status == Status::dead ? Key::DIES_DURING_MISSION : Key::DIES_IN_PRISON;
        return true;
    }
    if (member->status != Status::arrested) return false;
    // Somebody still held when the group ends does not walk free into a career abroad: the
    // story ends in custody, and only how the person got there is left to the rules.
    candidates.clear();
    if (member->jewish && ChapterNumber() <= 3)
        Add(candidates, {Key::DIES_IN_AUSSCHWITZ, Key::ESCAPES_AUSSCHWITZ});
    Add(candidates, {Key::DIES_IN_CONCENTRATION_CAMP, Key::DIES_IN_PRISON});
    eEnding = Draw();
    PickMiddlePart_Ch1();
    PickBeginning_Ch1();
    return true;
}

EpilogueGenerator::Parts EpilogueGenerator::CreateEpilogueMilestones(
    const std::shared_ptr<MemberData>& person) {
    member = person;
    if (RunState* run = RunState::Current();
        run && run->Chapter() != GameSystemData::Chapter::Chapter1)
        engine::Log::Warning("Epilogue\t" +
                             engine::Enum<GameSystemData::Chapter>::Name(run->Chapter()) +
                             "individual epilogue is undefined, using Ch1.");
    if (!FateDecided()) {
        PickEnding_Ch1();
        PickMiddlePart_Ch1();
        PickBeginning_Ch1();
    }
    return {eBeginning, eMiddle, eEnding};
}
