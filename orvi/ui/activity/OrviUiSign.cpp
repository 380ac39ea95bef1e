/*
 * Shows the sign-in rewards one week at a time. Open picks the week from the signed days and
 * today's state, and the arrows move currentWeek; both then refill the cells through UpdateUi.
 * Weeks count from 0 inside and from 1 in the text.
 */
#include "orvi/ui/activity/OrviUiSign.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataSignDef.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/activity/OrviUiSignItem.h"

int OrviUiSign::ChooseWeek(int signedDays, int signType, bool nextWeekHasRows) {
    // The last day of a week still belongs to it: 7 signed days give week 0, 8 give week 1 and 14
    // give (14 - 1) / 7 = 1. With today open, 14 moves on to week 2 if that has rows.
    int week = signedDays > WEEK_DAY ? (signedDays - 1) / WEEK_DAY : 0;
    // Every day of that week received and today still open: the day to sign
    // lies in the next week, when it has rewards.
    if (signedDays > 0 && signType == OrviDataSignDef::TYPE_NOT_SIGN && signedDays % WEEK_DAY == 0 && nextWeekHasRows)
        week += 1;
    return week;
}

bool OrviUiSign::HasRows(int week) {
    if (week < 0) return false;
    const ConfigOrvi* config = OrviUiLinks::Config();
    auto rows = config ? config->GetSignList(week) : std::nullopt;
    return rows && !rows->empty();
}

void OrviUiSign::Init() {
    auto self = SelfRef();
    closeBtn->onClick.Set(self, [this] { Close(); });
    leftBtn->onClick.Set(self, [this] { LeftBtnClick(); });
    rightBtn->onClick.Set(self, [this] { RightBtnClick(); });
    for (auto& item : itemList)
        if (item) item->Init();
    const plat::TexturePtr* sprite = OrviUiLinks::IsOrviGame()    ? &orviRoleSprite
                                     : OrviUiLinks::IsSuvexGame() ? &suvexRoleSprite
                                                                  : nullptr;
    if (sprite) {
        roleIcon->SetSprite(*sprite);
        // The icon takes the picture's own size just when there is a picture to take it from.
        if (*sprite) roleIcon->SetNativeSize();
    }
    Close();
}

void OrviUiSign::Open() {
    OrviData* data = OrviUiLinks::Data();
    const int day = data && data->sign ? data->sign->GetDay() : 0;
    const int type = data && data->sign ? data->sign->GetType() : 0;
    // The same sum as in ChooseWeek, needed here first to ask whether the following week has rows.
    const int week = day > WEEK_DAY ? (day - 1) / WEEK_DAY : 0;
    currentWeek = ChooseWeek(day, type, HasRows(week + 1));
    UpdateUi();
    object()->SetActive(true);
}

void OrviUiSign::Close() {
    currentWeek = 0;
    object()->SetActive(false);
}

void OrviUiSign::UpdateUi() {
    if (itemList.empty()) return;
    weekText->SetText("第" + std::to_string(currentWeek + 1) + "周");
    const ConfigOrvi* config = OrviUiLinks::Config();
    auto rows = config ? config->GetSignList(currentWeek) : std::nullopt;
    // Without a list for the week the cells keep what they showed.
    if (!rows) return;
    for (size_t i = 0; i < itemList.size(); ++i) {
        OrviUiSignItem* item = itemList[i].get();
        if (!item) continue;
        if (i < rows->size()) {
            // Open clears the cell, so it has to come before SetData.
            item->Open();
            item->SetData((*rows)[i]);
        } else {
            // A week with fewer rows than cells closes the rest, so nothing from the previous week
            // remains.
            item->Close();
        }
    }
}

void OrviUiSign::LeftBtnClick() {
    // Paging stops at week 0 and at a week without rows.
    if (currentWeek - 1 < 0 || !HasRows(currentWeek - 1)) return;
    --currentWeek;
    UpdateUi();
}

void OrviUiSign::RightBtnClick() {
    if (!HasRows(currentWeek + 1)) return;
    ++currentWeek;
    UpdateUi();
}
