/*
 * Fills a tip panel with what the player lacks for one event. NotEnoughAttribute compares the
 * costs in the event's config row with the player's values and writes the shortfalls into the
 * description lines, while SetData sets the separate tip text. Showing and hiding both hide the
 * lines first, so none stays from an earlier refusal.
 */
#include "suvex/ui/schedule/SuvexUiCalendarTip.h"

#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiEventPageDescItem.h"

void SuvexUiCalendarTip::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    shopBtn->onClick.Set(SelfRef(), [this] { ShopBtnClick(); });
    for (auto& line : descItemList)
        if (line) line->Init();
    Hide();
}

void SuvexUiCalendarTip::HideLines() {
    for (auto& line : descItemList)
        if (line) line->Hide();
}

void SuvexUiCalendarTip::Show() {
    HideLines();
    object()->SetActive(true);
}

void SuvexUiCalendarTip::Hide() {
    HideLines();
    object()->SetActive(false);
}

void SuvexUiCalendarTip::SetData(const std::string& tip) { tipText->SetText(tip); }

void SuvexUiCalendarTip::NotEnoughAttribute(int eventID) {
    Show();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* r = config ? config->GetEventInfo(eventID) : nullptr;
    SuvexData* data = SuvexUiLinks::Data();
    // Without the row or the role the tip stays open, with no lines.
    if (!r || !data || !data->role) return;
    const std::string before = LanguageSuvex().Calendar(MISSING_TEXT) + " ";
    size_t next = 0;
    for (const auto& a : SuvexUiEventPageDescItem::Attributes()) {
        const int cost = r->*a.cost;
        const int missing = cost - (*data->role).*a.have;
        // Only real shortfalls take a line, so they fill from the top: a cost of 100 against 70
        // writes 30, while 50 against 50 is passed over. Shortfalls beyond the last line are left
        // out.
        if (cost <= 0 || missing <= 0 || next >= descItemList.size()) continue;
        if (SuvexUiEventPageDescItem* line = descItemList[next].get()) {
            (line->*a.text)(before + std::to_string(missing));
            line->Show();
        }
        ++next;
    }
}

void SuvexUiCalendarTip::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
}

void SuvexUiCalendarTip::ShopBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // No flag: the real-money tab.
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->ShopShow(0, 0, 0);
}
