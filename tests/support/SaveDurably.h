#pragma once

#include "save/SaveGameSerialiser.h"

// A save as the player has it once its file is on disk and everything that follows the write
// (the previous save deleted, pruning, the index, Saved or SaveFailed) has run.
inline bool SaveDurably(SaveGame::SavePoint point) {
    SaveGameSerialiser* serialiser = SaveGameSerialiser::instance.Get();
    return serialiser && serialiser->Save(point) && serialiser->WaitForPendingWrites();
}

// Lets every save already handed to the writer thread reach the disk and be reported.
inline void WaitForSaveWrites() {
    if (SaveGameSerialiser* serialiser = SaveGameSerialiser::instance.Get())
        serialiser->WaitForPendingWrites();
}
