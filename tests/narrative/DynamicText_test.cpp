#include "narrative/DynamicText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NarrativeFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/io/Sprite.h"
#include "narrative/NarrativeVariables.h"
#include "narrative/StoryContainer.h"
#include "narrative/TypeWriterEffect.h"
#include "support/PlainStoryFixture.h"
#include "support/TestWorld.h"

namespace {

using PlainStoryFixture::Read;

// A one-pixel picture; the view only hands it on.
const std::string kDot(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
    "\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\x64\x60"
    "\xf8\x5f\x0f\x00\x02\x87\x01\x80\xeb\x47\xba\x92\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60"
    "\x82",
    70);

// Counts the view's calls at the end of its story.
class Ending : public engine::Behaviour {
public:
    int calls = 0;
    void AfterStory() { ++calls; }

protected:
    const engine::MethodTable* GetMethods() const override {
        static const engine::MethodTable table{engine::Method("AfterStory", &Ending::AfterStory)};
        return &table;
    }
};

// The cellar page: picture 3 and clip 2 named by its tags, a choice, then the end.
class DynamicTextTest : public ::testing::TestWithParam<bool> {
protected:
    TestWorld world;
    engine::LogCapture log;
    DynamicText* view = nullptr;
    engine::GameObject* page = nullptr;
    Ending* ending = nullptr;

    void SetUp() override {
        PlainStoryFixture::RegisterTemplates();
        const bool typed = GetParam();
        engine::RegisterTemplate("CellarPage", [typed](engine::GameObject& root) {
            auto* container = root.AddComponent<StoryContainer>();
            container->inkJSONAsset = engine::TextAsset::FromMemory(
                "tagged_pages", NarrativeFixture::TestStoryJson("tagged_pages"));
            for (int i = 0; i < 4; ++i)
                container->sprites.push_back(
                    engine::Sprite::FromMemory("picture" + std::to_string(i), kDot));
            for (int i = 0; i < 3; ++i)
                container->audioClips.push_back(
                    engine::AudioClip::Create("clip" + std::to_string(i), 0.5));
            if (typed) root.AddComponent<TypeWriterEffect>();
        });
        page = engine::GameObject::Create("Page");
        auto* pictures = engine::GameObject::Create("Pictures");
        ending = engine::GameObject::Create("Owner")->AddComponent<Ending>();
        view = engine::GameObject::Create("View")->AddComponent<DynamicText>();
        view->textPanel = page;
        view->imagePanel = pictures;
        view->textTemplate = PlainStoryFixture::kLine;
        view->buttonTemplate = PlainStoryFixture::kButton;
        view->imageTemplate = PlainStoryFixture::kPicture;
        view->storyTemplateName = "CellarPage";
        view->objectCalledAfterEnd = &ending->gameObject();
        view->functionCalledAfterStory = "AfterStory";
        world.driver.Step(1);
    }

    // Lets the typewriter, when there is one, finish the page.
    PlainStoryFixture::Shown Settled() {
        world.driver.RunUntil([&] { return !Read(*page).buttons.empty(); }, 600);
        return Read(*page);
    }
};

TEST_P(DynamicTextTest, playsTheTaggedPageToItsEnd) {
    ASSERT_TRUE(view->inkJSONAsset);
    EXPECT_EQ(view->usesTypeWriterEffect, GetParam());
    view->story = std::shared_ptr<engine::ink::Story>(
        engine::ink::Story::FromJson(view->inkJSONAsset->Text()));
    view->StartStory();

    auto shown = Settled();
    ASSERT_EQ(shown.labels, (std::vector<std::string>{"Lift the sheet", "Go back upstairs"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Play sound clip2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "new sprite:picture3"));
    EXPECT_EQ(view->currentSprite, view->sprites[3]);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    if (GetParam()) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "delayed check"));
        EXPECT_FALSE(view->isTyping);
    }
    // What the page says, typed out or not, is the script's two opening lines.
    std::string said;
    for (const auto& line : shown.lines) said += line;
    EXPECT_NE(said.find("printing press"), std::string::npos) << said;
    EXPECT_NE(said.find("candle"), std::string::npos) << said;

    shown.buttons[0]->onClick.Invoke();
    // "sounds" loses its letters s to "ound", which is no clip number.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "audio tag:ound"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No proper parsing possible"));
    EXPECT_TRUE(NarrativeVariables::GetBool(*view->story, "visited_cellar"));
    shown = Settled();
    ASSERT_EQ(shown.labels, std::vector<std::string>{" - "});
    shown.buttons[0]->onClick.Invoke();
    EXPECT_EQ(ending->calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "END OF STORY REACHED"));
    ASSERT_TRUE(view->currentImage);
    EXPECT_FALSE(view->currentImage->gameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTypewriter, DynamicTextTest, ::testing::Bool());

TEST(DynamicTextTemplate, aMissingTemplateIsNamedAndTheViewStaysEmpty) {
    TestWorld world;
    engine::LogCapture log;
    auto* view = engine::GameObject::Create("View")->AddComponent<DynamicText>();
    view->storyTemplateName = "NoSuchPage";
    world.driver.Step(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchPage"));
    EXPECT_FALSE(view->inkJSONAsset);
}

}  // namespace
