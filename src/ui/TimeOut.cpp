#include "ui/TimeOut.h"

#include "engine/core/GameObject.h"

void TimeOut::Start() { engine::Destroy(&gameObject(), lifeTime); }
