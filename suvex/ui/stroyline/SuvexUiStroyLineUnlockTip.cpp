/*
 * Fills paired icon and text slots with what a story-line row demands and keeps the code of the
 * first demand the player misses. Show and Hide both run Reset, which clears that code and
 * switches the slots off, so SetData has to follow Show; a later Show would wipe what it filled
 * in.
 */
#include "suvex/ui/stroyline/SuvexUiStroyLineUnlockTip.h"

#include <string>

#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiStroyLineUnlockTip::Init() {
    titleText->SetText(LanguageSuvex().StroyLine(3));
    Hide();
}

void SuvexUiStroyLineUnlockTip::Reset() {
    needType = 0;
    for (auto& icon : tipIconList)
        if (icon) icon->object()->SetActive(false);
    for (auto& text : tipTextList)
        if (text) text->object()->SetActive(false);
}

void SuvexUiStroyLineUnlockTip::Show() {
    Reset();
    object()->SetActive(true);
}

void SuvexUiStroyLineUnlockTip::Hide() {
    Reset();
    object()->SetActive(false);
}

void SuvexUiStroyLineUnlockTip::SetData(const ConfigDefSuvex::SuvexStroyLine* row) {
    LanguageSuvex language;
    titleText->SetText(language.StroyLine(3));
    needType = 0;
    if (!row || tipIconList.empty() || tipTextList.empty()) return;
    SuvexData* data = SuvexUiLinks::Data();
    // Without a role each value below counts as 0, so each demand above 0 is lacking.
    const SuvexDataRole* role = data && data->role ? data->role.get() : nullptr;
    struct Need {
        int required;
        const char* icon;
        int have;
        int code;
    };
    // The order sets both the slot and the reported code: with money 100 against 50 and health 20
    // against 5, both turn red but needType is 3, from money.
    const Need needs[] = {
        {row->money, "金币", role ? role->myMoney : 0, 3},
        {row->talent, "修养", role ? role->myTalent : 0, 4},
        {row->health, "精力", role ? role->myHealth : 0, 1},
        {row->heart, "心情男", role ? role->myHeart : 0, 2},
        {row->girlHeart, "心情女", role ? role->girlHeart : 0, 7},
        {row->favor, "好感度", role ? role->girlFavor : 0, 8},
        {row->hot, "活力", role ? role->girlHot : 0, 5},
        {row->charm, "魅力", role ? role->girlCharm : 0, 6},
    };
    size_t slot = 0;
    for (const Need& need : needs) {
        if (need.required <= 0) continue;
        // Demands beyond the shorter list are dropped and no longer count towards needType.
        if (slot >= tipIconList.size() || slot >= tipTextList.size()) break;
        if (plat::Image* icon = tipIconList[slot].get()) {
            icon->SetSprite(SuvexUiLinks::EventDescIcon(need.icon));
            icon->SetNativeSize();
            // Without its picture the icon stays hidden rather than blank.
            icon->object()->SetActive(icon->sprite() != nullptr);
        }
        const bool lacking = need.have < need.required;
        if (plat::Text* text = tipTextList[slot].get()) {
            text->SetText(std::to_string(need.required));
            text->SetColor(lacking ? plat::Color::Red() : plat::Color::White());
            text->object()->SetActive(true);
        }
        // Stands outside the null checks, so a slot without a text still reports its code.
        if (lacking && needType == 0) needType = need.code;
        ++slot;
    }
    if (slot == 0 && titleText) titleText->SetText(language.StroyLine(4));
}
