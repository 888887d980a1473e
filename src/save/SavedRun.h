#pragma once

#include "save/DataController_serialisation.h"

// The run as a save sees it: written into its save record and rebuilt from one. The central
// controller implements it, next to the run state, so a save never reaches above itself.
class SavedRun {
public:
    // The live run, if it can be saved.
    static SavedRun* Current();

    virtual DataController_serialisation Serialise() = 0;
    virtual void Deserialise(DataController_serialisation& serialisation) = 0;

protected:
    ~SavedRun() = default;
};
