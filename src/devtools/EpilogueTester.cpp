/*
 * Sets each chapter in turn on the current run and has the generator beside it pick a middle part
 * and a beginning for every ending listed for that chapter.
 */
#include "devtools/EpilogueTester.h"

#include <string>

#include "base/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void EpilogueTester::Start() {
    eg = engine::Ref<EpilogueGenerator>(gameObject().GetComponent<EpilogueGenerator>());
    EpilogueGenerator* generator = eg.Get();
    if (!generator) {
        engine::Log::Warning("Epilogue\tThe epilogue tester has no generator beside it.");
        return;
    }
    // The position is also the chapter's enum value: index 0 goes with endingsCh1 and is logged as
    // "Setting Chapter 1".
    const std::vector<Key>* lists[] = {&endingsCh1, &endingsCh2, &endingsCh3, &endingsCh4};
    for (int chapter = 0; chapter < 4; ++chapter) {
        // At error level on purpose: the chapter marks stand out among the generator's lines.
        engine::Log::Error("Setting Chapter " + std::to_string(chapter + 1));
        // Set before the chapter's endings are tried; a run that exists is left at index 3
        // afterwards.
        if (RunState* run = RunState::Current())
            run->gameSystemData.gameChapter = static_cast<GameSystemData::Chapter>(chapter);
        for (Key ending : *lists[chapter]) {
            generator->eEnding = ending;
            generator->PickMiddlePart_Ch1();
            generator->PickBeginning_Ch1();
        }
    }
}
