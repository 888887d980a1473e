#include "support/DrawnFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/TextTools.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRoles.h"

namespace {

using engine::Rect;
using engine::Vector2;
using Piece = DrawnFrame::Piece;

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Within(const engine::GameObject* object, const engine::GameObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// The pieces one drawing call added, owned by `owner`, under the clips already pushed.
void Take(const engine::DrawList& list, const engine::GameObject* owner, Rect clip,
          std::vector<Piece>& out) {
    std::vector<Rect> clips{clip};
    for (const engine::DrawCommand& c : list.Commands()) {
        using Type = engine::DrawCommand::Type;
        if (c.type == Type::PushClip) {
            clips.push_back(Intersect(clips.back(), c.rect));
            continue;
        }
        if (c.type == Type::PopClip) {
            if (clips.size() > 1) clips.pop_back();
            continue;
        }
        Piece p;
        p.owner = owner;
        p.clip = clips.back();
        if (c.type == Type::Glyph) {
            const float px = static_cast<float>(c.pixelSize);
            p.glyph = true;
            p.codepoint = c.codepoint;
            p.pixelSize = c.pixelSize;
            p.box = {c.position.x, c.position.y - px, px * 0.5f, px};
            out.push_back(p);
            continue;
        }
        if (c.type != Type::Mesh || c.vertexCount == 0) continue;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, alpha = 1;
        for (int v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
            const engine::DrawVertex& d = list.Vertices()[static_cast<std::size_t>(v)];
            x0 = std::min(x0, d.position.x);
            y0 = std::min(y0, d.position.y);
            x1 = std::max(x1, d.position.x);
            y1 = std::max(y1, d.position.y);
            alpha = std::min(alpha, d.color.a);
        }
        p.box = {x0, y0, x1 - x0, y1 - y0};
        if (c.picture) {
            const Vector2 native = c.picture->NativeSize();
            if (native.x > 0 && native.y > 0 && c.axisAligned)
                p.pictureAspect = native.x / native.y;
        }
        // A picture is seldom ink to its edges (a round portrait, an icon): only its middle
        // counts as covering.
        if (c.picture)
            p.box = {x0 + p.box.width / 4, y0 + p.box.height / 4, p.box.width / 2,
                     p.box.height / 2};
        p.opaque = alpha >= 0.9f && (c.axisAligned || c.vertexCount >= 4);
        out.push_back(p);
    }
}

struct Walk {
    const engine::Camera* camera;
    std::vector<Piece>& out;
    std::vector<const engine::Selectable*>& controls;
    std::vector<const engine::Text*>& texts;

    void Tree(const engine::GameObject& object, float groupAlpha, Rect clip) {
        if (!object.ActiveSelf()) return;
        for (const auto& c : object.Components())
            if (auto* g = engine::UiRoles::As<engine::CanvasGroup>(c.get(),
                                                                   engine::UiRoles::kCanvasGroup);
                g && g->Enabled())
                groupAlpha = g->IgnoreParentGroups() ? g->Alpha() : groupAlpha * g->Alpha();
        if (groupAlpha <= 0) return;
        for (const auto& c : object.Components()) {
            if (auto* g = engine::UiRoles::As<engine::Graphic>(c.get(), engine::UiRoles::kGraphic);
                g && g->Enabled()) {
                engine::DrawList list;
                g->Draw(engine::UiDrawContext{list, camera, groupAlpha});
                Take(list, &object, clip, out);
                if (auto* text = dynamic_cast<const engine::Text*>(g)) texts.push_back(text);
            }
            if (auto* s = dynamic_cast<const engine::Selectable*>(c.get());
                s && s->IsActiveAndEnabled() && s->IsInteractable())
                controls.push_back(s);
        }
        for (const auto& c : object.Components())
            if (auto* m =
                    engine::UiRoles::As<engine::RectMask2D>(c.get(), engine::UiRoles::kRectMask);
                m && m->Enabled()) {
                clip = Intersect(clip, m->ScreenRect(camera));
                break;
            }
        for (const auto& child : object.Children()) Tree(*child, groupAlpha, clip);
    }
};

void SortForDrawing(std::vector<const engine::Drawable*>& items) {
    std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
        if (a->SortingLayerValue() != b->SortingLayerValue())
            return a->SortingLayerValue() < b->SortingLayerValue();
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->SortDepth() > b->SortDepth();
    });
}

std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) engine::TextTools::AppendUtf8(out, c);
    return out;
}

Rect ScreenRectOf(const engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return {};
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
    return engine::RectTransformUtility::ScreenRect(*rect,
                                                    canvas ? canvas->EventCamera() : nullptr);
}

}  // namespace

std::string DrawnFrame::PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* o = object.Parent(); o; o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

DrawnFrame DrawnFrame::Capture() {
    engine::Canvas::UpdateAll();
    DrawnFrame frame;
    frame.width_ = static_cast<float>(engine::Screen::Width());
    frame.height_ = static_cast<float>(engine::Screen::Height());
    const Rect screen{0, 0, frame.width_, frame.height_};
    std::vector<const engine::Selectable*> controls;
    std::vector<const engine::Text*> texts;

    auto draw = [&](const engine::Drawable* d, const engine::Camera* camera, Rect clip) {
        if (auto* canvas = dynamic_cast<const engine::Canvas*>(d)) {
            Walk{camera, frame.pieces_, controls, texts}.Tree(canvas->gameObject(), 1, clip);
            return;
        }
        engine::DrawList list;
        d->Emit(list, camera);
        auto* component = dynamic_cast<const engine::Component*>(d);
        Take(list, component ? &component->gameObject() : nullptr, clip, frame.pieces_);
    };
    std::vector<const engine::Drawable*> overlays, items;
    for (const engine::Drawable* d : engine::Drawable::All())
        if (d->IsDrawn() && d->IsOverlay()) overlays.push_back(d);
    for (const engine::Camera* camera : engine::Camera::AllCameras()) {
        if (camera->TargetTexture()) continue;
        items.clear();
        for (const engine::Drawable* d : engine::Drawable::All()) {
            if (!d->IsDrawn() || d->IsOverlay()) continue;
            if (d->OnlyCamera() && d->OnlyCamera() != camera) continue;
            if (d->VisibleTo(*camera)) items.push_back(d);
        }
        SortForDrawing(items);
        for (const engine::Drawable* d : items)
            draw(d, camera, Intersect(screen, camera->PixelRect()));
    }
    SortForDrawing(overlays);
    for (const engine::Drawable* d : overlays) draw(d, nullptr, screen);

    for (const engine::Selectable* s : controls) frame.controls_.push_back(&s->gameObject());
    frame.texts_ = texts;
    return frame;
}

bool DrawnFrame::Hidden(std::size_t index, const engine::GameObject& under, Vector2 at) const {
    for (std::size_t j = index + 1; j < pieces_.size(); ++j) {
        const Piece& p = pieces_[j];
        if (p.opaque && !Within(p.owner, under) && p.box.Contains(at) && p.clip.Contains(at))
            return true;
    }
    return false;
}

std::size_t DrawnFrame::FirstInPlay() const {
    std::size_t first = 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        if (p.glyph || !p.owner || p.box.width < width_ * 0.98f || p.box.height < height_ * 0.98f)
            continue;
        const auto* g = p.owner->GetComponent<engine::Graphic>();
        if (g && g->RaycastTarget()) first = i;
    }
    return first;
}

std::vector<std::string> DrawnFrame::CoveredControls() const {
    std::vector<std::string> problems;
    const std::size_t inPlay = FirstInPlay();
    for (const engine::GameObject* control : controls_) {
        std::size_t first = pieces_.size();
        for (std::size_t i = 0; i < pieces_.size(); ++i)
            if (Within(pieces_[i].owner, *control)) {
                first = i;
                break;
            }
        // An invisible hit area, or one behind the screen in play.
        if (first == pieces_.size() || first < inPlay) continue;
        const Rect rect = ScreenRectOf(*control);
        const Vector2 centre = rect.center();
        const Rect clip = pieces_[first].clip;
        if (!clip.Contains(centre)) {
            // Scrolled out of its list: the list's mask hides it on purpose.
            const bool masked = clip.width < width_ - 1 || clip.height < height_ - 1;
            if (!masked) problems.push_back(PathOf(*control) + " lies off the screen");
            continue;
        }
        for (std::size_t j = first + 1; j < pieces_.size(); ++j) {
            const Piece& p = pieces_[j];
            if (p.opaque && !Within(p.owner, *control) && p.box.Contains(centre) &&
                p.clip.Contains(centre)) {
                problems.push_back(PathOf(*control) + " is covered by " +
                                   (p.owner ? PathOf(*p.owner) : std::string("a world piece")));
                break;
            }
        }
    }
    return problems;
}

std::vector<std::string> DrawnFrame::ClippedTexts(float minPixels) const {
    std::vector<std::string> problems;
    const std::size_t inPlay = FirstInPlay();
    for (const engine::Text* text : texts_) {
        const engine::GameObject& object = text->gameObject();
        const std::string what = PathOf(object) + " \"" + text->GetText() + "\"";
        bool drawn = false, cut = false, small = false;
        const engine::ScrollRect* list = object.GetComponentInParent<engine::ScrollRect>();
        // A list scrolled to its top shows its first line whole; further down, a line cut by
        // the list's edge is one the player scrolls to.
        const bool atTop = !list || list->VerticalNormalizedPosition() > 0.99f;
        for (std::size_t i = inPlay; i < pieces_.size(); ++i) {
            const Piece& p = pieces_[i];
            if (!p.glyph || p.owner != &object) continue;
            drawn = true;
            const Rect seen = Intersect(p.box, p.clip);
            if (seen.height > 0 && seen.height < p.box.height * 0.8f) {
                const bool byScreen = p.clip.width >= width_ - 1 && p.clip.height >= height_ - 1;
                const bool atTheTop = p.box.yMax() > p.clip.yMax();
                if (byScreen || !list || (atTheTop && atTop)) cut = true;
            }
            if (static_cast<float>(p.pixelSize) < minPixels) small = true;
        }
        if (!drawn) continue;
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const Rect box = rect->GetRect();
        if (text->PreferredHeight() > box.height + 1 ||
            (!text->Wrapping() && text->PreferredWidth() > box.width + 1))
            problems.push_back(
                what + " runs out of its box (" + std::to_string(text->PreferredWidth()) + " x " +
                std::to_string(text->PreferredHeight()) + " in " + std::to_string(box.width) +
                " x " + std::to_string(box.height) + ")");
        if (cut) problems.push_back(what + " is cut by its panel or the screen");
        if (small)
            problems.push_back(what + " is drawn under " +
                               std::to_string(static_cast<int>(minPixels)) + " px");
    }
    return problems;
}

std::vector<std::string> DrawnFrame::CoveredTexts() const {
    std::vector<std::string> problems;
    const std::size_t inPlay = FirstInPlay();
    for (const engine::Text* text : texts_) {
        const engine::GameObject& object = text->gameObject();
        for (std::size_t i = inPlay; i < pieces_.size(); ++i) {
            const Piece& p = pieces_[i];
            if (!p.glyph || p.owner != &object) continue;
            const Vector2 centre = p.box.center();
            if (!p.clip.Contains(centre)) continue;
            std::size_t over = pieces_.size();
            for (std::size_t j = i + 1; j < pieces_.size() && over == pieces_.size(); ++j) {
                const Piece& q = pieces_[j];
                if (q.opaque && !Within(q.owner, object) && q.box.Contains(centre) &&
                    q.clip.Contains(centre))
                    over = j;
            }
            if (over == pieces_.size()) continue;
            const engine::GameObject* owner = pieces_[over].owner;
            problems.push_back(PathOf(object) + " \"" + text->GetText() + "\" lies under " +
                               (owner ? PathOf(*owner) : std::string("a world piece")));
            break;
        }
    }
    return problems;
}

std::vector<std::string> DrawnFrame::DistortedPictures() const {
    std::vector<std::string> problems;
    for (std::size_t i = FirstInPlay(); i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        if (p.pictureAspect <= 0 || p.box.height <= 0 || !p.owner) continue;
        const float drawn = p.box.width / p.box.height;
        if (std::abs(drawn / p.pictureAspect - 1) <= 0.1f) continue;
        problems.push_back(PathOf(*p.owner) + " drawn at " + std::to_string(drawn) +
                           " for a picture of " + std::to_string(p.pictureAspect));
    }
    return problems;
}

std::string DrawnFrame::SeenText(const engine::GameObject& owner) const {
    std::u32string seen;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        if (!p.glyph || !Within(p.owner, owner)) continue;
        const Vector2 centre = p.box.center();
        if (!p.clip.Contains(centre) || Hidden(i, *p.owner, centre)) continue;
        seen += p.codepoint;
    }
    return Utf8(seen);
}
