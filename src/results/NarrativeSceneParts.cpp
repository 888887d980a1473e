/*
 * Builds the shared interface parts of narrative scenes in code. RegisterStoryTemplate hands the
 * engine a builder that equips a root object with a story container, its script, a hidden picture
 * and, on request, a hidden name slip. Heading instead adds its strip to the given root at once.
 * Both lay out their rects through Anchored, whose anchors are fractions of the parent.
 */
#include "results/NarrativeSceneParts.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "narrative/StoryContainer.h"
#include "ui/ShellLook.h"

namespace NarrativeSceneParts {

// Returns the same rect so that creation and layout fit in one expression. A caller that wants
// margins must set them afterwards, since the offsets are zeroed here.
engine::RectTransform* Anchored(engine::RectTransform* rect, engine::Vector2 min,
                                engine::Vector2 max) {
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetOffsetMin({});
    rect->SetOffsetMax({});
    return rect;
}

void RegisterStoryTemplate(const std::string& templateName, std::string_view script,
                           std::string_view shot, bool nameField) {
    if (engine::HasTemplate(templateName)) return;
    // The builder owns copies of both names, because the views passed in may no longer be valid
    // when it runs.
    engine::RegisterTemplate(templateName, [script = std::string(script), shot = std::string(shot),
                                            nameField](engine::GameObject& root) {
        Anchored(root.AddComponent<engine::RectTransform>(), {0, 0}, {1, 1});
        auto* container = root.AddComponent<StoryContainer>();
        container->inkJSONAssetPath = script;
        // A missing script is logged but does not stop the build; the container then has its path
        // and picture but no asset.
        container->inkJSONAsset = engine::Resources::Load<engine::TextAsset>(script);
        if (!container->inkJSONAsset)
            engine::Log::Error("Event\tThe script " + script + " is missing.\n");
        auto* still = Anchored(engine::RectTransform::CreateObject(shot, &root), {0, 0}, {1, 1});
        auto* image = still->gameObject().AddComponent<engine::Image>();
        image->SetVectorImage(
            engine::Picture::Of(engine::Resources::Load<engine::VectorImage>(shot)));
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        // The picture starts switched off, and nothing here turns it on; the container reaches it
        // through `shots`.
        still->gameObject().SetActive(false);
        container->shots.emplace_back(&still->gameObject());
        if (!nameField) return;
        // A paper slip, as the name on a card would be, legible over any picture; it shows once
        // the story writes a name on it.
        auto* slip = Anchored(engine::RectTransform::CreateObject("NameField", &root),
                              {0.56f, 0.955f}, {0.92f, 0.995f});
        // The slip begins at 0.955 of the root's height, just above the strip from Heading, which
        // ends at 0.95, so the two don't overlap on roots of the same size.
        slip->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kPaper);
        auto* line = Anchored(engine::RectTransform::CreateObject("Name", &slip->gameObject()),
                              {0, 0}, {1, 1});
        // Insets the text by 16 units on both sides; the maximum is negative because it pulls the
        // right edge inwards.
        line->SetOffsetMin({16, 0});
        line->SetOffsetMax({-16, 0});
        auto* name = line->gameObject().AddComponent<engine::Text>();
        name->SetFontSize(ShellLook::kLineFontSize);
        name->SetColor(ShellLook::kInk);
        name->SetAlignment(engine::TextAnchor::MiddleRight);
        name->SetRaycastTarget(false);
        container->nameField = name;
        // Switching off the slip rather than the text hides the paper along with the name.
        slip->gameObject().SetActive(false);
    });
}

void Heading(engine::GameObject& root, const std::string& kind, const std::string& name) {
    auto* strip = Anchored(engine::RectTransform::CreateObject("Heading", &root), {0.08f, 0.81f},
                           {0.92f, 0.95f});
    strip->gameObject().AddComponent<engine::Image>()->SetColor(ShellLook::kPaper);
    // The anchors given here are fractions of the strip, not of the view. The strip covers 0.14 of
    // the root's height from 0.81 up, so a lower edge of 0.56 lies at about 0.888 of the root.
    auto label = [&](const char* objectName, engine::Vector2 min, engine::Vector2 max, float size,
                     engine::Color colour, const std::string& text) {
        auto* rect = Anchored(engine::RectTransform::CreateObject(objectName, &strip->gameObject()),
                              min, max);
        rect->SetOffsetMin({32, 0});
        rect->SetOffsetMax({-32, 0});
        auto* field = rect->gameObject().AddComponent<engine::Text>();
        field->SetFontSize(size);
        field->SetColor(colour);
        field->SetWrapping(true);
        field->SetAlignment(engine::TextAnchor::MiddleLeft);
        field->SetText(text);
    };
    label("Kind", {0, 0.56f}, {1, 0.96f}, ShellLook::kLineFontSize, ShellLook::kAccent, kind);
    label("MissionName", {0, 0.06f}, {1, 0.58f}, ShellLook::kBodyFontSize, ShellLook::kInk, name);
}

}  // namespace NarrativeSceneParts
