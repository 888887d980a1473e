#pragma once

#include <vector>

#include "save/SaveGameHeader.h"

// The whole of "header.yaml": the index entries, most recently saved group first.
struct SaveGameHeaders {
    std::vector<SaveGameHeader> entries;

    template <class V>
    void Fields(V& v) {
        v("SaveGameHeader", entries);
    }
};
