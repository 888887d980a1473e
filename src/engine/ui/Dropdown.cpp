#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

Text* Dropdown::CaptionText() const { return caption_.Get(); }
void Dropdown::SetCaptionText(Text* text) {
    caption_ = text;
    RefreshShownValue();
}
Image* Dropdown::CaptionImage() const { return captionImage_.Get(); }
void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* o = value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = caption_.Get()) t->SetText(o ? o->text : std::string());
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(o ? o->image : nullptr);
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit() {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
        return;
    }
    Show();
    GameObject* list = list_.Get();
    EventSystem* es = EventSystem::Current();
    if (list && es && value_ < list->transform().ChildCount())
        es->SetSelectedGameObject(&list->transform().GetChild(value_)->gameObject());
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!canvas || !self) return;
    canvas = canvas->RootCanvas();
    RectTransform* list = RectTransform::CreateObject("Dropdown List", &canvas->gameObject());
    list_ = &list->gameObject();
    Vector3 corners[4];
    self->GetWorldCorners(corners);
    float width = self->GetRect().width;
    float height = itemHeight_ * static_cast<float>(options_.size());
    list->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    list->SetPivot({0, 1});
    list->SetSizeDelta({width, height});
    list->SetPosition(corners[0]);
    list->gameObject().AddComponent<Image>()->SetColor({1, 1, 1, 1});
    Text* captionStyle = caption_.Get();
    for (size_t i = 0; i < options_.size(); ++i) {
        RectTransform* item = RectTransform::CreateObject(
            "Item " + std::to_string(i) + ": " + options_[i].text, list_.Get());
        item->SetAnchors({0, 1}, {1, 1});
        item->SetPivot({0.5f, 1});
        item->SetSizeDelta({0, itemHeight_});
        item->SetAnchoredPosition({0, -itemHeight_ * static_cast<float>(i)});
        auto* bg = item->gameObject().AddComponent<Image>();
        bg->SetColor(static_cast<int>(i) == value_ ? Color{0.85f, 0.85f, 0.85f, 1}
                                                   : Color::White());
        auto* button = item->gameObject().AddComponent<Button>();
        button->SetTargetGraphic(bg);
        RectTransform* label = RectTransform::CreateObject("Item Label", &item->gameObject());
        label->SetAnchors({0, 0}, {1, 1});
        label->SetSizeDelta({-20, 0});
        auto* text = label->gameObject().AddComponent<Text>();
        text->SetText(options_[i].text);
        text->SetRaycastTarget(false);
        text->SetColor(Color::Black());
        text->SetAlignment(TextAnchor::MiddleLeft);
        if (captionStyle) {
            text->SetFont(captionStyle->GetFont());
            text->SetFontSize(captionStyle->FontSize());
            text->SetColor(captionStyle->GetColor());
        }
        int index = static_cast<int>(i);
        Ref<Dropdown> self_ref(this);
        button->onClick.AddListener([self_ref, index] {
            if (Dropdown* d = self_ref.Get()) {
                d->SetValue(index);
                d->Hide();
            }
        });
    }
}

void Dropdown::Hide() {
    GameObject* list = list_.Get();
    if (!list) return;
    // A choice made in the list hands the selection back rather than leaving it on a row that
    // is about to go.
    if (EventSystem* es = EventSystem::Current(); es && IsActiveAndEnabled())
        for (GameObject* s = es->CurrentSelectedGameObject(); s; s = s->Parent())
            if (s == list) {
                es->SetSelectedGameObject(&gameObject());
                break;
            }
    Destroy(list);
    list_.Reset();
}

void Dropdown::OnDisable() { Hide(); }

}  // namespace engine
