#pragma once

#include <cstdint>
#include <functional>

#include "engine/ink/StoryContent.h"
#include "engine/ink/StoryState.h"
#include "engine/ink/Value.h"

namespace engine::ink {

// Variable lookup and assignment with ink's scoping: globals, then list items by name, then
// the temporaries of the frame a context index names; variable pointers are followed.
class VariableScope {
public:
    VariableScope(const StoryContent& content, StoryState& state)
        : content_(content), state_(state) {}

    // A Null value when nothing by that name is visible.
    Value Get(int32_t nameId, int32_t contextIndex = -1) const;
    void Assign(int32_t nameId, bool global, bool reassign, Value value);
    void SetGlobal(int32_t nameId, Value value);
    bool GlobalExists(int32_t nameId) const;

    std::function<void(int32_t)> onGlobalChanged;

private:
    Value GetRaw(int32_t nameId, int32_t contextIndex) const;
    Value ResolvePointer(const Value& pointer) const;
    Value RetainListOrigins(const Value* old, Value value) const;

    const StoryContent& content_;
    StoryState& state_;
};

}  // namespace engine::ink
