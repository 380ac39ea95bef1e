#pragma once

#include "shell/ConfigDef.h"
#include "shell/ConfigDefLanguage.h"

// The language lists of both games, parsed from the cached table "languageInfo".
class ConfigLanguage {
public:
    static constexpr const char* TABLE_NAME = "languageInfo";

    ConfigDef::ConfigList<ConfigDefLanguage::LanguageInfo> suvexLanguageInfo;
    ConfigDef::ConfigList<ConfigDefLanguage::LanguageInfo> orviLanguageInfo;

    void Init() {}
    void Clear() {}
    // Parses the cached table into the list of the selected game (1 or 2).
    void Analytical();
    // Parses `text` into the list of `stroyID`; other ids change nothing.
    void AnalyticalText(int stroyID, std::string_view text);

    // First matching row, or null. Scenes 1 and 5 ignore the page.
    const ConfigDefLanguage::LanguageInfo* GetOrviLanguage(int scene, int page, int index) const;
    const ConfigDefLanguage::LanguageInfo* GetSuvexLanguage(int scene, int page, int index) const;

    static const ConfigDefLanguage::LanguageInfo* Find(
        const ConfigDef::ConfigList<ConfigDefLanguage::LanguageInfo>& list, int scene, int page, int index);
};
