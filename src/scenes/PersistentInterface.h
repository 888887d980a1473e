#pragma once

#include "engine/core/Scene.h"

class ConfirmWindow;
class GameMessageLog;

// The long-lived interface shell of "Persistent": the screen manager, the sound manager with
// its mixer, the confirm dialog and the message log.
void CreateInterfaceShell(engine::Scene scene);
void CreateScreenManager(engine::Scene scene);
void CreateSoundManager(engine::Scene scene);
ConfirmWindow& CreateConfirmWindow(engine::Scene scene);
GameMessageLog& CreateMessageLog(engine::Scene scene);
