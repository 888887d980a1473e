#include "narrative/EpilogueCharacter.h"

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Text.h"
#include "localisation/Localisation.h"
#include "localisation/LocalisationVariables.h"
#include "members/PortraitContainer.h"
#include "narrative/EpilogueSceneServices.h"
#include "narrative/New_EpilogueController.h"

namespace {

EpilogueSceneServices* Services() {
    New_EpilogueController* controller = New_EpilogueController::instance.Get();
    return controller ? controller->services.get() : nullptr;
}

}  // namespace

const engine::MethodTable* EpilogueCharacter::GetMethods() const {
    static const engine::MethodTable table{
        engine::Method("MeshTyperFinished", &EpilogueCharacter::MeshTyperFinished),
        engine::Method("CallNext", &EpilogueCharacter::CallNext),
        engine::Method("TypingTimedOut", &EpilogueCharacter::TypingTimedOut)};
    return &table;
}

void EpilogueCharacter::SetMember(const std::shared_ptr<MemberData>& person,
                                  std::vector<keys::EpiloguePartKey> parts) {
    member = person;
    entireEpilogue = std::move(parts);
    if (PortraitContainer* face = portrait.Get(); face && person)
        face->Fill(person->portraitDataSVG, false);
}

std::string EpilogueCharacter::FillTokens(std::string text, const MemberData* person) {
    if (person) {
        text = Localisation::ReplaceMemberOne(std::move(text), person);
        text = engine::TextTools::ReplaceAll(
            text, "{original_occupation}",
            Localisation::vars().Occupation(person->originalOccupation, person->gender));
        text = engine::TextTools::ReplaceAll(text, "{age}", std::to_string(person->age()));
    }
    RunState* run = RunState::Current();
    return engine::TextTools::ReplaceAll(text, "{group_name}",
                                         run ? run->gameSystemData.groupName : std::string());
}

void EpilogueCharacter::SetStory(std::string text) {
    storyText_ = FillTokens(std::move(text), member.get());
    if (member) engine::Log::Info("Epilogue\t" + member->fullName() + "\n\t" + storyText_);
    if (engine::Text* field = story.Get()) field->SetText(storyText_);
}

void EpilogueCharacter::Show(bool visible) {
    if (gameObject().ActiveSelf() != visible) gameObject().SetActive(visible);
    if (visible && !storyText_.empty()) WriteStory();
}

void EpilogueCharacter::WriteStory() {
    engine::Text* field = story.Get();
    if (!field) return;
    typing_ = true;
    startedFrame_ = engine::Time::frameCount();
    CancelInvoke(INVOKE_TypingTimedOut);
    Invoke(INVOKE_TypingTimedOut, typingTimeout + 0.05f * static_cast<float>(storyText_.size()));
    if (EpilogueSceneServices* services = Services())
        services->Type(*field, storyText_);
    else
        MeshTyperFinished();
}

void EpilogueCharacter::MeshTyperFinished() {
    typing_ = false;
    CancelInvoke(INVOKE_TypingTimedOut);
    if (calledNext) return;
    calledNext = true;
    Invoke(INVOKE_CallNext, delayToStartNext);
}

void EpilogueCharacter::TypingTimedOut() {
    if (!typing_) return;
    engine::Log::Warning("Epilogue\tThe story of " + (member ? member->fullName() : std::string()) +
                         " never finished typing; the next page follows.\n");
    if (engine::Text* field = story.Get())
        if (EpilogueSceneServices* services = Services()) services->FinishTyping(*field);
    MeshTyperFinished();
}

void EpilogueCharacter::CallNext() {
    if (New_EpilogueController* controller = New_EpilogueController::instance.Get())
        controller->NextEpilogueStep();
}

// Return, Space or a click shows the rest of the story at once; the page then goes on by itself.
void EpilogueCharacter::Update() {
    // The press that opened the page is not one to hurry it.
    if (!typing_ || engine::Time::frameCount() == startedFrame_) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Return) &&
        !engine::Input::GetKeyDown(engine::KeyCode::Space) &&
        !engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter) &&
        !engine::Input::GetMouseButtonDown(0))
        return;
    if (engine::Text* field = story.Get())
        if (EpilogueSceneServices* services = Services()) services->FinishTyping(*field);
}
