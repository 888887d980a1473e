#pragma once

#include <string>

// One remembered offence of a person: counted down each week and forgotten at 0.
struct DelinquencyData {
    std::string name;
    std::string date;
    int lifespan = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("date", date);
        v("lifespan", lifespan);
    }
};
