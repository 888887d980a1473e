#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SelectionOutline.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// The selection the keys lead is outlined after its own subtree, so what lies over it in the
// tree (a dialog on the same canvas) still covers the outline.
struct Marked {
    const GameObject* object = nullptr;
    float scale = 1;
};

void DrawTree(const GameObject& object, const UiDrawContext& parent, const Marked& marked) {
    if (!object.ActiveSelf()) return;
    UiDrawContext context = parent;
    bool clipped = false;
    for (const auto& c : object.Components()) {
        if (auto* g = UiRoles::As<CanvasGroup>(c.get(), UiRoles::kCanvasGroup); g && g->Enabled()) {
            context.groupAlpha =
                g->IgnoreParentGroups() ? g->Alpha() : context.groupAlpha * g->Alpha();
        }
    }
    if (context.groupAlpha <= 0) return;
    for (const auto& c : object.Components()) {
        if (auto* g = UiRoles::As<Graphic>(c.get(), UiRoles::kGraphic); g && g->Enabled())
            g->Draw(context);
    }
    for (const auto& c : object.Components()) {
        if (auto* m = UiRoles::As<RectMask2D>(c.get(), UiRoles::kRectMask); m && m->Enabled()) {
            context.list.PushClip(m->ScreenRect(context.camera));
            clipped = true;
            break;
        }
    }
    for (const auto& child : object.Children()) DrawTree(*child, context, marked);
    if (clipped) context.list.PopClip();
    if (&object == marked.object)
        if (auto* rect = dynamic_cast<const RectTransform*>(&object.transform()))
            SelectionOutline::Draw(*rect, context, marked.scale);
}

}  // namespace

Canvas::~Canvas() { std::erase(Registry(), this); }

void Canvas::OnEnable() {
    Registry().push_back(this);
    RegisterDrawable();
    EventSystem::Ensure();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    UnregisterDrawable();
}

Camera* Canvas::WorldCamera() const { return worldCamera_.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

void Canvas::SetSortingLayerName(std::string name) {
    sortingLayerValue_ = SortingLayer::ValueOf(name);
    sortingLayerName_ = std::move(name);
}

bool Canvas::IsRootCanvas() const {
    GameObject* p = gameObject().Parent();
    return !p || !p->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (GameObject* p = gameObject().Parent(); p; p = p->Parent())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

const Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* c = root->worldCamera_.Get();
    if (c && c->IsActiveAndEnabled()) return c;
    if (root->renderMode_ == RenderMode::WorldSpace) return Camera::Main();
    return nullptr;
}

bool Canvas::IsDrawn() const { return IsActiveAndEnabled() && IsRootCanvas(); }

float Canvas::SortDepth() const { return transform().Position().z; }

bool Canvas::VisibleTo(const Camera& camera) const {
    return renderMode_ != RenderMode::WorldSpace || camera.Sees(gameObject().Layer());
}

void Canvas::Place() {
    RectTransform* rt = rectTransform();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    if (renderMode_ == RenderMode::WorldSpace) return;
    Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Camera* camera = EventCamera();
    if (camera) {
        Rect px = camera->PixelRect();
        screen = {px.width, px.height};
    }
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        scaleFactor_ = scaler->ScaleFor(screen);
    float scale = scaleFactor_;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scaleFactor_);
    if (camera) {
        float worldPerPixel = 2 * camera->OrthographicSize() / std::max(1.f, screen.y);
        scale = scaleFactor_ * worldPerPixel;
        Vector3 eye = camera->transform().Position();
        rt->SetLocalRotation(camera->transform().Rotation());
        rt->SetLocalPosition({eye.x, eye.y, eye.z + planeDistance_});
    } else {
        rt->SetLocalRotation(0);
        rt->SetLocalPosition({screen.x / 2, screen.y / 2, 0});
    }
    rt->SetLocalScale({scale, scale, 1});
}

void Canvas::UpdateAll() {
    auto canvases = Registry();
    for (Canvas* c : canvases) {
        if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        c->Place();
        RectTransform* rt = c->rectTransform();
        LayoutRebuilder::Rebuild(*rt);
        rt->SyncTree();
    }
}

std::vector<Canvas*> Canvas::RootsTopFirst() {
    std::vector<Canvas*> out;
    // Among equals the later canvas draws over the earlier one, so it is hit first.
    for (auto it = Registry().rbegin(); it != Registry().rend(); ++it)
        if ((*it)->IsDrawn()) out.push_back(*it);
    // Overlays draw last, so they are hit first; then by layer and order, topmost first.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->IsOverlay() != b->IsOverlay()) return a->IsOverlay();
        if (a->sortingLayerValue_ != b->sortingLayerValue_)
            return a->sortingLayerValue_ > b->sortingLayerValue_;
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ > b->sortingOrder_;
        return a->SortDepth() < b->SortDepth();
    });
    return out;
}

void Canvas::Emit(DrawList& list, const Camera* camera) const {
    UiDrawContext context{list, camera, 1};
    Marked marked;
    if (EventSystem* events = EventSystem::Current())
        marked = {events->KeyboardSelection(), scaleFactor_};
    DrawTree(gameObject(), context, marked);
}

}  // namespace engine
