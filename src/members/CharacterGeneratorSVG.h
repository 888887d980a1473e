#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/MemberData.h"
#include "base/PortraitCatalogue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

#define CHARGEN_GENDER_VALUES(X) X(male, 0) X(female, 1)
// clang-format off
#define CHARGEN_BODY_PART_VALUES(X) \
    X(dress, 0) X(hair, 1) X(shape, 2) X(eye, 3) X(nose, 4) X(mouth, 5) X(beard, 6) X(accessoire, 7)
// clang-format on

// Makes the persons of the game. Lives on the central controller's object. Portrait parts are
// kept as image names; which image a name draws is the renderer's business.
class CharacterGeneratorSVG : public engine::Behaviour, public PortraitCatalogue {
public:
    ENGINE_NESTED_ENUM(Gender, int, CHARGEN_GENDER_VALUES)
    ENGINE_NESTED_ENUM(BodyPart, int, CHARGEN_BODY_PART_VALUES)

    using MemberRef = std::shared_ptr<MemberData>;
    using Occupation = MemberData::Occupation;
    using PoliticalView = MemberData::PoliticalView;

    static constexpr std::string_view kFacePartsFolder = "char_face_parts";

    // The parts of the latest look draw.
    std::string shape, eye, mouth, beard, dress, accesoire, nose, hair, frame;
    Gender gender = Gender::male;
    int JewishCharacterChance = 10;
    int BlackCharacterChance = 5;
    int OldCharacterChance = 5;
    int HomosexualCharacterChance = 10;
    int rareInPoolChance = 10;
    BodyPart bodyPart = BodyPart::dress;

    // The working copy of each part list (see PortraitCatalogue) for the person being made.
    std::vector<std::string> generated_shapes, generated_eyes, generated_mouths, generated_beards,
        generated_dresses, generated_accesoires, generated_noses, generated_hairs, frames;

    std::vector<std::string> surnames_male, surnames_female, lastnames, original_lastnames;
    bool listContainsJewishNames = false;
    std::vector<std::string> jewish_surnames_male, jewish_surnames_female, jewish_lastnames;

    std::vector<Occupation> occupations, occupations_male_only, occupations_female_only,
        generatedOccupations;
    std::vector<Occupation> jobWithoutCathegory;

    std::string surname = "Niemand";
    std::string lastname = "Dazadiv";
    int age = 21;
    Occupation occupation = Occupation::NONE;
    MemberData::OccupationCategory occupationCategory = MemberData::OccupationCategory::NONE;
    PoliticalView politicalView = PoliticalView::NONE;

    MemberRef GenerateCharacter(bool charRandomized, bool isSpouse, MemberData::Gender charGender,
                                int charAge, MemberData::SexualOrientation charOrientation,
                                MemberData::MaritalStatus charFamilyStatus, int charJewish,
                                Occupation charOccupation, PoliticalView charPolitics);
    // The call the central controller makes: random looks, not a spouse, every trait to chance.
    MemberRef GenerateRandomCharacter();

    // Deals the five skills anew for the member's level: all start at 1, the job group raises
    // two, each gets a random bonus, and the rest of level + 11 points is spread one at a time.
    static void GenerateStats(MemberData& member);
    MemberData::OccupationCategory DefineJobCategory(Occupation job);
    void GenerateSpouse(MemberData& memberToGenerateSpouseFor);
    void RandomLook();
    void GenerateStartCharacters();

    void LoadCharacterFaceParts();
    void InitializeLookLists();
    void UpdateLookTable(const MemberData& character);
    void UpdateNameList(bool shouldContainJewishNames);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int GenerateAge();
    std::string GenerateSurName(MemberData::Gender forGender);
    std::string GenerateLastName();
    Occupation GenerateOccupation(MemberData::Gender forGender, int forAge);
    PoliticalView GeneratePoliticalView(Occupation job);
    static void AdaptViewsIfJewish(MemberData& member);
    void RemovePortraitPartsWithSpecificTag(std::string_view tag);
    static void GenerateEmigrationWish(MemberData& freshMember);
    static MemberData::MaritalStatus GenerateFamilyStatus(MemberData::Gender forGender,
                                                          MemberData::SexualOrientation orientation,
                                                          int forAge);
};
