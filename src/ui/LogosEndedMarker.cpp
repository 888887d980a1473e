#include "ui/LogosEndedMarker.h"

#include "engine/core/GameObject.h"
#include "ui/IntroVideoController.h"

void LogosEndedMarker::OnEnable() {
    if (auto* intro = engine::FindObjectOfType<IntroVideoController>()) intro->SetLogosEnded();
}
