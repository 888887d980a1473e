/*
 * Sets the target frame rate once, as the component awakes.
 */
#include "adaptation/FrameLimitator.h"

#include "engine/core/Application.h"

void FrameLimitator::Awake() { engine::Application::SetTargetFrameRate(kFrameRate); }
