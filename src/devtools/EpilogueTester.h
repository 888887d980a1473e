/*
 * Holds the endings to try for each of the four chapters and the generator they are tried on. The
 * lists for chapters 2 and 3 are derived from the first one, so an ending added there reaches them
 * too, while chapter 4 has a list of its own.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "narrative/EpilogueGenerator.h"

// Drives the epilogue generator beside it once through every ending of every chapter when it
// starts, so a writer sees in the log which life stories each ending can lead to.
class EpilogueTester : public engine::Behaviour {
public:
    using Key = EpilogueGenerator::EpiloguePartKey;

    // Filled by Start from the same game object, and empty if no generator sits there.
    engine::Ref<EpilogueGenerator> eg;
    std::vector<Key> endingsCh1{Key::DIES_IN_AUSSCHWITZ,
                                Key::ESCAPES_AUSSCHWITZ,
                                Key::LIVES_IN_ISRAEL,
                                Key::SURVIVES_IN_HIDING,
                                Key::DIES_IN_WAR,
                                Key::POLITICIAN_WEST,
                                Key::DIES_AS_POW,
                                Key::POLITICIAN_EAST,
                                Key::KILLED_BY_KGB,
                                Key::DIES_IN_SPANISH_CIVIL_WAR,
                                Key::DIES_FROM_BOMBING,
                                Key::MAKES_CAREER_IN_EXILE,
                                Key::MAKES_CAREER_IN_WEST_GERMANY,
                                Key::NORMAL_LIFE_IN_WEST_GERMANY,
                                Key::NORMAL_LIFE_IN_EAST_GERMANY,
                                Key::NORMAL_LIFE_IN_EXILE,
                                Key::DIES_IN_CONCENTRATION_CAMP,
                                Key::DIES_IN_PRISON};
    // Member initialisers run in order of declaration, so endingsCh1 has to stay declared above
    // this. One of its 18 keys is left out, which gives 17.
    std::vector<Key> endingsCh2 = Without(endingsCh1, Key::DIES_IN_AUSSCHWITZ);
    // Derived from chapter 1 and not from chapter 2, so the key removed for chapter 2 is present
    // again here.
    std::vector<Key> endingsCh3 = Without(endingsCh1, Key::DIES_IN_SPANISH_CIVIL_WAR);
    // Written out in full, so a change to endingsCh1 has to be repeated here by hand where it
    // applies.
    std::vector<Key> endingsCh4{Key::POLITICIAN_WEST,
                                Key::DIES_AS_POW,
                                Key::MAKES_CAREER_IN_WEST_GERMANY,
                                Key::NORMAL_LIFE_IN_WEST_GERMANY,
                                Key::NORMAL_LIFE_IN_EAST_GERMANY,
                                Key::NORMAL_LIFE_IN_EXILE,
                                Key::DIES_IN_CONCENTRATION_CAMP,
                                Key::DIES_IN_PRISON,
                                Key::SURVIVES_IN_HIDING};

protected:
    void Start() override;

private:
    // Works on its own copy, so the list passed in keeps all its keys. A key that is not in it
    // leaves the copy as it was.
    static std::vector<Key> Without(std::vector<Key> keys, Key left) {
        std::erase(keys, left);
        return keys;
    }
};
