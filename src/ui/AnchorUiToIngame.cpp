/*
 * Moves the object once, in `Start`, so later movement of the anchor or camera is not followed.
 * Without an anchor it stays put; SAME is handled before the camera lookup because only the two
 * conversions need a main camera.
 */
#include "ui/AnchorUiToIngame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void AnchorUiToIngame::Start() {
    if (!anchor) return;
    const engine::Vector3 at = anchor->transform().Position();
    if (anchorType == AnchorType::SAME) {
        transform().SetPosition(at);
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Warning("AnchorUiToIngame on " + gameObject().Name() +
                             " finds no main camera; it stays where it is.");
        return;
    }
    if (anchorType == AnchorType::UI2INGAME)
        transform().SetPosition(camera->ScreenToWorldPoint(at));
    if (anchorType == AnchorType::INGAME2UI)
        transform().SetPosition(camera->WorldToScreenPoint(at));
}
