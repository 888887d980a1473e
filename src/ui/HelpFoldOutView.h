#pragma once

class HelpFoldOut;

// The glossary's scene objects: a tab at the map's right edge and the list that folds out
// beside it, on a canvas of its own that outlasts the chapter scene's weekly reloads.
namespace HelpFoldOutView {

// The one glossary, built at the first call and kept; each chapter scene calls it for its map.
// Until the city map's fold-out manager answers the handshake, the tab opens the list itself.
HelpFoldOut* Ensure();

}  // namespace HelpFoldOutView
