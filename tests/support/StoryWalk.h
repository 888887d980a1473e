#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ink/Story.h"

// Every way through a compiled story by its choices: each ending as `read` sees the finished
// story, keyed by the choices taken. `prepare` sets the story's variables before it starts;
// `shown` (when given) sees every text the story produced. A runtime error or warning fails.
template <class Ending>
std::map<std::vector<int>, Ending> EveryWayThrough(
    const std::string& json, const std::function<void(engine::ink::Story&)>& prepare,
    const std::function<Ending(engine::ink::Story&)>& read,
    const std::function<void(const std::string&)>& shown = {}) {
    std::map<std::vector<int>, Ending> endings;
    std::vector<std::vector<int>> open{{}};
    while (!open.empty()) {
        const std::vector<int> path = open.back();
        open.pop_back();
        auto story = engine::ink::Story::FromJson(json);
        prepare(*story);
        size_t step = 0;
        bool branched = false;
        while (true) {
            const std::string text = story->ContinueMaximally();
            EXPECT_FALSE(story->HasError()) << story->Errors().front();
            EXPECT_TRUE(story->Warnings().empty()) << story->Warnings().front();
            if (shown) shown(text);
            if (story->HasError() || story->CurrentChoices().empty()) break;
            if (step == path.size()) {
                for (size_t i = 0; i < story->CurrentChoices().size(); ++i) {
                    std::vector<int> next = path;
                    next.push_back(static_cast<int>(i));
                    open.push_back(next);
                }
                branched = true;
                break;
            }
            story->ChooseChoiceIndex(path[step++]);
        }
        if (!branched) endings[path] = read(*story);
    }
    return endings;
}
