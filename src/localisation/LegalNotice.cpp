#include "localisation/LegalNotice.h"

#include "localisation/LanguageTextAsset.h"

std::string LegalNotice::Text(Localisation::Language language) {
    return LanguageTextAsset::ReadOrLog(kAssetName, language, "the English legal notice is shown",
                                        "the legal panel stays empty");
}
