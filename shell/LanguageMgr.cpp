/*
 * Resolves text for the selected story: its id picks the game's list, the row is looked up, and
 * GetString fills the placeholders. A missing manager, list, row or known id gives an empty
 * string.
 */
#include "shell/LanguageMgr.h"

#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

void LanguageMgr::Init() {
    suvex = std::make_unique<LanguagePages>(LanguagePages::Game::Suvex);
    orvi = std::make_unique<LanguagePages>(LanguagePages::Game::Orvi);
}

std::string LanguageMgr::GetString(std::string_view language, const List* stringList) {
    if (language.empty()) return "";
    std::string text(language);
    if (!stringList || stringList->empty()) return text;
    size_t i = 0;
    // With items "A" and "B", "<?>-<?>-<?>" becomes "A-B-<?>": surplus placeholders stay. An
    // inserted item that itself contains "<?>" is filled by the next item, because the search
    // restarts at the front.
    for (size_t at = text.find(replaceFlag); at != std::string::npos; at = text.find(replaceFlag)) {
        text.replace(at, replaceFlag.size(), (*stringList)[i]);
        if (++i == stringList->size()) break;
    }
    return text;
}

std::string LanguageMgr::Language(int scene, int page, int index, const List* stringList) const {
    if (!Kelvaro::dataMgr || !Kelvaro::dataMgr->stroy) return "";
    if (!Kelvaro::configMgr || !Kelvaro::configMgr->language) return "";
    const ConfigLanguage& config = *Kelvaro::configMgr->language;
    const ConfigDefLanguage::LanguageInfo* row = nullptr;
    switch (Kelvaro::dataMgr->stroy->GetStroyID()) {
        case 1:
            row = config.GetSuvexLanguage(scene, page, index);
            break;
        case 2:
            row = config.GetOrviLanguage(scene, page, index);
            break;
        default:
            return "";
    }
    return row ? GetString(row->language, stringList) : "";
}
