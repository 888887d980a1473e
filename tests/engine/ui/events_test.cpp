#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiRaycaster.h"

using namespace engine;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes every pointer event it receives as "<object>:<event>".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override {
        if (Journal().empty() || Journal().back() != gameObject().Name() + ":drag") Note("drag");
    }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }

private:
    void Note(const char* what) { Journal().push_back(gameObject().Name() + ":" + what); }
};

class WorldProbe : public Behaviour, public IMouseHandler {
public:
    void OnMouseEnter() override { Journal().push_back("world:enter"); }
    void OnMouseExit() override { Journal().push_back("world:exit"); }
    void OnMouseDown() override { Journal().push_back("world:down"); }
    void OnMouseUp() override { Journal().push_back("world:up"); }
    void OnMouseUpAsButton() override { Journal().push_back("world:up-as-button"); }
};

// A drag that keeps a flag while it runs, and a world object that notes whether a release over
// it came while that flag was still set.
class FlaggedDrag : public Behaviour,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    static inline bool running = false;
    void OnBeginDrag(PointerEventData&) override { running = true; }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override { running = false; }
};

class ReleaseProbe : public Behaviour, public IMouseHandler {
public:
    void OnMouseOver() override { Note("over"); }

protected:
    // Made after the event system, so it reads the pointer after the interface had its turn.
    void Update() override { Note("update"); }

private:
    void Note(const std::string& who) {
        if (Input::GetMouseButtonUp(0))
            Journal().push_back(who + (FlaggedDrag::running ? ":dragging" : ":idle"));
    }
};

}  // namespace

class EventsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Journal().clear();
    }
    Recorder* Recorded(Image* image) { return image->gameObject().AddComponent<Recorder>(); }
    // A world object with a collider right of the centre, seen by a main camera.
    GameObject* WorldMarker() {
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->AddComponent<Camera>()->SetOrthographicSize(5);
        GameObject* marker = GameObject::Create("Marker");
        marker->transform().SetPosition({2, 0, 0});
        marker->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        return marker;
    }
};

TEST_F(EventsTest, TheTopmostElementTakesTheClickAndNonTargetsLetItThrough) {
    auto* back = Panel("Back", {0, 0}, {400, 400});
    auto* front = Panel("Front", {0, 0}, {200, 200});
    auto* glass = Panel("Glass", {0, 0}, {300, 300});
    glass->SetRaycastTarget(false);
    Recorded(back);
    Recorded(front);
    Recorded(glass);

    auto hits = EventSystem::Current()->RaycastAll({960, 540});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Front");
    EXPECT_EQ(hits[1].gameObject->Name(), "Back");

    driver.ClickAt({960, 540});
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Front:enter", "Front:down", "Front:up", "Front:click"}));
    Journal().clear();
    driver.ClickAt({960 + 150, 540});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Front:exit", "Back:enter", "Back:down",
                                                   "Back:up", "Back:click"}));
}

TEST_F(EventsTest, CanvasesAreHitInSortingOrderWhateverTheirCreationOrder) {
    auto* otherRect = RectTransform::CreateObject("Lower", nullptr);
    otherRect->gameObject().AddComponent<Canvas>()->SetSortingOrder(-1);
    Recorded(Panel("OnLower", {0, 0}, {400, 400}, otherRect));
    Recorded(Panel("OnUpper", {0, 0}, {100, 100}));
    canvas->SetSortingOrder(5);
    auto hits = EventSystem::Current()->RaycastAll({960, 540});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->Name(), "OnUpper");
    canvas->SetSortingOrder(-2);
    EXPECT_EQ(EventSystem::Current()->RaycastAll({960, 540})[0].gameObject->Name(), "OnLower");
}

TEST_F(EventsTest, CanvasGroupThatDoesNotBlockRaycastsLetsThePointerThroughItsSubtree) {
    Recorded(Panel("Back", {0, 0}, {400, 400}));
    auto* cover = Panel("Cover", {0, 0}, {400, 400});
    Panel("Child", {0, 0}, {100, 100}, cover->rectTransform());
    cover->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    auto hits = EventSystem::Current()->RaycastAll({960, 540});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Back");
}

TEST_F(EventsTest, DragFromOneElementDroppedOnAnotherDeliversDropBeforeEndDrag) {
    Recorded(Panel("Source", {-300, 0}, {100, 100}));
    Recorded(Panel("Target", {300, 0}, {100, 100}));
    ASSERT_TRUE(driver.Drag("Canvas/Source", "Canvas/Target", 3));
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{
                  "Source:enter", "Source:down", "Source:exit", "Source:begin-drag", "Source:drag",
                  "Target:enter", "Source:drag", "Source:up", "Target:drop", "Source:end-drag"}));
}

TEST_F(EventsTest, DisabledHandlerIsSkippedAndTheEventGoesToTheEnabledParent) {
    auto* parent = Panel("Parent", {0, 0}, {300, 300});
    auto* child = Panel("Child", {0, 0}, {100, 100}, parent->rectTransform());
    auto* parentButton = parent->gameObject().AddComponent<Button>();
    auto* childButton = child->gameObject().AddComponent<Button>();
    int parentClicks = 0, childClicks = 0;
    parentButton->onClick.AddListener([&] { ++parentClicks; });
    childButton->onClick.AddListener([&] { ++childClicks; });
    childButton->SetEnabled(false);
    ASSERT_TRUE(driver.Click("Canvas/Parent/Child"));
    EXPECT_EQ(childClicks, 0);
    EXPECT_EQ(parentClicks, 1);
    childButton->SetEnabled(true);
    driver.Click("Canvas/Parent/Child");
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(parentClicks, 1);
}

TEST_F(EventsTest, ButtonClicksOnlyWithThePrimaryButtonWhileInteractable) {
    auto* image = Panel("Ok", {0, 0}, {100, 100});
    auto* button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    driver.Click("Canvas/Ok", 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->LastPressPointerId(), -2);
    driver.Click("Canvas/Ok");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->LastReleasePointerId(), -1);
    button->SetInteractable(false);
    driver.Click("Canvas/Ok");
    image->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    button->SetInteractable(true);
    driver.Click("Canvas/Ok");
    EXPECT_EQ(clicks, 1);
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.ListenerCount(), 0);
}

TEST_F(EventsTest, WorldColliderHearsTheMouseOnlyWhenNoElementCoversIt) {
    WorldMarker()->AddComponent<WorldProbe>();
    driver.Step();

    ASSERT_TRUE(driver.Click("Marker"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"world:enter", "world:down", "world:up",
                                                   "world:up-as-button"}));

    Journal().clear();
    Vector2 at = *driver.ScreenPointOf("Marker");
    driver.MoveMouse({0, 0});
    Journal().clear();
    auto* cover = Panel("Cover", at - Vector2{960, 540}, {50, 50});
    Recorded(cover);
    driver.ClickAt(at);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Cover:enter", "Cover:down", "Cover:up", "Cover:click"}));
}

TEST_F(EventsTest, WorldObjectHearsAReleaseBeforeTheDragOverItEnds) {
    WorldMarker()->AddComponent<ReleaseProbe>();
    Panel("Source", {-600, 0}, {100, 100})->gameObject().AddComponent<FlaggedDrag>();
    driver.Step();

    ASSERT_TRUE(driver.Drag("Canvas/Source", "Marker", 3));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"over:dragging", "update:dragging"}));
    EXPECT_FALSE(FlaggedDrag::running);
}

// The keys' one walk over the canvases for many points finds, at each, the element a pointer
// there reaches first: over overlapping panels, a canvas on top, a panel that lets the pointer
// through and a masked child, on a grid of points across them all.
TEST_F(EventsTest, OneWalkForManyPointsFindsWhatEachPointerRaycastFindsFirst) {
    Panel("Back", {0, 0}, {800, 600});
    Panel("Middle", {100, 50}, {400, 300});
    Image* through = Panel("Through", {-150, -100}, {300, 200});
    through->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Image* window = Panel("Window", {-250, 150}, {200, 120});
    window->gameObject().AddComponent<RectMask2D>();
    Panel("Spill", {60, 0}, {200, 60}, window->rectTransform());
    auto* topRect = RectTransform::CreateObject("Top", nullptr);
    topRect->gameObject().AddComponent<Canvas>()->SetSortingOrder(5);
    auto* top = RectTransform::CreateObject("TopPanel", &topRect->gameObject());
    top->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    top->SetAnchoredPosition({200, -150});
    top->SetSizeDelta({250, 250});
    top->gameObject().AddComponent<Image>();
    driver.Step();

    std::vector<Vector2> points;
    for (float x = 300; x <= 1620; x += 60)
        for (float y = 150; y <= 930; y += 60) points.push_back({x, y});
    const std::vector<GameObject*> front = UiRaycaster::FrontElements(points);
    ASSERT_EQ(front.size(), points.size());
    int hits = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<RaycastResult> all = UiRaycaster::RaycastAll(points[i]);
        GameObject* expected = all.empty() ? nullptr : all.front().gameObject.Get();
        EXPECT_EQ(front[i], expected) << "at " << points[i].x << ", " << points[i].y;
        hits += expected ? 1 : 0;
    }
    EXPECT_GT(hits, 50);
    EXPECT_LT(hits, static_cast<int>(points.size()));
}
