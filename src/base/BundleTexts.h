#pragma once

#include <string>
#include <string_view>

#include "base/Provided.h"
#include "base/keys/Language.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// The bundle loader as the subsystems see it: the text of a data table or of a table of the
// current language, and the request for another language's bundle. The loader of the run
// provides it while it lives.
class BundleTexts {
public:
    static BundleTexts* Current();

    virtual std::string GetContentOfFile_Data(std::string_view FileName) const = 0;
    virtual std::string GetContentOfFile_Loca(std::string_view FileName) const = 0;
    virtual bool LoadLanguageAssetBundle(keys::Language neededLanguage) = 0;
    virtual engine::Routine LoadLanguageAssetBundleAsync(keys::Language neededLangage,
                                                         bool CalledFromAwake) = 0;

    // Where a language's bundle lies under the streaming assets.
    static std::string LanguageBundlePath(keys::Language language);

protected:
    ~BundleTexts();
    void Provide(engine::Object& owner);
    void Withdraw();
};
