// Loads arbitrary bytes as a compiled story and plays it: the story must either refuse the
// file with an error or play it, within bounds, without crashing, hanging or leaking.
//   build/fuzz/tests/engine/ink/fuzz/ink_fuzz -dict=tests/engine/ink/fuzz/ink.dict CORPUS_DIR
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ink/Story.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    auto story = engine::ink::Story::FromJson(json);
    story->SetStepLimit(20000);
    story->SetRandomSeed(static_cast<int>(size));
    size_t output = 0;
    for (int round = 0; round < 64 && output < (1u << 20); ++round) {
        for (int line = 0; line < 256 && story->CanContinue(); ++line) {
            output += story->Continue().size();
            output += story->CurrentTags().size();
        }
        const auto& choices = story->CurrentChoices();
        if (choices.empty()) break;
        const size_t pick = (size + static_cast<size_t>(round) * 7919u) % choices.size();
        story->SetChoiceText(static_cast<int>(pick), "rewritten");
        story->ChooseChoiceIndex(static_cast<int>(pick));
    }
    story->GlobalTags();
    story->VariablesState().Get("x");
    story->VisitCountAtPathString("0");
    if (story->HasError() && story->CanContinue()) __builtin_trap();
    return 0;
}
