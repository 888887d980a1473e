/*
 * Writes small SVG files into a resources folder, fills portrait widgets from them and reads back
 * by picture name what each layer shows. PortraitFixture empties the icon and resource caches
 * before and after each test, so that pictures of one test are not found by the next. The widget
 * tests cover the eight layers of a PortraitContainer and the switch between a member's face and a
 * unique picture. The last test leaves the widgets aside and checks how MemberData turns part
 * names into list indices and back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/DataController.h"
#include "interface/IconManager.h"
#include "members/CharacterGeneratorSVG.h"
#include "members/PortraitContainer.h"
#include "members/Portrait_UniqueOrMember.h"
#include "support/TestWorld.h"

namespace {

// Pictures in a resources folder of the test's own, so each names the file it came from.
class PortraitFixture : public ::testing::Test {
protected:
    // The world member exists before this body runs, so Put already writes below the resources
    // path in force for the test. The caches are emptied first, since an entry left over could be
    // served instead of a new file.
    PortraitFixture() {
        IconManager::Clear();
        engine::Resources::UnloadUnusedAssets();
        // Shape, eye and hair have two parts each, so a test can tell a chosen second part from a
        // fallback to the first.
        for (const char* part :
             {"shape-a_w", "shape-b_w", "eye-a", "eye-b", "mouth-a", "beard-none", "dress-a",
              "accessorie-none", "nose-a", "hair-a", "hair-b"})
            Put(std::string(CharacterGeneratorSVG::kFacePartsFolder) + "/" + part);
        Put("Icons/bandage");
        Put("Icons/CANDIDATE_icon");
        Put("Icons/char_unique/char_unique_AdeleWiesner");
        Put("Icons/char_unique/char_unique_EgonLüders");
        Put("Icons/secret");
    }
    // Runs before the world member is destroyed, so the caches are emptied while the world still
    // stands.
    ~PortraitFixture() override {
        IconManager::Clear();
        engine::Resources::UnloadUnusedAssets();
    }

    static void Put(const std::string& path) {
        // The path is read as UTF-8 because one of the names holds an umlaut; a plain string could
        // be taken in another encoding on Windows.
        const std::filesystem::path file =
            std::filesystem::u8path(engine::Paths::ResourcesPath() + "/" + path + ".svg");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when Put returns.
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" "
                               "height=\"240\"><title>"
                            << path << "</title></svg>";
    }
    // A missing layer, a disabled one and one without a picture all read as "(hidden)"; a test
    // that must tell them apart has to look at the layer itself.
    static std::string Shown(const engine::Ref<engine::Image>& layer) {
        if (!layer || !layer->Enabled() || !layer->VectorImage()) return "(hidden)";
        return layer->VectorImage()->Name();
    }
    engine::GameObject& Canvas() {
        auto* rect = engine::RectTransform::CreateObject("Canvas", nullptr);
        // The root gets the size of the portrait frame, which the layers are later measured
        // against.
        rect->SetSizeDelta(PortraitContainer::kFrame);
        return rect->gameObject();
    }

    TestWorld world;
};

// The values are given by position and are all strings, so a new order of the fields in
// PortraitDataSVG would still compile and put parts on the wrong layers. Where two parts exist,
// the second is used.
PortraitDataSVG Face() {
    return {"shape-b_w", "eye-b",           "mouth-a", "beard-none",
            "dress-a",   "accessorie-none", "nose-a",  "hair-b"};
}

TEST_F(PortraitFixture, anInjuredPersonShowsTheBandageWhereTheHairWasAndHealedTheHairAgain) {
    PortraitContainer* portrait = PortraitContainer::Create(Canvas(), "Portrait");
    const PortraitDataSVG face = Face();
    portrait->Fill(face, false);
    EXPECT_EQ(Shown(portrait->shape), "shape-b_w");
    EXPECT_EQ(Shown(portrait->eyes), "eye-b");
    EXPECT_EQ(Shown(portrait->accessoire), "accessorie-none");
    EXPECT_EQ(Shown(portrait->hair), "hair-b");

    // The same record goes in each time and just the flag differs. The bandage takes the place of
    // the hair on its layer, so healing needs no more than another Fill with the unchanged record.
    portrait->Fill(face, true);
    EXPECT_EQ(Shown(portrait->hair), "bandage");
    EXPECT_EQ(Shown(portrait->eyes), "eye-b") << "only the hair layer changes";
    EXPECT_EQ(face.hair, "hair-b") << "the record is left as it was";

    portrait->Fill(face, false);
    EXPECT_EQ(Shown(portrait->hair), "hair-b");
}

TEST_F(PortraitFixture, theEightLayersShareOneFrameBackToFront) {
    engine::GameObject& canvas = Canvas();
    PortraitContainer* portrait = PortraitContainer::Create(canvas, "Portrait");
    // Later siblings are drawn over earlier ones, so this list is the painting order: shape at
    // index 0 lies at the back and hair at index 7 in front.
    const engine::Ref<engine::Image> order[] = {
        portrait->shape, portrait->dress, portrait->beard,      portrait->mouth,
        portrait->eyes,  portrait->nose,  portrait->accessoire, portrait->hair};
    int index = 0;
    for (const auto& layer : order) {
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->gameObject().transform().GetSiblingIndex(), index++);
        const engine::Rect drawn =
            layer->gameObject().GetComponent<engine::RectTransform>()->GetRect();
        EXPECT_FLOAT_EQ(drawn.width, PortraitContainer::kFrame.x);
        EXPECT_FLOAT_EQ(drawn.height, PortraitContainer::kFrame.y);
    }
    PortraitDataSVG noBeard = Face();
    // "beard-none" is a picture of its own and counts as shown. Clearing the name is a different
    // case: the layer has nothing to draw and must be switched off.
    noBeard.beard.clear();
    portrait->Fill(noBeard, false);
    EXPECT_EQ(Shown(portrait->beard), "(hidden)") << "an empty layer must not draw a flat block";
}

TEST_F(PortraitFixture, aUniquePortraitByNameOrTheCandidatePictureWithAWarning) {
    struct Case {
        const char* name;
        const char* shown;
        // A null warning marks the cases in which the log must hold no warning.
        const char* warning;
    };
    // Two different warnings are expected: a plain name without a file is reported as not found,
    // while a name with slashes or a backslash is refused as a name. Both end with the candidate
    // picture.
    const Case cases[] = {
        {"AdeleWiesner", "char_unique_AdeleWiesner", nullptr},
        {"EgonLüders", "char_unique_EgonLüders", nullptr},
        {"GutmannFamily", "CANDIDATE_icon",
         "Couldn't find SVG char_unique/char_unique_GutmannFamily"},
        {"../../secret", "CANDIDATE_icon", "Refused the unique portrait name"},
        {"x/../../../secret", "CANDIDATE_icon", "Refused the unique portrait name"},
        {"a\\b", "CANDIDATE_icon", "Refused the unique portrait name"},
    };
    Portrait_UniqueOrMember* portrait = Portrait_UniqueOrMember::Create(Canvas(), "Portrait");
    for (const Case& c : cases) {
        // A new capture for each case keeps the warning of one name from counting for the next.
        engine::LogCapture log;
        // Showing the member first means the unique fill has to hide it again, even when it ends
        // with the fallback picture.
        portrait->Fill(Face());
        portrait->Fill(std::string(c.name));
        EXPECT_EQ(Shown(portrait->uniquePortrait), c.shown) << c.name;
        EXPECT_TRUE(portrait->uniquePortrait->gameObject().ActiveSelf()) << c.name;
        EXPECT_FALSE(portrait->memberPortrait->gameObject().ActiveSelf()) << c.name;
        if (c.warning)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.name;
        else
            EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << c.name;
    }
}

TEST_F(PortraitFixture, aMemberPortraitEmptyAndTheEditorFlip) {
    Portrait_UniqueOrMember* portrait = Portrait_UniqueOrMember::Create(Canvas(), "Portrait");
    // Joins the names of the active halves, so both being active at once would read "memberunique"
    // and fail the comparison.
    auto shown = [&] {
        return std::string(portrait->memberPortrait->gameObject().ActiveSelf() ? "member" : "") +
               (portrait->uniquePortrait->gameObject().ActiveSelf() ? "unique" : "");
    };
    EXPECT_EQ(shown(), "");
    portrait->Fill(Face());
    EXPECT_EQ(shown(), "member");
    EXPECT_EQ(Shown(portrait->memberPortrait->hair), "hair-b") << "a member is never injured here";
    // The flip changes just which half is active; it needs no new data and a second flip restores
    // the first state.
    portrait->Editor_FlipShown();
    EXPECT_EQ(shown(), "unique");
    portrait->Editor_FlipShown();
    EXPECT_EQ(shown(), "member");
    portrait->Empty();
    EXPECT_EQ(shown(), "");
}

TEST_F(PortraitFixture, savedIndicesRoundTripAndOutOfRangeOnesAreClamped) {
    DataController* controller = world.AddController();
    engine::GameObject* object = engine::GameObject::Create("Generator");
    auto* generator = object->AddComponent<CharacterGeneratorSVG>();
    controller->charGen = engine::Ref<CharacterGeneratorSVG>(generator);
    // Saved indices are positions in these lists, so the sorted order gives them their meaning:
    // shape-a_w is 0 and shape-b_w is 1. The numbers below rest on it, hence the assert.
    ASSERT_EQ(generator->shapes, (std::vector<std::string>{"shape-a_w", "shape-b_w"}))
        << "the parts are read sorted by name";

    MemberData person;
    person.portraitDataSVG = Face();
    person.Serialise();
    EXPECT_EQ(person.portraitIDs.shape, 1);
    EXPECT_EQ(person.portraitIDs.hair, 1);
    // The names are wiped so that Deserialise can restore them from the indices alone.
    person.portraitDataSVG = {};
    person.Deserialise();
    EXPECT_EQ(person.portraitDataSVG.shape, Face().shape);
    EXPECT_EQ(person.portraitDataSVG.eye, Face().eye);
    EXPECT_EQ(person.portraitDataSVG.hair, Face().hair);
    EXPECT_EQ(person.portraitDataSVG.accesoire, Face().accesoire);

    struct Case {
        int index;
        const char* hair;
    };
    // With two hairs the valid indices are 0 and 1: -1 and -7 are raised to 0, and 2 and 500 are
    // lowered to 1.
    for (const Case& c :
         {Case{-1, "hair-a"}, Case{-7, "hair-a"}, Case{2, "hair-b"}, Case{500, "hair-b"}}) {
        person.portraitIDs.hair = c.index;
        person.Deserialise();
        EXPECT_EQ(person.portraitDataSVG.hair, c.hair) << c.index;
    }
    // An unknown name is stored as -1, which the clamping above would load as the first hair, so
    // such a person still gets a complete face.
    person.portraitDataSVG.hair = "hair-gone";
    person.Serialise();
    EXPECT_EQ(person.portraitIDs.hair, -1) << "a part no longer in the lists";
}

}  // namespace
