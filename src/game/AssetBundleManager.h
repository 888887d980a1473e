#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/BundleTexts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "localisation/Localisation.h"

// Opens the data-table bundle (once, asynchronously) and the bundle of the current language,
// and keeps the text of every table by asset name.
class AssetBundleManager : public engine::Behaviour, public BundleTexts {
public:
    static inline engine::Ref<AssetBundleManager> assetBundleManagerInstance;

    std::map<std::string, std::string, std::less<>> LoadedDataObjects;
    std::map<std::string, std::string, std::less<>> LoadedLanguageObjects;

    bool AllDataTablesLoaded() const { return DataTablesLoaded; }
    // The data bundle could not be opened; nothing will ever arrive.
    bool DataTablesFailed() const { return dataTablesFailed_; }
    const std::string& DataTablesError() const { return dataTablesError_; }

    std::string GetContentOfFile_Data(std::string_view FileName) const override;
    std::string GetContentOfFile_Loca(std::string_view FileName) const override;
    // Tables of a language are asked for by file name; "{language}" and the folder and ending
    // are resolved here.
    std::string LocaTable(std::string_view fileName, Localisation::Language language) const;

    bool LoadLanguageAssetBundle(Localisation::Language neededLanguage) override;
    engine::Routine LoadLanguageAssetBundleAsync(Localisation::Language neededLangage,
                                                 bool CalledFromAwake) override;
    void RequestDataTables();
    // Why the data-table texts (by asset name) cannot carry a run: a table every chapter needs
    // is empty, lacks its key column or, with `absentToo`, is not there at all. Empty when
    // they can.
    static std::string RequiredTablesProblem(const std::map<std::string, std::string>& texts,
                                             bool absentToo);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadDataTables();
    void DataTablesComplete();
    void StoreLanguage(const std::map<std::string, std::string>& texts);

    bool DataTablesLoaded = false;
    bool dataTablesFailed_ = false;
    std::string dataTablesError_;
    bool languageBundleOpen_ = false;
    // Only the newest request for a language stores its texts; an older load that ends later
    // is dropped.
    int languageRequest_ = 0;
};
