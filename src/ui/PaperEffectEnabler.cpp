#include "ui/PaperEffectEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/render/VectorRenderer.h"

void PaperEffectEnabler::Awake() {
    if (auto* renderer = gameObject().GetComponent<engine::VectorRenderer>()) {
        engine::Color c = renderer->GetColor();
        c.a += 0.001f;
        renderer->SetColor(c);
    }
}
