#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/SubtitleControlBehaviour.h"
#include "base/VOVER_Option_Const.h"
#include "base/keys/Language.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typeface.h"

// The long-lived keeper of the subtitle lines of the text language, their font, the subtitles
// switch and the voice-over language that is playing.
class SubtitleManager : public engine::Behaviour {
public:
    using Language = keys::Language;
    using PlayedVOLanguage = SubtitleControlBehaviour::PlayedVOLanguage;

    struct LanguageFont {
        Language language = Language::English;
        engine::TypefacePtr font;
    };

    static inline engine::Ref<SubtitleManager> instance;

    // Each a subtitle table as text: tab-separated, column "ID", one column per language.
    std::string SubtitleFallbackEN, SubtitleFallbackDE, SubtitleFallbackFR, SubtitleFallbackJA,
        SubtitleFallbackRU, SubtitleFallbackSCH, SubtitleFallbackSP;
    std::map<int, std::string> subtitleTexts;
    std::vector<LanguageFont> specialFonts;
    engine::TypefacePtr defaultLatinFont;
    engine::TypefacePtr currentFont;
    engine::Ref<engine::Text> dateText;
    std::string germanDate = "Berlin, 30. Januar 1933";
    std::string englishDate = "Berlin, 30 January 1933";
    bool ShowSubtitles = VOVER_Option_Const::Show_Subtitles_Default != 0;
    PlayedVOLanguage PlayerVoLanguage = PlayedVOLanguage::German;
    Language initLanguage = Language::English;

    // Empty for line 0, with subtitles off, or for a line the table lacks.
    std::string GetSubtitle(int SubtitleID);
    virtual void ChangeLanguage(Language language);
    void LoadSubtitleTexts(Language language);
    void UpdateFont(Language language);
    const std::string& GetMatchingAsset(Language language) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The subtitles' background: the scene's "Panel", looked up while lines show.
    engine::Image* Panel();
};
