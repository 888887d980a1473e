#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/MemberData.h"
#include "base/keys/EpiloguePartKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
class PortraitContainer;

// One person's life-story page: the portrait and the story, typed out when the page shows,
// and the sequence moved on once, a moment after the typing ended.
class EpilogueCharacter : public engine::Behaviour {
public:
    static constexpr std::string_view INVOKE_CallNext = "CallNext";
    static constexpr std::string_view INVOKE_TypingTimedOut = "TypingTimedOut";

    std::shared_ptr<MemberData> member;
    std::vector<keys::EpiloguePartKey> entireEpilogue;
    engine::Ref<PortraitContainer> portrait;
    engine::Ref<engine::Text> story;
    bool calledNext = false;
    float delayToStartNext = 0.5f;
    // A typewriter that never reports its end must not hold the sequence for ever: the page
    // goes on after this long plus a little per character.
    float typingTimeout = 20;

    void SetMember(const std::shared_ptr<MemberData>& person,
                   std::vector<keys::EpiloguePartKey> parts);
    void Show(bool visible);
    void SetStory(std::string text);
    // The person's tokens, their first occupation and age, and the group's name filled in.
    static std::string FillTokens(std::string text, const MemberData* person);
    void WriteStory();
    void MeshTyperFinished();
    const std::string& StoryText() const { return storyText_; }

protected:
    void Update() override;
    const engine::MethodTable* GetMethods() const override;

private:
    void CallNext();
    void TypingTimedOut();
    std::string storyText_;
    bool typing_ = false;
    int startedFrame_ = -1;
};
