#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ink/Bindings.h"
#include "engine/ink/Choice.h"
#include "engine/ink/VariablesState.h"

namespace engine::ink {

class StoryRunner;

// A compiled ink story (JSON format versions 18 to 21) being played.
//
// Story::FromJson always returns a story. When the text cannot be loaded (malformed JSON, an
// unsupported version) the story has an entry in Errors() and CanContinue() is false. Errors
// while playing (a divert to a missing path, a bad operation) are added to Errors(), logged
// with engine::Log::Error, and stop the story; nothing is thrown to the caller. Warnings
// (a variable read before it was declared, a file from an older compiler) are collected and
// logged likewise, without stopping it.
class Story {
public:
    static std::unique_ptr<Story> FromJson(std::string_view json);
    ~Story();
    Story(const Story&) = delete;
    Story& operator=(const Story&) = delete;

    bool CanContinue() const;
    // The next line of text; tags for it are in CurrentTags() afterwards.
    std::string Continue();
    // Every line up to the next choice point or the end, concatenated.
    std::string ContinueMaximally();
    const std::string& CurrentText();
    const std::vector<std::string>& CurrentTags();

    const std::vector<Choice>& CurrentChoices();
    // Rewrites a choice's text until the choices change; false when there is no such choice.
    bool SetChoiceText(int index, std::string text);
    bool ChooseChoiceIndex(int index);
    bool ChoosePathString(std::string_view path);

    // Zero for a path that does not exist or whose visits are not counted.
    int VisitCountAtPathString(std::string_view path) const;
    std::vector<std::string> GlobalTags() const;
    std::vector<std::string> TagsForContentAtPath(std::string_view path) const;

    engine::ink::VariablesState& VariablesState() { return *variables_; }
    void ObserveVariable(std::string_view name, VariableObserver observer);

    // Unbound externals run the story's own function of the same name unless disabled.
    void BindExternalFunction(std::string name, ExternalFunction fn, bool lookaheadSafe = true);
    void SetAllowExternalFunctionFallbacks(bool allow);

    // Seeds RANDOM and shuffles; the same seed and choices replay the same way.
    void SetRandomSeed(int seed);
    // A story that takes this many steps without finishing a line stops with an error.
    void SetStepLimit(uint64_t steps);
    // ContinueMaximally stops the story with an error once it has taken this many steps or
    // written this much text without reaching a choice or an end: a knot that prints a line and
    // diverts back to itself would run for ever. The defaults are some ten thousand times what
    // the longest of our stories needs between two choices.
    void SetContinueMaximallyLimits(uint64_t steps, size_t textBytes);

    const std::vector<std::string>& Errors() const { return errors_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }
    bool HasError() const { return !errors_.empty(); }

private:
    Story();
    void AddError(const std::string& message);
    void AddWarning(const std::string& message);

    std::unique_ptr<StoryRunner> runner_;
    std::unique_ptr<engine::ink::VariablesState> variables_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::string currentText_;
    std::vector<std::string> currentTags_;
};

}  // namespace engine::ink
