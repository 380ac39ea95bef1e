/*
 * Reads one scene 4 row from the list chosen by game_ and has LanguageMgr::GetString fill it.
 * Unlike LanguageMgr::Language, the choice follows this object, not the story selected at the
 * moment.
 */
#include "shell/LanguagePages.h"

#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

std::string LanguagePages::Page(int page, int index, const List* stringList) const {
    if (!Kelvaro::configMgr || !Kelvaro::configMgr->language) return "";
    const ConfigLanguage& config = *Kelvaro::configMgr->language;
    const ConfigDefLanguage::LanguageInfo* row =
        game_ == Game::Suvex ? config.GetSuvexLanguage(4, page, index) : config.GetOrviLanguage(4, page, index);
    if (!row) return "";
    return LanguageMgr::GetString(row->language, stringList);
}
