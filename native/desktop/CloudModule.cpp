#include "Internal.h"

// The cloud slots come with their own work; until then every entry point exists, accepts
// nothing and answers nothing, so the game's lookups already find them.
extern "C" void CloudSaveManager_init(int32_t, uint32_t) {}
extern "C" void CloudSaveManager_getAccountStatus(void) {}
extern "C" void CloudSaveManager_refresh(void) {}
extern "C" void CloudSaveManager_saveSlot(uint32_t) {}
extern "C" void CloudSaveManager_getMetaData(uint32_t) {}
extern "C" void CloudSaveManager_getSaveData(uint32_t) {}
extern "C" int32_t CloudSaveManager_slotExists(uint32_t) { return 0; }
extern "C" int32_t CloudSaveManager_setMetaData(uint32_t, uint32_t, const void*) { return 0; }
extern "C" int32_t CloudSaveManager_setSaveData(uint32_t, uint32_t, const void*) { return 0; }
