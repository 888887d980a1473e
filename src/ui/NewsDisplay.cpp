#include "ui/NewsDisplay.h"

#include "engine/core/Log.h"

void NewsDisplay::OnEnable() {
    if (newsPanel && newsPanel->ActiveInHierarchy()) engine::Log::Info("is active");
}

void NewsDisplay::OnDisable() {
    if (newsPanel && newsPanel->ActiveInHierarchy()) engine::Log::Info("is inactive");
}
