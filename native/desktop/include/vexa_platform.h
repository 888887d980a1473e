/* The C interface of the platform library. Every text crosses as NUL-terminated UTF-8, every
 * boolean as a 32-bit integer (non-zero is true).
 *
 * Memory: whatever the library hands out (the default user's texts and their array, a package's
 * data path) is allocated by the library and must be released with Platform_free, exactly
 * once each and never with the caller's own allocator. Pointers passed in are only read
 * during the call.
 *
 * Answers that take time come back through the registered callback, from a thread of the
 * library, possibly several at a time; every pointer given to the callback is valid only
 * during the call. After Platform_shutdownFramework returns, the callback is never called
 * again. */
#ifndef VEXA_PLATFORM_H
#define VEXA_PLATFORM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VEXA_EXPORT __attribute__((visibility("default")))

typedef void (*Vexa_NativeMessageCallback)(int32_t callbackObject, int32_t callbackMethod,
                                           const void* moduleIdentifier,
                                           int32_t moduleIdentifierSize, const void* arguments,
                                           int32_t argumentSize, int32_t argumentCount,
                                           const void* binaryData, int32_t binaryDataSize);

VEXA_EXPORT void Platform_initFramework(void);
VEXA_EXPORT void Platform_updateFramework(void);
/* Stops the library's threads; queued answers are dropped. Init starts it again. */
VEXA_EXPORT void Platform_shutdownFramework(void);
/* The folders of the desktop build: the player's own files and the installed data. Either
 * may be NULL to keep the previous one. */
VEXA_EXPORT void Platform_setFolders(const char* persistentPath, const char* dataPath);
VEXA_EXPORT void Platform_free(void* memory);

VEXA_EXPORT void NativeMessageHandler_RegisterCallbackObject(Vexa_NativeMessageCallback callback,
                                                             int32_t bufferSize,
                                                             int32_t multiThreaded);

VEXA_EXPORT void UserManager_setBackendData(const char* key, const char* value);
VEXA_EXPORT int32_t UserManager_initModule(int32_t receiver, const char* const* achievementIds,
                                           int32_t count);
VEXA_EXPORT char** UserManager_getDefaultUser(int32_t* count);
VEXA_EXPORT void UserManager_signIn(const char* userId);
VEXA_EXPORT int32_t UserManager_isSignedIn(const char* userId);
VEXA_EXPORT void UserManager_requestAchievements(const char* userId);
VEXA_EXPORT void UserManager_showAchievements(const char* userId);
VEXA_EXPORT void UserManager_updateAchievement(const char* userId, const char* achievementId,
                                               uint32_t steps, uint32_t totalSteps);
// Forgets an achievement's progress and unlock: for developers who want to earn it again.
VEXA_EXPORT void UserManager_resetAchievement(const char* userId, const char* achievementId);

/* The WebDAV server of the cloud slots: its folder's address, the user, and the file that holds
 * the password (readable by its owner alone). NULL or empty keeps the environment's
 * GAME_CLOUD_ADDRESS, GAME_CLOUD_USER and GAME_CLOUD_PASSWORD_FILE. No address: no account. */
VEXA_EXPORT void CloudSaveManager_setServer(const char* address, const char* user,
                                            const char* passwordFile);
VEXA_EXPORT void CloudSaveManager_init(int32_t receiver, uint32_t slotCount);
VEXA_EXPORT void CloudSaveManager_getAccountStatus(void);
VEXA_EXPORT void CloudSaveManager_refresh(void);
VEXA_EXPORT void CloudSaveManager_saveSlot(uint32_t slot);
VEXA_EXPORT void CloudSaveManager_getMetaData(uint32_t slot);
VEXA_EXPORT void CloudSaveManager_getSaveData(uint32_t slot);
VEXA_EXPORT int32_t CloudSaveManager_slotExists(uint32_t slot);
VEXA_EXPORT int32_t CloudSaveManager_setMetaData(uint32_t slot, uint32_t byteCount,
                                                 const void* bytes);
VEXA_EXPORT int32_t CloudSaveManager_setSaveData(uint32_t slot, uint32_t byteCount,
                                                 const void* bytes);

VEXA_EXPORT int32_t StoreManager_getDlcInstallState(const char* contentId);
VEXA_EXPORT char* StoreManager_getDlcDataPath(const char* contentId);

VEXA_EXPORT void ExpansionFileManager_init(int32_t receiver, int32_t usePlayServices,
                                           int32_t mainVersion, int32_t patchVersion);
VEXA_EXPORT void ExpansionFileManager_checkExpansionFiles(void);

#ifdef __cplusplus
}
#endif

#endif
