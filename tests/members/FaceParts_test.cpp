#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "interface/IconManager.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/Portrait_UniqueOrMember.h"
#include "support/ContentSource.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kMarkers[] = {"shape", "eye",        "mouth", "beard",
                                    "dress", "accessorie", "nose",  "hair"};
constexpr const char* kTags[] = {"w", "b", "m", "f", "o", "r"};

// The generator on the game's own portrait parts.
class FacePartsTest : public ::testing::Test {
protected:
    FacePartsTest() {
        engine::Paths::SetOverrides(world.paths.Root() + "/persistent",
                                    ContentSource::SourceDir() + "/content");
        engine::Resources::UnloadUnusedAssets();
        controller = world.AddController();
        generator = engine::GameObject::Create("Generator")->AddComponent<CharacterGeneratorSVG>();
    }
    ~FacePartsTest() override {
        engine::Random::ClearScript();
        engine::Resources::UnloadUnusedAssets();
    }

    struct Lists {
        const char* name;
        const std::vector<std::string>* working;
    };
    std::vector<Lists> Working() const {
        return {{"shape", &generator->generated_shapes},
                {"eye", &generator->generated_eyes},
                {"mouth", &generator->generated_mouths},
                {"beard", &generator->generated_beards},
                {"dress", &generator->generated_dresses},
                {"accessory", &generator->generated_accesoires},
                {"nose", &generator->generated_noses},
                {"hair", &generator->generated_hairs}};
    }
    // The working lists for a person, with the rare parts kept or left out.
    void Filter(const std::string& skin, MemberData::Gender gender, int age, bool rare) {
        MemberData person;
        person.skinTone = skin;
        person.gender = gender;
        person.SetAge(age);
        engine::Random::Script({engine::Random::DrawFor(rare ? 0 : 99, 0, 100)});
        generator->UpdateLookTable(person);
    }

    TestWorld world;
    DataController* controller = nullptr;
    CharacterGeneratorSVG* generator = nullptr;
};

TEST_F(FacePartsTest, everySkinGenderAgeAndRareDrawKeepsAPartInEveryList) {
    ASSERT_GE(generator->shapes.size(), 6u) << "the portrait parts were not found";
    for (const char* skin : {"white", "black"})
        for (MemberData::Gender gender : {MemberData::Gender::male, MemberData::Gender::female})
            for (int age : {18, 49, 50, 70})
                for (bool rare : {false, true}) {
                    Filter(skin, gender, age, rare);
                    for (const Lists& list : Working())
                        EXPECT_FALSE(list.working->empty())
                            << list.name << " for " << skin << " "
                            << engine::Enum<MemberData::Gender>::Name(gender) << " " << age
                            << (rare ? " with" : " without") << " rare parts";
                }
}

TEST_F(FacePartsTest, everyGenderAndSkinHasFourHairStylesAndThreeShapesWithoutRareParts) {
    for (const char* skin : {"white", "black"})
        for (MemberData::Gender gender : {MemberData::Gender::male, MemberData::Gender::female}) {
            Filter(skin, gender, 30, false);
            const std::string who =
                std::string(skin) + " " + engine::Enum<MemberData::Gender>::Name(gender);
            EXPECT_GE(generator->generated_hairs.size(), 4u) << who;
            EXPECT_GE(generator->generated_shapes.size(), 3u) << who;
        }
}

TEST_F(FacePartsTest, partNamesCarryOneMarkerAndOnlyKnownTagsAndEveryListHasARarePart) {
    std::set<std::string> withRare;
    for (const auto& entry : std::filesystem::directory_iterator(
             ContentSource::SourceDir() + "/content/Resources/char_face_parts")) {
        if (entry.path().extension() != ".svg") continue;
        const std::string name = entry.path().stem().string();
        int markers = 0;
        for (const char* marker : kMarkers) {
            if (name.find(marker) == std::string::npos) continue;
            ++markers;
            EXPECT_EQ(name.rfind(std::string(marker) + "-", 0), 0u) << name;
            if (name.find("_r") != std::string::npos) withRare.insert(marker);
        }
        EXPECT_EQ(markers, 1) << name << " joins " << markers << " lists";
        std::stringstream tags(name.substr(name.find('-') + 1));
        std::string tag;
        std::getline(tags, tag, '_');
        EXPECT_FALSE(tag.empty()) << name;
        while (std::getline(tags, tag, '_'))
            EXPECT_NE(std::find(std::begin(kTags), std::end(kTags), tag), std::end(kTags))
                << name << " has the unknown tag _" << tag;
    }
    for (const char* marker : kMarkers) EXPECT_TRUE(withRare.count(marker)) << marker;
}

// The unique portraits are looked up by a fixed contact's given and family name run together.
TEST_F(FacePartsTest, fixedContactsAndStoryCharactersHaveUniquePortraitsButOne) {
    const std::string folder = ContentSource::SourceDir() + "/content/Resources/Icons/char_unique/";
    auto has = [&](const std::string& name) {
        return std::filesystem::exists(
            std::filesystem::u8path(folder + "char_unique_" + name + ".svg"));
    };
    std::ifstream contacts(ContentSource::SourceDir() + "/content/datatables/PerkBonusData.csv");
    std::string line;
    std::getline(contacts, line);
    int named = 0;
    while (std::getline(contacts, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        if (cells.size() < 7 || cells[5].empty()) continue;
        ++named;
        EXPECT_TRUE(has(cells[5] + cells[6])) << cells[5] << cells[6];
    }
    EXPECT_GE(named, 3);

    std::ifstream story(ContentSource::SourceDir() +
                        "/content/localisation/en/Story/FixedCharacters_en.tsv");
    std::getline(story, line);
    std::vector<std::string> missing;
    while (std::getline(story, line)) {
        const std::string id = line.substr(0, line.find('\t'));
        if (!has(id)) missing.push_back(id);
    }
    EXPECT_EQ(missing, std::vector<std::string>{"gutmann"})
        << "one story character is left without a picture to show the fallback";

    // The one name with a letter beyond ASCII finds its picture.
    IconManager::Clear();
    auto* rect = engine::RectTransform::CreateObject("Card", nullptr);
    Portrait_UniqueOrMember* portrait = Portrait_UniqueOrMember::Create(rect->gameObject(), "P");
    portrait->Fill(std::string("EgonLüders"));
    ASSERT_TRUE(portrait->uniquePortrait->VectorImage());
    EXPECT_EQ(portrait->uniquePortrait->VectorImage()->Name(), "char_unique_EgonLüders");
    IconManager::Clear();
}

}  // namespace
