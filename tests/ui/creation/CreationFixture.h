#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "members/CharacterGeneratorSVG.h"
#include "ui/CharacterCreatorPortraitButton.h"
#include "ui/TestCharacterCreationSVG.h"
#include "ui/TutorialManager.h"

// The game on its real content, brought from the main menu to the creation screen as a player
// brings it there: a new game, a mode, then the screen with the start group's player on it.
class CreationFixture : public MenuFixture {
protected:
    using MemberRef = std::shared_ptr<MemberData>;
    using BodyPart = CharacterGeneratorSVG::BodyPart;

    static constexpr const char* kCanvas = "CharacterCreationCanvas/";
    static constexpr const char* kPortrait = "CharacterCreationCanvas/PortraitButton";
    static constexpr const char* kCard = "CharacterCreationCanvas/EditCard/";

    DataController& Run() const { return *DataController::instance.Get(); }
    TestCharacterCreationSVG* Creation() const {
        return engine::FindObjectOfType<TestCharacterCreationSVG>();
    }
    MemberRef Shown() const {
        TestCharacterCreationSVG* creation = Creation();
        return creation ? creation->member : nullptr;
    }
    static bool OnCreation() {
        return engine::SceneManager::GetActiveScene().Name() == "CharacterCreationMenu";
    }

    void ChooseMode() {
        TutorialManager::SetTutorialsOn(false);
        ASSERT_TRUE(Click(std::string(kMain) + "BigButton"));
        ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
        driver.Step(2);
        ASSERT_TRUE(Click("GameModeMenuCanvas/Card_Story/ChooseButton"));
        ASSERT_TRUE(Until([&] { return OnCreation() && Shown() != nullptr; }));
        driver.Step(3);
    }
    void BackToModes() {
        ASSERT_TRUE(Click(std::string(kCanvas) + "BackButton"));
        ASSERT_TRUE(Until([] { return GameModeMenu::IsActive; }));
        driver.Step(2);
        ASSERT_TRUE(Click("GameModeMenuCanvas/Card_Story/ChooseButton"));
        ASSERT_TRUE(Until([&] { return OnCreation() && Shown() != nullptr; }));
        driver.Step(3);
    }
    // A new person who is married, so that whatever becomes of its spouse shows.
    MemberRef GenerateMarried() {
        for (int i = 0; i < 40; ++i) {
            EXPECT_TRUE(Click(std::string(kCard) + "NewCharacterButton"));
            if (Shown() && !Shown()->spouse.expired()) return Shown();
        }
        ADD_FAILURE() << "no married person in 40 new ones";
        return Shown();
    }
    MemberRef GenerateUntil(MemberData::Gender gender) {
        for (int i = 0; i < 40; ++i) {
            if (Shown() && Shown()->gender == gender) return Shown();
            EXPECT_TRUE(Click(std::string(kCard) + "NewCharacterButton"));
        }
        ADD_FAILURE() << "no person of that gender in 40 new ones";
        return Shown();
    }
    bool PressPortrait() { return Click(kPortrait); }

    static std::string SliderPath(BodyPart part) {
        switch (part) {
            case BodyPart::shape:
                return std::string(kCard) + "ShapeSlider";
            case BodyPart::hair:
                return std::string(kCard) + "HairSlider";
            case BodyPart::eye:
                return std::string(kCard) + "EyeSlider";
            case BodyPart::nose:
                return std::string(kCard) + "NoseSlider";
            case BodyPart::mouth:
                return std::string(kCard) + "MouthSlider";
            case BodyPart::beard:
                return std::string(kCard) + "BeardSlider";
            case BodyPart::dress:
                return std::string(kCard) + "DressSlider";
            case BodyPart::accessoire:
                return std::string(kCard) + "AccessoireSlider";
        }
        return {};
    }
    engine::Slider* SliderOf(BodyPart part) const {
        return driver.FindComponent<engine::Slider>(SliderPath(part));
    }
    // A press on the slider's track at the position of entry `index`.
    void PressSliderAt(BodyPart part, int index) {
        engine::Slider* slider = SliderOf(part);
        ASSERT_NE(slider, nullptr);
        engine::Vector3 corners[4];
        slider->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const float max = std::max(slider->MaxValue(), 1.0f);
        const float t = static_cast<float>(index) / max;
        const engine::Vector2 point{corners[0].x + (corners[2].x - corners[0].x) * t,
                                    (corners[0].y + corners[2].y) / 2};
        driver.ClickAt(point);
        driver.Step(2);
    }
    static std::string PartOf(const MemberData& person, BodyPart part) {
        const PortraitDataSVG& p = person.portraitDataSVG;
        switch (part) {
            case BodyPart::shape:
                return p.shape;
            case BodyPart::hair:
                return p.hair;
            case BodyPart::eye:
                return p.eye;
            case BodyPart::nose:
                return p.nose;
            case BodyPart::mouth:
                return p.mouth;
            case BodyPart::beard:
                return p.beard;
            case BodyPart::dress:
                return p.dress;
            case BodyPart::accessoire:
                return p.accesoire;
        }
        return {};
    }
    int Supporting(const MemberRef& person) const {
        const auto& supporters = Run().namedSupporters;
        return static_cast<int>(std::count(supporters.begin(), supporters.end(), person));
    }
    static std::string GroupNameFor(const DataController& run) {
        return run.Player()->lastName + "-" + run.allMemberData[1]->lastName + "-Gruppe";
    }
};
