#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Shows the next thing (a continue button, say) once a typer above it has finished.
class TextMeshTyperFollowUp : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> objectToActivate;

    void MeshTyperFinished();
    const engine::MethodTable* GetMethods() const override;
};
