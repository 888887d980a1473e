#include "audio/SubtitleControlBehaviour.h"

#include "audio/SubtitleManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

std::optional<SubtitleControlBehaviour::PlayedVOLanguage> SubtitleControlBehaviour::ReadMark(
    std::string_view mark) {
    return engine::Enum<PlayedVOLanguage>::Parse(mark);
}

void SubtitleControlBehaviour::OnSubtitleFrame(const engine::SubtitleClip& clip,
                                               engine::PlayableDirector&) {
    SubtitleManager* manager = SubtitleManager::instance.Get();
    if (!manager) return;
    if (ReadMark(clip.voiceOverLanguage) == manager->PlayerVoLanguage) return;
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    text->SetText(manager->GetSubtitle(clip.subtitleId));
    if (manager->currentFont) text->SetFont(manager->currentFont);
}
