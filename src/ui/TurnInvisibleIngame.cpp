#include "ui/TurnInvisibleIngame.h"

#include "engine/core/GameObject.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Renderer.h"

void TurnInvisibleIngame::Start() {
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    if (!turnOffCollisionToo) return;
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>())
        collider->SetEnabled(false);
}
