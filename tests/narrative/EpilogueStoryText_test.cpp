#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "localisation/LocalisationTexts.h"
#include "narrative/New_EpilogueController.h"

namespace {

using Part = keys::EpiloguePartKey;

struct JoinCase {
    const char* name;
    std::string first, second, story;
};

std::ostream& operator<<(std::ostream& out, const JoinCase& c) { return out << c.name; }

class EpilogueStoryJoin : public ::testing::TestWithParam<JoinCase> {
protected:
    void TearDown() override {
        LocalisationTexts::epilogueVariations.clear();
        engine::World::Reset();
    }
};

// The parts of a life story are joined as each script sets sentences: a space after a Latin
// or Cyrillic stop, none after a full-width one.
TEST_P(EpilogueStoryJoin, thePartsFollowEachOtherAsTheirLanguageSetsSentences) {
    const JoinCase& c = GetParam();
    LocalisationTexts::epilogueVariations = {{Part::STAYS_IN_GERMANY_HEAD_DOWN, {c.first}},
                                             {Part::SUCCESSFUL_EMIGRATES, {c.second}}};
    auto* holder = engine::GameObject::Create("Epilogue");
    auto* controller = holder->AddComponent<New_EpilogueController>();
    EXPECT_EQ(controller->BuildStory(
                  {Part::STAYS_IN_GERMANY_HEAD_DOWN, Part::NONE, Part::SUCCESSFUL_EMIGRATES}),
              c.story);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EpilogueStoryJoin,
    ::testing::Values(JoinCase{"english", "She stayed.", "She left.", "She stayed. She left. "},
                      JoinCase{"russian", "Она осталась.", "Уехала.", "Она осталась. Уехала. "},
                      JoinCase{"japanese", "残った。", "去った。", "残った。去った。"},
                      JoinCase{"chinese", "她留下了！", "她走了？", "她留下了！她走了？"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
