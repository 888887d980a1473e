#include "ui/ClockFace.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/MenuWidgets.h"
#include "ui/ShellLook.h"

namespace ClockFace {
namespace {

// Paper disc, ink rim and twelve hour marks, the quarters longer.
std::string FaceSvg() {
    std::string marks;
    for (int h = 0; h < 12; ++h) {
        const float a = static_cast<float>(h) * std::numbers::pi_v<float> / 6;
        const float inner = h % 3 == 0 ? 34 : 39;
        marks += "<line x1=\"" + std::to_string(50 + inner * std::sin(a)) + "\" y1=\"" +
                 std::to_string(50 - inner * std::cos(a)) + "\" x2=\"" +
                 std::to_string(50 + 44 * std::sin(a)) + "\" y2=\"" +
                 std::to_string(50 - 44 * std::cos(a)) + "\"/>";
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 "
           "100 100\"><circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"#ede6d4\" stroke=\"#211e1c\" "
           "stroke-width=\"3\"/><g stroke=\"#211e1c\" stroke-width=\"3\" "
           "stroke-linecap=\"round\">" +
           marks + "</g><circle cx=\"50\" cy=\"50\" r=\"4\" fill=\"#211e1c\"/></svg>";
}

engine::GameObject& Hand(engine::RectTransform& face, const char* name, float length, float width,
                         engine::Color color) {
    engine::RectTransform* hand = engine::RectTransform::CreateObject(name, &face.gameObject());
    hand->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Turning about the bottom of the hand turns it about the face's centre.
    hand->SetPivot({0.5f, 0});
    hand->SetAnchoredPosition({0, 0});
    hand->SetSizeDelta({width, length});
    MenuWidgets::Fill(hand, color)->SetRaycastTarget(false);
    return hand->gameObject();
}

}  // namespace

RealTimeClock* Build(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 offset,
                     float size) {
    engine::RectTransform* face = MenuWidgets::Box("Clock", parent, anchor, offset, {size, size});
    auto* image = face->gameObject().AddComponent<engine::Image>();
    static const engine::PicturePtr picture = engine::Picture::FromSvg("ClockFace", FaceSvg());
    image->SetVectorImage(picture);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* clock = face->gameObject().AddComponent<RealTimeClock>();
    clock->hourHand = &Hand(*face, "HourHand", size * 0.26f, size * 0.06f, ShellLook::kInk);
    clock->minuteHand = &Hand(*face, "MinuteHand", size * 0.38f, size * 0.04f, ShellLook::kAccent);
    return clock;
}

}  // namespace ClockFace
