#pragma once

#include "engine/core/Scene.h"

class ConfirmWindow;
class GameMessageLog;
class Tooltip;

// The long-lived interface shell of "Persistent": the screen manager, the sound manager with
// its mixer, the confirm dialog, the message log and the hover card of game terms.
void CreateInterfaceShell(engine::Scene scene);
void CreateScreenManager(engine::Scene scene);
void CreateSoundManager(engine::Scene scene);
ConfirmWindow& CreateConfirmWindow(engine::Scene scene);
GameMessageLog& CreateMessageLog(engine::Scene scene);
Tooltip& CreateTooltip(engine::Scene scene);
