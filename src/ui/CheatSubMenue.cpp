#include "ui/CheatSubMenue.h"

#include "engine/core/GameObject.h"

void CheatSubMenue::Show(bool visible) { gameObject().SetActive(visible); }
