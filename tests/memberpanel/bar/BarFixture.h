#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/actions/ActionObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "memberpanel/CM_MemberButtonData.h"
#include "memberpanel/CM_MemberDisplayController.h"
#include "memberpanel/CharacterStatsDisplay.h"
#include "memberpanel/MemberPanelServices.h"
#include "scenes/MemberBarBuilder.h"
#include "scenes/PlainScreen.h"
#include "support/TestWorld.h"

// A run with a group of its own and the member bar built as the chapter scene builds it, shown.
class BarFixture : public ::testing::Test {
protected:
    // The built pictures, taken before the world's own folders replace them.
    std::string contentData = engine::Paths::DataPath();
    TestWorld world;
    engine::LogCapture log;
    DataController* run = nullptr;
    CM_MemberDisplayController* bar = nullptr;

    void SetUp() override {
        MemberPanelServices::Reset();
        AptitudeTesterFacade::Reset();
        run = world.AddController();
        run->allMemberData.clear();
    }
    void TearDown() override {
        MemberPanelServices::Reset();
        AptitudeTesterFacade::Reset();
    }

    std::shared_ptr<MemberData> AddMember(const std::string& name) {
        auto member = std::make_shared<MemberData>();
        member->surName = name;
        member->lastName = "Weber";
        member->charID = static_cast<int>(run->allMemberData.size()) + 1;
        member->politicalView = MemberData::PoliticalView::Communist;
        run->allMemberData.push_back(member);
        return member;
    }
    // The real pictures, for a test that looks at which one is drawn.
    void UseBuiltPictures() {
        engine::Paths::SetOverrides(world.paths.Root() + "/persistent", contentData);
    }
    void BuildBar(int buttons = MemberBarBuilder::kButtonCount) {
        engine::RectTransform* canvas = PlainScreen::Canvas("ChapterCanvas");
        bar = MemberBarBuilder::Build(canvas->gameObject(), buttons);
        world.driver.Step();
        CM_MemberDisplayController::Show(true);
        world.driver.Step();
    }
    CM_MemberButtonData& Button(std::size_t index) const { return *bar->ButtonData(index); }
    engine::Button& Control(std::size_t index) const { return *bar->allMemberButtons[index].Get(); }
    CharacterStatsDisplay& Stats() const { return *CharacterStatsDisplay::instance.Get(); }
    bool BubbleShown(std::size_t index) const {
        return Button(index).speechBubble.Get()->ActiveSelf();
    }
    std::string BubbleText(std::size_t index) const {
        return Button(index).speechText.Get()->GetText();
    }
    // An action the member is bound to, as the action screens leave it.
    ActionObject* Bind(MemberData& member, keys::ActionKey key, keys::ActionType type) {
        auto row = std::make_shared<ActionData>();
        row->actionKey = key;
        row->actionType = type;
        auto* action = engine::GameObject::Create("Action")->AddComponent<ActionObject>();
        action->actionKey = key;
        action->actionData = row;
        member.weeksBusy = 1;
        member.SetCurrentActionObject(action);
        return action;
    }
};
