#include "ui/LogMessage.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/TextTools.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GameMessageLog.h"

std::string LogMessage::LineText(std::string_view message, float value, LogMessageType type) {
    std::string text(message);
    if (type != LogMessageType::PureText) {
        if (value > 0) text += " +" + engine::TextTools::FormatFloat(value);
        if (value < 0) text += " " + engine::TextTools::FormatFloat(value);
    }
    // Split at every single space so doubled spaces survive as empty words.
    std::string out;
    for (std::string_view word : engine::TextTools::Split(text, ' ')) {
        out += word.empty() ? std::string() : engine::TextTools::UpperFirst(word, "root");
        out += ' ';
    }
    return out;
}

void LogMessage::Initialise(std::string newMessage, float newValue, LogMessageType newType,
                            engine::PicturePtr icon) {
    message = std::move(newMessage);
    value = newValue;
    type = newType;
    image = std::move(icon);
    if (auto* text = GetComponentInChildren<engine::Text>(true))
        text->SetText(LineText(message, value, type));
    // The background is an image too; the icon is the child named "Icon".
    for (engine::Image* picture : gameObject().GetComponentsInChildren<engine::Image>(true)) {
        if (picture->gameObject().Name() != kIconName) continue;
        picture->SetVectorImage(image);
        picture->SetEnabled(image != nullptr);
    }
}

engine::Vector2 LogMessage::Position() const {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    return rect ? rect->AnchoredPosition() : engine::Vector2{};
}

void LogMessage::MoveX(engine::Vector2 position, float time) {
    StartCoroutine(Move(position, time));
}

void LogMessage::MoveBy(engine::Vector2 shift, float time) {
    StartCoroutine(Move(Position() + shift, time));
}

engine::Routine LogMessage::Move(engine::Vector2 target, float time) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) co_return;
    const engine::Vector2 start = rect->AnchoredPosition();
    float elapsed = 0;
    while (elapsed < time) {
        const float t = elapsed / time;
        rect->SetAnchoredPosition(start + (target - start) * (t * t * (3 - 2 * t)));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    rect->SetAnchoredPosition(target);
    if (GameMessageLog* owner = log.Get()) owner->MessageReachedPosition(*this);
}
