#include <gtest/gtest.h>

#include <string>

#include "HeadquarterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hq/HQ_ClickablesController.h"
#include "hq/HQ_HeadQuarterController.h"
#include "narrative/InkController.h"
#include "support/ChoicesReady.h"
#include "support/DrawnFrame.h"

// The meeting's story lies over the room; the room's labels behind it once read through its
// lines.
TEST_F(HeadquarterFixture, theMeetingsPanelHidesTheRoomsLabelsBehindIt) {
    StartRun(1, true);
    ASSERT_TRUE(EnterChapterScene());
    ASSERT_TRUE(ToHeadquarter());
    HQ_HeadQuarterController* hq = Headquarter();
    ASSERT_NE(hq, nullptr);
    InkController& runner = *hq->inkSequence.Get();
    ASSERT_TRUE(driver.RunUntil([&] { return ChoicesReady(runner); }, 3000));
    HQ_ClickablesController* labels = HQ_ClickablesController::instance.Get();
    ASSERT_NE(labels, nullptr);
    engine::Transform* panel = runner.transform().Find("Shade");
    ASSERT_NE(panel, nullptr);
    const engine::Rect story = engine::RectTransformUtility::ScreenRect(
        static_cast<engine::RectTransform&>(*panel), nullptr);
    const DrawnFrame frame = DrawnFrame::Capture();
    int behind = 0;
    for (const auto& ref : labels->memberTexts) {
        const engine::Text* text = ref.Get();
        if (!text || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        const engine::Rect where = engine::RectTransformUtility::ScreenRect(
            *text->gameObject().GetComponent<engine::RectTransform>(), nullptr);
        if (!story.Contains(where.center())) continue;
        ++behind;
        // Blanks draw nothing, so the seen text has none.
        std::string inked = text->GetText();
        std::erase(inked, ' ');
        EXPECT_NE(frame.SeenText(text->gameObject()), inked)
            << text->GetText() << " reads through the story's panel";
    }
    // The seeded group's labels stand partly under the panel at this size.
    EXPECT_GT(behind, 0);
    ASSERT_TRUE(PlayMeetingThrough());
}
