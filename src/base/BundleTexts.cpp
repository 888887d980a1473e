#include "base/BundleTexts.h"

#include "base/GameIO.h"
#include "base/VOVER_File.h"

BundleTexts::~BundleTexts() { Withdraw(); }

BundleTexts* BundleTexts::Current() { return Provided<BundleTexts>::Current(); }

void BundleTexts::Provide(engine::Object& owner) { Provided<BundleTexts>::Provide(owner, *this); }

void BundleTexts::Withdraw() { Provided<BundleTexts>::Withdraw(*this); }

std::string BundleTexts::LanguageBundlePath(keys::Language language) {
    std::string bundle(VOVER_File::AssetBundle_Localisation);
    std::string name = bundle.substr(0, bundle.find("{language}")) + keys::Abbreviation(language);
    return GameIO::StreamingAssetsPath() + "/" + name;
}
