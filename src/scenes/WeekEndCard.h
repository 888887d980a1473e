#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class EndWeekButtonController;
namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The paper card of the screens that interrupt the week's end: a title, an opening line, a
// scrolling text below it and the continue button, on the dark ground the week's summary also
// stands on. The canvas carries the scene's name, so the button is "<scene>/Card/Continue".
struct WeekEndCard {
    engine::RectTransform* canvas = nullptr;
    engine::RectTransform* card = nullptr;
    engine::Text* title = nullptr;
    engine::Text* intro = nullptr;
    // The scrolling part of the card and the text in it.
    engine::GameObject* results = nullptr;
    engine::Text* body = nullptr;
    engine::Button* button = nullptr;
    EndWeekButtonController* continueButton = nullptr;

    static WeekEndCard Build(engine::Scene scene);
    // Writes a caption now and again whenever the language changes.
    void Worded(engine::Text* text, std::function<std::string()> words);
    // Ends the card's set-up: language changes from here on rewrite its captions.
    void Finish();
    // A card of a fixed height in the middle of the screen, without the opening line, for a
    // screen that has only a few lines to say.
    void Compact(float height);

private:
    struct Caption {
        engine::Ref<engine::Text> text;
        std::function<std::string()> words;
    };
    std::vector<Caption> captions_;
};
