#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "CreationFixture.h"
#include "OffscreenScreens.h"
#include "ShownTexts.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "members/PortraitContainer.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace {

using Language = Localisation::Language;

class CreationScreenshotTest : public CreationFixture,
                               public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        driver.Step(2);
    }

    void Shoot(const std::string& screen) {
        driver.Step(2);
        platform->DrawFrame();
        EXPECT_TRUE(platform->SavePng("creation_" + screen + "_" + GetParam().name + ".png"));
    }

    static engine::Rect WorldRect(const engine::GameObject& object) {
        engine::Vector3 corners[4];
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }
    static bool Apart(const engine::Rect& a, const engine::Rect& b) {
        return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() ||
               b.yMax() <= a.yMin();
    }
    // The boxes lie on the screen and clear of each other.
    void ExpectApart(const std::vector<std::string>& paths) {
        const engine::Rect screen = WorldRect(*driver.Find("CharacterCreationCanvas"));
        for (size_t i = 0; i < paths.size(); ++i) {
            engine::GameObject* object = driver.Find(paths[i]);
            ASSERT_NE(object, nullptr) << paths[i];
            const engine::Rect box = WorldRect(*object);
            EXPECT_TRUE(box.xMin() >= screen.xMin() && box.xMax() <= screen.xMax() &&
                        box.yMin() >= screen.yMin() && box.yMax() <= screen.yMax())
                << paths[i] << " leaves the screen";
            for (size_t j = i + 1; j < paths.size(); ++j)
                EXPECT_TRUE(Apart(box, WorldRect(*driver.Find(paths[j]))))
                    << paths[i] << " overlaps " << paths[j];
        }
    }
    void ExpectTextsFit(Language language) {
        engine::GameObject* root = driver.Find("CharacterCreationCanvas");
        ASSERT_NE(root, nullptr);
        for (const std::string& problem : shownTexts.Problems(*root, language))
            ADD_FAILURE() << engine::Enum<Language>::Name(language) << ": " << problem;
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
            auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
            if (!rect || text->GetText().empty()) continue;
            const engine::Rect box = rect->GetRect();
            EXPECT_LE(text->PreferredHeight(), box.height + 1)
                << text->gameObject().Parent()->Name() << " in "
                << engine::Enum<Language>::Name(language) << ": \"" << text->GetText() << "\"";
        }
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    ShownTexts shownTexts;
};

TEST_P(CreationScreenshotTest, theCreationScreenInEveryLanguage) {
    ChooseMode();
    std::vector<std::string> rows = {std::string(kCard) + "CharacterName",
                                     std::string(kCard) + "NewCharacterButton"};
    for (BodyPart part : engine::Enum<BodyPart>::Values()) {
        rows.push_back(SliderPath(part));
        rows.push_back(SliderPath(part) + "/Label");
    }
    ExpectApart(rows);
    Shoot("start");
    ASSERT_TRUE(PressPortrait());
    ExpectApart({"CharacterCreationCanvas/Title", "CharacterCreationCanvas/SpeechBubble",
                 std::string(kPortrait), std::string(kPortrait) + "/StartLabel",
                 "CharacterCreationCanvas/EditCard", "CharacterCreationCanvas/BackButton"});
    for (Language language : kEveryLanguage) {
        Localisation::ChangeLanguage(language);
        driver.Step(3);
        ExpectTextsFit(language);
        Shoot(Localisation::Abbreviation(language));
    }
    Localisation::ChangeLanguage(Language::English);
    driver.Step(2);
}

// The member bar shows faces at about 96 pixels: the parts are drawn at that size, not scaled
// down from a large picture, so their edges stay sharp.
TEST_P(CreationScreenshotTest, aFaceAtTheMemberBarsSizeBesideTheCreationScreen) {
    ChooseMode();
    driver.Step(2);
    platform->DrawFrame();
    const std::size_t before = platform->CachedTextureBytes();
    engine::RectTransform* canvas =
        MenuWidgets::Canvas("SmallFaces", 30, engine::SceneManager::GetActiveScene());
    engine::RectTransform* box =
        MenuWidgets::Box("Face", canvas->gameObject(), {0.5f, 0.5f}, {-720, -100}, {96, 115});
    MenuWidgets::Fill(box, ShellLook::kPaper);
    PortraitContainer* small = PortraitContainer::Create(box->gameObject(), "Portrait");
    small->Fill(Shown()->portraitDataSVG, false);
    ASSERT_TRUE(small->hair->Enabled());
    Shoot("small_face");
    // Pictures drawn at their own size get their own rasters; each of the eight parts is at
    // most about the box, so the new rasters stay within a few times the box's pixels.
    const std::size_t added = platform->CachedTextureBytes() - before;
    constexpr std::size_t kBoxBytes = std::size_t{96} * 115 * 4;
    EXPECT_GT(added, 0u) << "the face reused the big portrait's rasters, scaled down";
    EXPECT_LE(added, 8 * 4 * kBoxBytes) << "the face's parts were rasterised larger than drawn";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, CreationScreenshotTest,
                         ::testing::Values(ScreenSize{1920, 1080, "Desktop"},
                                           ScreenSize{1560, 720, "Phone"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
