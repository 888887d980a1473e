#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HeadquarterFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "localisation/LocalisationVariables.h"
#include "resolution/HideoutController.h"
#include "ui/GameMessageLog.h"

namespace {

using District = DistrictData::DistrictKey;

class CityMapEntryTest : public HeadquarterFixture {
protected:
    // The message-log lines that name the district.
    static int LinesNaming(District district) {
        GameMessageLog* messages = GameMessageLog::instance.Get();
        if (!messages) return -1;
        const std::string name = LocalisationVariables::District(district);
        int lines = 0;
        for (engine::Text* text :
             messages->gameObject().GetComponentsInChildren<engine::Text>(true))
            if (text->GetText().find(name) != std::string::npos) ++lines;
        return lines;
    }
    void Hide(District district, float suppliedWeeks) {
        HideoutController::HideOut& hideout =
            HideoutController::instance->GetOrCreateHideout(district);
        hideout.hiddenPersecuted.push_back(std::make_shared<PersecutedData>());
        hideout.suppliedWeeks = suppliedWeeks;
    }
    bool ToMap() {
        if (!driver.Click("ChapterCanvas/Headquarter/ToCityMap")) return false;
        driver.Step(2);
        return true;
    }
    bool BackToHeadquarter() {
        if (!driver.Click("ChapterCanvas/MapInterface/ToHeadquarter")) return false;
        driver.Step(2);
        return true;
    }
};

}  // namespace

TEST_F(CityMapEntryTest, theFirstEntryWarnsOfEveryHungryHideoutOnceAndTheMapTakesTwoFingers) {
    StartRun(2, false);
    ASSERT_TRUE(HideoutController::instance);
    Hide(District::PANKOW, 0.5f);
    Hide(District::NEUKOELLN, 2.0f);
    HideoutController::instance->GetOrCreateHideout(District::SPANDAU).suppliedWeeks = 0;
    ASSERT_TRUE(EnterChapterScene());
    ASSERT_TRUE(ToHeadquarter());
    const int pankow = LinesNaming(District::PANKOW);
    ASSERT_GE(pankow, 0);

    ASSERT_TRUE(ToMap());
    EXPECT_EQ(LinesNaming(District::PANKOW), pankow + 1) << "nearly out of supplies";
    EXPECT_EQ(LinesNaming(District::NEUKOELLN), 0) << "supplied for two weeks";
    EXPECT_EQ(LinesNaming(District::SPANDAU), 0) << "nobody hidden there";
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());

    ASSERT_TRUE(BackToHeadquarter());
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    ASSERT_TRUE(ToMap());
    EXPECT_EQ(LinesNaming(District::PANKOW), pankow + 1) << "only the first entry warns";
}
