#pragma once

class DataController;

// When the chapter's current week names a historic scene, the week steps back and the week's
// end plays that scene first; its end then counts the week up again. False when the row names
// none, and the caller opens the chapter scene itself.
bool StartChapterWithHistoricScene(DataController& controller);
