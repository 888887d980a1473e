#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Font.h"
#include "engine/io/Paths.h"
#include "engine/io/Sprite.h"
#include "engine/io/TemporaryPaths.h"
#include "engine/io/TextAsset.h"
#include "engine/io/VectorImage.h"

namespace {
using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void Put(const std::string& relative, std::string_view bytes) {
        ASSERT_TRUE(
            engine::Files::WriteText(engine::Paths::ResourcesPath() + "/" + relative, bytes));
    }
    engine::TemporaryPaths paths;
};

std::string Png(int width, int height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0dIHDR", 8);
    for (int v : {width, height})
        for (int shift : {24, 16, 8, 0}) png += static_cast<char>((v >> shift) & 0xFF);
    png += std::string(5, '\0');
    return png;
}

TEST_F(ResourcesTest, TextAssetsLoadByPathWithoutEndingAndAreCached) {
    Put("Stories/en/intro.json", "{\"inkVersion\":21}");
    auto story = Resources::Load<engine::TextAsset>("Stories/en/intro");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->Name(), "intro");
    EXPECT_EQ(story->Text(), "{\"inkVersion\":21}");
    EXPECT_EQ(Resources::Load<engine::TextAsset>("Stories/en/intro"), story);
    Resources::UnloadUnusedAssets();
    EXPECT_NE(Resources::Load<engine::TextAsset>("Stories/en/intro"), story);
    EXPECT_TRUE(Resources::Load<engine::TextAsset>("Stories/en/intro.json"));
}

TEST_F(ResourcesTest, AMissingAssetIsNullWithOneWarning) {
    Put("Images/flag.svg", "<svg width='10' height='10'/>");
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<engine::TextAsset>("Images/flag"), nullptr)
        << "wrong type is not found";
    EXPECT_EQ(Resources::Load<engine::VectorImage>("Images/none"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("Images/none"));
}

TEST_F(ResourcesTest, AskingWhetherAnAssetExistsWarnsAboutNothing) {
    Put("Images/flag.svg", "<svg width='10' height='10'/>");
    engine::LogCapture log;
    EXPECT_TRUE(Resources::Exists<engine::VectorImage>("Images/flag"));
    EXPECT_FALSE(Resources::Exists<engine::TextAsset>("Images/flag"));
    EXPECT_FALSE(Resources::Exists<engine::VectorImage>("Images/none"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(ResourcesTest, ImagesKnowTheirNativeSize) {
    Put("Icons/a.svg",
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"\n width=\"64px\" "
        "height=\"32\">");
    Put("Icons/b.svg", "<svg viewBox=\"0 0 120.5 80\" xmlns=\"http://www.w3.org/2000/svg\">");
    Put("Icons/c.svg", "<svg width=\"100%\" height=\"100%\" viewBox=\"-5,-5 40 20\">");
    Put("Portraits/face.png", Png(300, 420));
    auto a = Resources::Load<engine::VectorImage>("Icons/a");
    auto b = Resources::Load<engine::VectorImage>("Icons/b");
    auto c = Resources::Load<engine::VectorImage>("Icons/c");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(std::pair(a->Width(), a->Height()), std::pair(64.0f, 32.0f));
    EXPECT_EQ(std::pair(b->Width(), b->Height()), std::pair(120.5f, 80.0f));
    EXPECT_EQ(std::pair(c->Width(), c->Height()), std::pair(40.0f, 20.0f));
    auto face = Resources::Load<engine::Sprite>("Portraits/face");
    ASSERT_TRUE(face);
    EXPECT_EQ(std::pair(face->Width(), face->Height()), std::pair(300, 420));
    engine::LogCapture log;
    Put("Portraits/fake.png", "GIF89a not a png at all");
    EXPECT_EQ(Resources::Load<engine::Sprite>("Portraits/fake"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fake"));
}

TEST_F(ResourcesTest, LoadAllFindsEveryAssetBelowAFolderSortedByName) {
    Put("Fonts/b.ttf", "b");
    Put("Fonts/Sub/a.otf", "a");
    Put("Fonts/c.ttf", "c");
    Put("Fonts/readme.txt", "not a font");
    auto fonts = Resources::LoadAll<engine::Font>("Fonts");
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[0]->Name(), "a");
    EXPECT_EQ(fonts[1]->Name(), "b");
    EXPECT_EQ(fonts[2]->Name(), "c");
    EXPECT_EQ(fonts[0]->Bytes(), "a");
    EXPECT_TRUE(Resources::LoadAll<engine::Font>("Nowhere").empty());
}

}  // namespace
