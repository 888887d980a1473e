#include <gtest/gtest.h>

#include "ResolutionFixture.h"
#include "citymap/DistrictData.h"
#include "engine/core/Random.h"

namespace {

using District = DistrictData::DistrictKey;

TEST(HideoutControllerTest, AHideoutHoldsTwoAndRefusesTheThird) {
    ResolutionFixture f;
    HideoutController::HideOut hideout;
    hideout.district = District::TEMPELHOF;
    auto first = ResolutionFixture::Entry(f.Person("A"));
    auto second = ResolutionFixture::Entry(f.Person("B"));
    auto third = ResolutionFixture::Entry(f.Person("C"));
    engine::LogCapture cap;
    EXPECT_TRUE(hideout.Add(first));
    EXPECT_TRUE(hideout.Add(second));
    EXPECT_FALSE(hideout.Add(third));
    EXPECT_EQ(first->hideOutDistrictID, static_cast<int>(District::TEMPELHOF));
    EXPECT_EQ(third->hideOutDistrictID, -1);
    EXPECT_TRUE(cap.Contains("NO SPACE: Tried to hide C Brandt in TEMPELHOF"));

    auto removed = hideout.RemoveAll();
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0], second) << "last to first";
    EXPECT_EQ(first->hideOutDistrictID, -1);
    EXPECT_FALSE(hideout.Remove(first));
}

TEST(HideoutControllerTest, LoadingPutsTheProtectedBackInProtectedOrder) {
    ResolutionFixture f;
    std::vector<HideoutController::HideOut> saved(2);
    saved[0].district = District::MITTE;
    saved[0].suppliedWeeks = 2.5f;
    saved[1].district = District::PANKOW;
    const int mitte = static_cast<int>(District::MITTE);
    std::vector<HideoutController::PersecutedRef> protectedList = {
        ResolutionFixture::Entry(f.Person("A"), mitte),
        ResolutionFixture::Entry(f.Person("B"), -1),
        ResolutionFixture::Entry(f.Person("C"), mitte),
        ResolutionFixture::Entry(f.Person("D"), mitte),
        ResolutionFixture::Entry(f.Person("E"), static_cast<int>(District::WEDDING)),
        ResolutionFixture::Entry(f.Person("F"), 99),
    };
    f.hideouts->DeserialiseHideOuts(saved, protectedList);

    HideoutController::HideOut* hideout = f.hideouts->GetHideOut(District::MITTE);
    ASSERT_NE(hideout, nullptr);
    EXPECT_FLOAT_EQ(hideout->suppliedWeeks, 2.5f);
    ASSERT_EQ(hideout->InhabitantCount(), 2);
    EXPECT_EQ(hideout->hiddenPersecuted[0], protectedList[0]);
    EXPECT_EQ(hideout->hiddenPersecuted[1], protectedList[2]);
    EXPECT_EQ(f.hideouts->GetHideOut(District::PANKOW)->InhabitantCount(), 0);
    // Whoever found no room, or no hideout at all, must not count as hidden any more.
    EXPECT_EQ(protectedList[3]->hideOutDistrictID, -1);
    EXPECT_EQ(protectedList[4]->hideOutDistrictID, -1);
    EXPECT_EQ(protectedList[5]->hideOutDistrictID, -1);
    EXPECT_EQ(&f.hideouts->SerialiseHideOuts(), &f.hideouts->hideouts);
}

TEST(HideoutControllerTest, ChapterCloseBringsEveryInhabitantIntoSafety) {
    ResolutionFixture f;
    engine::Random::InitState(3);
    f.controller->gameSystemData.workShop = true;
    f.controller->gameSystemData.hideOut = true;
    auto a = ResolutionFixture::Entry(f.Person("A"));
    auto b = ResolutionFixture::Entry(f.Person("B"));
    f.arrests->protectedPersecuted = {a, b};
    f.hideouts->hideouts.resize(2);
    f.hideouts->hideouts[0].district = District::MITTE;
    f.hideouts->hideouts[1].district = District::NEUKOELLN;
    f.hideouts->hideouts[0].Add(a);
    f.hideouts->hideouts[1].Add(b);

    f.hideouts->CloseChapter(GameSystemData::Chapter::Chapter1);
    EXPECT_TRUE(f.hideouts->hideouts.empty());
    EXPECT_TRUE(f.arrests->protectedPersecuted.empty());
    ASSERT_EQ(f.arrests->rescuedPersecuted.size(), 2u);
    for (const auto& entry : f.arrests->rescuedPersecuted) {
        EXPECT_NE(entry->safeHafen, PersecutedData::SafeHaven::NONE);
        EXPECT_EQ(entry->hideOutDistrictID, -1);
    }
    EXPECT_EQ(f.controller->gameSystemData.peopleSaved, 2);
    EXPECT_FALSE(f.controller->gameSystemData.workShop);
    EXPECT_TRUE(f.controller->gameSystemData.hideOut);
}

TEST(HideoutControllerTest, ChapterCloseKeepsWhatTheSwitchesKeep) {
    ResolutionFixture f;
    f.hideouts->removeHideoutsAfterChapter = false;
    f.hideouts->removeWorkshopAfterChapter = false;
    f.controller->gameSystemData.workShop = true;
    f.hideouts->hideouts.resize(1);
    f.hideouts->CloseChapter(GameSystemData::Chapter::Chapter3);
    EXPECT_EQ(f.hideouts->hideouts.size(), 1u);
    EXPECT_TRUE(f.controller->gameSystemData.workShop);
}

}  // namespace
