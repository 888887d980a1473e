#include "members/CharacterGeneratorSVG.h"

#include <algorithm>

#include "base/GameSystemData.h"
#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using MGender = MemberData::Gender;
using Category = MemberData::OccupationCategory;
using O = MemberData::Occupation;
using V = MemberData::PoliticalView;

template <class T>
const T* Pick(const std::vector<T>& pool) {
    if (pool.empty()) return nullptr;
    return &pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

void Append(std::vector<V>& pool, V view, int times) {
    pool.insert(pool.end(), static_cast<size_t>(times), view);
}

bool In(O job, std::initializer_list<O> jobs) {
    return std::find(jobs.begin(), jobs.end(), job) != jobs.end();
}

}  // namespace

void CharacterGeneratorSVG::Awake() {
    shape = mouth = beard = dress = accesoire = nose = hair = frame = {};
    RunState::LoadFinished.Subscribe(this, &CharacterGeneratorSVG::GenerateStartCharacters);
    LoadCharacterFaceParts();
    InitializeLookLists();
}

void CharacterGeneratorSVG::OnDestroy() {
    RunState::LoadFinished.Unsubscribe(this, &CharacterGeneratorSVG::GenerateStartCharacters);
}

CharacterGeneratorSVG::MemberRef CharacterGeneratorSVG::GenerateRandomCharacter() {
    return GenerateCharacter(true, false, MGender::none, -1, MemberData::SexualOrientation::none,
                             MemberData::MaritalStatus::none, -1, O::NONE, V::NONE);
}

CharacterGeneratorSVG::MemberRef CharacterGeneratorSVG::GenerateCharacter(
    bool charRandomized, bool isSpouse, MGender charGender, int charAge,
    MemberData::SexualOrientation charOrientation, MemberData::MaritalStatus charFamilyStatus,
    int charJewish, Occupation charOccupation, PoliticalView charPolitics) {
    auto person = std::make_shared<MemberData>();
    person->Initialize();

    if (charRandomized || charGender == MGender::none)
        person->gender = engine::Random::Range(0, 2) == 0 ? MGender::male : MGender::female;
    else
        person->gender = charGender;

    if (charRandomized || charOrientation == MemberData::SexualOrientation::none) {
        int r = engine::Random::Range(0, 100);
        person->sexualOrientation = r < 10   ? MemberData::SexualOrientation::homosexual
                                    : r < 20 ? MemberData::SexualOrientation::bisexual
                                             : MemberData::SexualOrientation::hetero;
    } else {
        person->sexualOrientation = charOrientation;
    }

    if (charRandomized || charJewish == -1)
        person->jewish = engine::Random::Range(0, 100) < JewishCharacterChance;
    else
        person->jewish = charJewish >= 1;
    UpdateNameList(person->jewish);

    if (charRandomized || isSpouse) {
        bool black = engine::Random::Range(0, 100) < BlackCharacterChance;
        person->skinTone2 = black ? MemberData::Skintone::black : MemberData::Skintone::white;
        person->skinTone = black ? "black" : "white";
    }

    int personAge = (charRandomized || charAge == -1) ? GenerateAge() : charAge;
    person->SetAge(std::clamp(personAge, GameSystemData::MIN_Age, GameSystemData::MAX_Age));

    person->surName = GenerateSurName(person->gender);
    person->lastName = GenerateLastName();

    Occupation job = (charRandomized || charOccupation == O::NONE)
                         ? GenerateOccupation(person->gender, person->age())
                         : charOccupation;
    person->occupation = person->originalOccupation = job;
    person->occupationCategory = DefineJobCategory(job);
    if (person->occupationCategory == Category::NONE)
        person->occupationCategory = static_cast<Category>(engine::Random::Range(1, 6));

    person->politicalView =
        (charRandomized || charPolitics == V::NONE) ? GeneratePoliticalView(job) : charPolitics;
    if (person->jewish) AdaptViewsIfJewish(*person);
    politicalView = person->politicalView;

    UpdateLookTable(*person);
    RandomLook();
    person->portraitDataSVG =
        PortraitDataSVG{shape, eye, mouth, beard, dress, accesoire, nose, hair};

    GenerateStats(*person);
    GenerateEmigrationWish(*person);

    if (!isSpouse) {
        if (!charRandomized && charFamilyStatus != MemberData::MaritalStatus::none) {
            person->familyStatus = charFamilyStatus;
        } else {
            person->familyStatus =
                GenerateFamilyStatus(person->gender, person->sexualOrientation, person->age());
            if (person->familyStatus == MemberData::MaritalStatus::married) {
                GenerateSpouse(*person);
                UpdateLookTable(*person);
            }
        }
    }
    return person;
}

void CharacterGeneratorSVG::GenerateSpouse(MemberData& member) {
    MGender spouseGender = member.gender == MGender::male ? MGender::female : MGender::male;
    int memberAge = member.age();
    int spouseAge = member.gender == MGender::male
                        ? engine::Random::Range(memberAge - 10, memberAge + 2)
                        : engine::Random::Range(memberAge - 2, memberAge + 10);
    MemberRef spouse =
        GenerateCharacter(false, true, spouseGender, spouseAge, MemberData::SexualOrientation::none,
                          MemberData::MaritalStatus::none, -1, O::NONE, V::NONE);
    spouse->spouse = member.weak_from_this();
    spouse->spouseID = member.charID;
    member.spouse = spouse;
    member.spouseID = spouse->charID;
    // The spouse link is weak both ways; until a list of the controller takes the spouse in,
    // the person it was made for keeps it alive.
    member.generatedSpouse = spouse;
    spouse->familyStatus = member.familyStatus;
    if (member.familyStatus == MemberData::MaritalStatus::married) {
        spouse->lastName = member.lastName;
        spouse->jewish = member.jewish;
    }
}

void CharacterGeneratorSVG::GenerateStartCharacters() {
    RunState::LoadFinished.Unsubscribe(this, &CharacterGeneratorSVG::GenerateStartCharacters);
    RunState* controller = RunState::Current();
    if (!controller) {
        engine::Log::Warning("Character\tNo DataController for the start group.\n");
        return;
    }
    controller->charGen = engine::Ref<CharacterGeneratorSVG>(this);
    for (int i = static_cast<int>(controller->allMemberData.size()) - 1; i >= 0; --i) {
        MemberRef person = GenerateRandomCharacter();
        person->status = MemberData::Status::active;
        controller->allMemberData[static_cast<size_t>(i)] = person;
        if (i > 0) controller->ApplyRandomQuirkToMember(*person);
        if (auto spouse = person->spouse.lock()) controller->namedSupporters.push_back(spouse);
    }
    if (controller->GroupSize() > 0) controller->SetFirstAsFounder();
    controller->gameSystemData.mostMembersHad = controller->GroupSize();
    controller->gameSystemData.mostSupportHad = controller->gameSystemData.Supporter();
    for (int i = 0; i < controller->debugMode.GeneratePotentialMember; ++i)
        controller->AddCandidate(GenerateRandomCharacter(), true);
}

MemberData::OccupationCategory CharacterGeneratorSVG::DefineJobCategory(Occupation job) {
    for (Category category : {Category::Freelancer, Category::Official, Category::WhiteCollar,
                              Category::Worker, Category::Academic}) {
        const auto& jobs = MemberData::GetJobList(category);
        if (std::find(jobs.begin(), jobs.end(), job) != jobs.end()) return category;
    }
    jobWithoutCathegory.push_back(job);
    return Category::NONE;
}

int CharacterGeneratorSVG::GenerateAge() {
    age = engine::Random::Range(0, 100) < OldCharacterChance ? engine::Random::Range(54, 67)
                                                             : engine::Random::Range(21, 43);
    return age;
}

std::string CharacterGeneratorSVG::GenerateSurName(MGender forGender) {
    const auto* name = Pick(forGender == MGender::male ? surnames_male : surnames_female);
    if (!name) {
        engine::Log::Error("Character\tNo given names to draw from.\n");
        return surname;
    }
    return *name;
}

std::string CharacterGeneratorSVG::GenerateLastName() {
    const auto* name = Pick(lastnames);
    if (!name) {
        engine::Log::Error("Character\tNo family names to draw from.\n");
        return lastname;
    }
    lastname = *name;
    return lastname;
}

MemberData::Occupation CharacterGeneratorSVG::GenerateOccupation(MGender forGender, int forAge) {
    generatedOccupations = occupations;
    const auto& extra =
        forGender == MGender::female ? occupations_female_only : occupations_male_only;
    generatedOccupations.insert(generatedOccupations.end(), extra.begin(), extra.end());
    if (forAge > 60) generatedOccupations.insert(generatedOccupations.end(), 10, O::Pensioner);
    const auto* job = Pick(generatedOccupations);
    occupation = job ? *job : O::Unemployed;
    if (!job) engine::Log::Error("Character\tNo occupations to draw from.\n");
    return occupation;
}

MemberData::PoliticalView CharacterGeneratorSVG::GeneratePoliticalView(Occupation job) {
    std::vector<V> pool;
    if (In(job, {O::Unemployed, O::TextileWorker, O::Trucker, O::Welder, O::Worker})) {
        Append(pool, V::Anarchist, 2), Append(pool, V::Communist, 5),
            Append(pool, V::SocialDemocrat, 10);
        Append(pool, V::CatholicConservative, 2);
    } else if (In(job, {O::Pensioner, O::Attorney, O::Officer, O::BankClerk, O::FileClerk,
                        O::Actress, O::BankManager, O::Businessman})) {
        Append(pool, V::NationalConservative, 10), Append(pool, V::CatholicConservative, 5);
        Append(pool, V::ChristianLiberal, 3), Append(pool, V::Monarchist, 3);
    } else if (In(job, {O::Teacher, O::Nurse, O::RetailClerk, O::Salesperson, O::Typist, O::Waiter,
                        O::Doctor, O::Engineer})) {
        Append(pool, V::CatholicConservative, 13), Append(pool, V::Monarchist, 4),
            Append(pool, V::ChristianLiberal, 8);
        Append(pool, V::SocialDemocrat, 5), Append(pool, V::ModerateLiberal, 5),
            Append(pool, V::Communist, 1);
    } else {
        Append(pool, V::CatholicConservative, 3), Append(pool, V::Monarchist, 1),
            Append(pool, V::ChristianLiberal, 3);
        Append(pool, V::SocialDemocrat, 7), Append(pool, V::ModerateLiberal, 2),
            Append(pool, V::Communist, 3);
        Append(pool, V::Anarchist, 3);
    }
    politicalView = *Pick(pool);
    return politicalView;
}

void CharacterGeneratorSVG::AdaptViewsIfJewish(MemberData& member) {
    switch (member.politicalView) {
        case V::ChristianLiberal:
            member.politicalView = V::ModerateLiberal;
            break;
        case V::ChristianConservative:
            member.politicalView = V::Monarchist;
            break;
        case V::CatholicConservative:
            member.politicalView = V::NationalConservative;
            break;
        default:
            break;
    }
}

void CharacterGeneratorSVG::UpdateNameList(bool shouldContainJewishNames) {
    if (shouldContainJewishNames == listContainsJewishNames) return;
    if (shouldContainJewishNames) {
        surnames_male.insert(surnames_male.end(), jewish_surnames_male.begin(),
                             jewish_surnames_male.end());
        surnames_female.insert(surnames_female.end(), jewish_surnames_female.begin(),
                               jewish_surnames_female.end());
        lastnames = jewish_lastnames;
    } else {
        surnames_female.resize(surnames_female.size() -
                               std::min(surnames_female.size(), jewish_surnames_female.size()));
        surnames_male.resize(surnames_male.size() -
                             std::min(surnames_male.size(), jewish_surnames_male.size()));
        lastnames = original_lastnames;
    }
    listContainsJewishNames = shouldContainJewishNames;
}

void CharacterGeneratorSVG::GenerateEmigrationWish(MemberData& freshMember) {
    freshMember.emigrationWish = (freshMember.jewish ? 9 : 4) - freshMember.age() / 10;
}

MemberData::MaritalStatus CharacterGeneratorSVG::GenerateFamilyStatus(
    MGender forGender, MemberData::SexualOrientation orientation, int forAge) {
    using M = MemberData::MaritalStatus;
    if (orientation != MemberData::SexualOrientation::hetero) return M::single;
    if (forGender == MGender::female && forAge > 40) return M::widowed;
    if (forAge <= 20) return M::single;
    return M::married;
}
