#include "scenes/PersistentExtras.h"

#include "base/LoadingSymbol.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ChapterStartSets.h"
#include "scenes/PlainScreen.h"

void CreateLoadingSymbol(engine::Scene) {
    engine::RectTransform* canvas = PlainScreen::Canvas("LoadingSymbolCanvas", 100);
    engine::RectTransform* plane =
        engine::RectTransform::CreateObject("DarkeningPlane", &canvas->gameObject());
    plane->SetAnchors({0, 0}, {1, 1});
    plane->SetSizeDelta({0, 0});
    plane->gameObject().AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    plane->gameObject().SetActive(false);

    engine::RectTransform* spinner =
        engine::RectTransform::CreateObject("Spinner", &canvas->gameObject());
    spinner->SetAnchors({0.95f, 0.05f}, {0.95f, 0.05f});
    spinner->SetSizeDelta({64, 64});
    spinner->gameObject().SetActive(false);
    auto* image = spinner->gameObject().AddComponent<engine::Image>();
    auto* symbol = spinner->gameObject().AddComponent<LoadingSymbol>();
    symbol->darkeningPlane = &plane->gameObject();
    symbol->symbol = engine::Ref<engine::Behaviour>(image);
    symbol->myCanvas = &canvas->gameObject();
    spinner->gameObject().SetActive(true);
    symbol->ShowSelf(false);
}

namespace {

using Item = ItemData::ItemKey;
using Key = keys::ActionKey;

}  // namespace

// Chapter 1 is the founding: three people, a little money and paper. Each later chapter
// starts the years after with what a group could have kept together, and never with more
// heat or morale than a fresh start in those years allows. The supporters it won are kept:
// the next chapter's goal counts from them, so a cap would take from the goal's margin
// exactly what the group did best.
void FillChapterStartSets(ChapterStartSets& sets) {
    sets.chapter1 = {3, {1, 1, 1}, {}, 0, 50, {{Item::MONEY, 20}, {Item::PAPER, 5}}, {}};
    sets.maxChapter1 = {0, {}, {}, 0, 0, {}, {}};
    sets.chapter2 = {4, {2, 2, 1, 1}, {}, 20, 50, {{Item::MONEY, 40}, {Item::PAPER, 10}}, {}};
    sets.maxChapter2 = {0, {}, {20, 20, 20, 20, 20, 20, 20, 20}, 0, 80, {}, {}};
    sets.chapter3 = {4, {3, 2, 2, 1}, {}, 30, 45, {{Item::MONEY, 60}, {Item::PAPER, 10}}, {}};
    sets.maxChapter3 = {0, {}, {15, 15, 15, 15, 15, 15, 15, 15}, 0, 75, {}, {}};
    sets.chapter4 = {5, {4, 3, 2, 2, 1}, {}, 40, 40, {{Item::MONEY, 80}, {Item::PAPER, 10}}, {}};
    sets.maxChapter4 = {0, {}, {10, 10, 10, 10, 10, 10, 10, 10}, 0, 70, {}, {}};
}
