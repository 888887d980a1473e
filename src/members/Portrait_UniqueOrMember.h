#pragma once

#include <string>
#include <string_view>

#include "base/PortraitDataSVG.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class PortraitContainer;

// Either the hand-drawn portrait of a named contact or the layered face of a generated person.
class Portrait_UniqueOrMember : public engine::Behaviour {
public:
    static constexpr std::string_view kUniquePrefix = "char_unique/char_unique_";
    static constexpr std::string_view kFallback = "CANDIDATE_icon";

    engine::Ref<engine::Image> uniquePortrait;
    engine::Ref<PortraitContainer> memberPortrait;

    void Fill(const PortraitDataSVG& portraitData);
    // A fixed contact by given and family name run together. Names come from tables and
    // saves, so one that could reach outside the unique portraits is refused.
    void Fill(const std::string& name);
    void Empty();
    void Editor_FlipShown();

    // Both portraits on a new object under `parent`, stretched over it, both hidden.
    static Portrait_UniqueOrMember* Create(engine::GameObject& parent, const std::string& name);
    static bool IsSafeName(std::string_view name);
};
