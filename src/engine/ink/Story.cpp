#include "engine/ink/Story.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/ink/StoryError.h"
#include "engine/ink/StoryLoader.h"
#include "engine/ink/StoryRunner.h"

namespace engine::ink {

Story::Story() = default;
Story::~Story() = default;

std::unique_ptr<Story> Story::FromJson(std::string_view json) {
    std::unique_ptr<Story> story(new Story());
    StoryContent content;
    const std::string loadError = StoryLoader::Load(json, content);
    if (!loadError.empty()) content = StoryContent();
    story->runner_ = std::make_unique<StoryRunner>(std::move(content));
    story->variables_ = std::make_unique<engine::ink::VariablesState>(*story->runner_);
    StoryRunner& runner = *story->runner_;
    if (!loadError.empty()) {
        runner.RaiseError(loadError);
        story->AddError(loadError);
        return story;
    }
    Story* self = story.get();
    runner.onError = [self](const std::string& m) { self->AddError("RUNTIME ERROR: " + m); };
    runner.onWarning = [self](const std::string& m) { self->AddWarning("RUNTIME WARNING: " + m); };
    if (const int32_t version = runner.Content().inkVersion; version < kCurrentInkVersion) {
        story->AddWarning(
            "Story compiled for ink version " + std::to_string(version) +
            ", older than this runtime's " + std::to_string(kCurrentInkVersion) +
            "; it plays, but recompiling it with the current compiler is recommended");
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    runner.State().flow.storySeed = static_cast<int32_t>(now % 100);
    runner.RunGlobalDeclarations();
    return story;
}

void Story::AddError(const std::string& message) {
    Log::Error("ink: " + message);
    errors_.push_back(message);
}

void Story::AddWarning(const std::string& message) {
    Log::Warning("ink: " + message);
    warnings_.push_back(message);
}

bool Story::CanContinue() const { return runner_->CanContinue(); }

std::string Story::Continue() {
    if (!CanContinue()) {
        AddWarning("Can't continue - should check CanContinue before calling Continue");
        return std::string();
    }
    runner_->ContinueOne();
    return CurrentText();
}

std::string Story::ContinueMaximally() {
    std::string text;
    const uint64_t firstStep = runner_->StepsTaken();
    while (CanContinue()) {
        text += Continue();
        runner_->StopIfRunaway(runner_->StepsTaken() - firstStep, text.size());
    }
    return text;
}

const std::string& Story::CurrentText() {
    currentText_ = runner_->State().flow.output.Text();
    return currentText_;
}

const std::vector<std::string>& Story::CurrentTags() {
    currentTags_ = runner_->State().flow.output.Tags();
    return currentTags_;
}

const std::vector<Choice>& Story::CurrentChoices() { return runner_->VisibleChoices(); }

bool Story::SetChoiceText(int index, std::string text) {
    auto& choices = runner_->VisibleChoices();
    if (index < 0 || static_cast<size_t>(index) >= choices.size()) return false;
    choices[static_cast<size_t>(index)].text = std::move(text);
    return true;
}

bool Story::ChooseChoiceIndex(int index) {
    const auto& choices = runner_->VisibleChoices();
    if (index < 0 || static_cast<size_t>(index) >= choices.size()) {
        AddWarning("Choice index " + std::to_string(index) + " is out of range");
        return false;
    }
    try {
        runner_->ChooseChoice(static_cast<size_t>(index));
    } catch (const StoryError& e) {
        runner_->RaiseError(e.message);
        return false;
    }
    return true;
}

bool Story::ChoosePathString(std::string_view path) {
    try {
        runner_->ChoosePathString(path);
    } catch (const StoryError& e) {
        runner_->RaiseError(e.message);
        return false;
    }
    return true;
}

int Story::VisitCountAtPathString(std::string_view path) const {
    const StoryContent& content = runner_->Content();
    if (content.root < 0) return 0;
    const int32_t container = content.ContainerAtPath(Path::Parse(path));
    if (container < 0) return 0;
    return runner_->State().VisitCount(container);
}

std::vector<std::string> Story::GlobalTags() const { return TagsForContentAtPath(""); }

std::vector<std::string> Story::TagsForContentAtPath(std::string_view path) const {
    const StoryContent& content = runner_->Content();
    std::vector<std::string> tags;
    if (content.root < 0) return tags;
    int32_t container = path.empty() ? content.root : content.ContainerAtPath(Path::Parse(path));
    if (container < 0) return tags;
    while (true) {
        const auto& items = content.containers[static_cast<size_t>(container)].content;
        if (items.empty() || !IsContainer(items[0])) break;
        container = ContainerId(items[0]);
    }
    bool inTag = false;
    for (ObjRef ref : content.containers[static_cast<size_t>(container)].content) {
        if (IsContainer(ref)) break;
        const Instruction& in = content.instructions[static_cast<size_t>(ref)];
        if (in.op == Op::Command && static_cast<Command>(in.code) == Command::BeginTag) {
            inTag = true;
        } else if (in.op == Op::Command && static_cast<Command>(in.code) == Command::EndTag) {
            inTag = false;
        } else if (in.op == Op::LegacyTag) {
            tags.push_back(content.texts[static_cast<size_t>(in.text)]);
        } else if (inTag && in.op == Op::PushValue &&
                   content.constants[static_cast<size_t>(in.a)].type == ValueType::String) {
            tags.push_back(content.constants[static_cast<size_t>(in.a)].str.Str());
        } else {
            break;
        }
    }
    return tags;
}

void Story::ObserveVariable(std::string_view name, VariableObserver observer) {
    const int32_t id = runner_->Content().FindName(name);
    if (id < 0) {
        AddWarning("Cannot observe variable '" + std::string(name) +
                   "': the story does not declare it");
        return;
    }
    runner_->GameBindings().Observe(id, std::move(observer));
}

void Story::BindExternalFunction(std::string name, ExternalFunction fn, bool lookaheadSafe) {
    runner_->GameBindings().Bind(std::move(name), std::move(fn), lookaheadSafe);
}

void Story::SetAllowExternalFunctionFallbacks(bool allow) {
    runner_->GameBindings().SetAllowFallbacks(allow);
}

void Story::SetRandomSeed(int seed) {
    auto& flow = runner_->State().flow;
    flow.storySeed = seed;
    flow.previousRandom = 0;
}

void Story::SetStepLimit(uint64_t steps) { runner_->SetStepLimit(steps == 0 ? 1 : steps); }

void Story::SetContinueMaximallyLimits(uint64_t steps, size_t textBytes) {
    runner_->SetContinueMaximallyLimits(steps, textBytes);
}

}  // namespace engine::ink
