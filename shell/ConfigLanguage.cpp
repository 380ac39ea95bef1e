/*
 * Loads the language table for the current id and looks up its rows. Analytical fetches the text
 * from the resource loader and passes it to AnalyticalText, which parses it into the list kept for
 * id 1 or 2; the getters search those lists through Find. The returned pointers point into a list,
 * so they must not be kept across its next load.
 */
#include "shell/ConfigLanguage.h"

#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

void ConfigLanguage::Analytical() {
    if (!Kelvaro::dataMgr || !Kelvaro::dataMgr->stroy) return;
    int id = Kelvaro::dataMgr->stroy->GetStroyID();
    // Other ids have no language list, so both lists keep what they hold.
    if (id != 1 && id != 2) return;
    const std::string* text = nullptr;
    if (Kelvaro::resourcesMgr && Kelvaro::resourcesMgr->load) text = Kelvaro::resourcesMgr->load->GetConfig(TABLE_NAME);
    if (!text) {
        // No table: the game's list becomes an empty envelope.
        (id == 1 ? suvexLanguageInfo : orviLanguageInfo) = {};
        return;
    }
    AnalyticalText(id, *text);
}

void ConfigLanguage::AnalyticalText(int stroyID, std::string_view text) {
    if (stroyID == 1) {
        ConfigDef::Parse(text, suvexLanguageInfo, TABLE_NAME);
    } else if (stroyID == 2) {
        ConfigDef::Parse(text, orviLanguageInfo, TABLE_NAME);
    }
}

const ConfigDefLanguage::LanguageInfo* ConfigLanguage::Find(
    const ConfigDef::ConfigList<ConfigDefLanguage::LanguageInfo>& list, int scene, int page, int index) {
    if (!list.Data) return nullptr;
    for (const auto& row : *list.Data) {
        // Scenes 1 and 5 ignore the page, so of rows that differ only in page the first one stored
        // is returned; other scenes must match all three keys.
        if (scene == 1 || scene == 5) {
            if (row.scene == scene && row.index == index) return &row;
        } else if (row.scene == scene && row.page == page && row.index == index) {
            return &row;
        }
    }
    return nullptr;
}

const ConfigDefLanguage::LanguageInfo* ConfigLanguage::GetOrviLanguage(int scene, int page, int index) const {
    return Find(orviLanguageInfo, scene, page, index);
}

const ConfigDefLanguage::LanguageInfo* ConfigLanguage::GetSuvexLanguage(int scene, int page, int index) const {
    return Find(suvexLanguageInfo, scene, page, index);
}
