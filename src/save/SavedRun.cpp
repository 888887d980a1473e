#include "save/SavedRun.h"

#include "base/RunState.h"

SavedRun* SavedRun::Current() { return dynamic_cast<SavedRun*>(RunState::Current()); }
