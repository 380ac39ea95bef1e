/*
 * Fills the title and closing text of a finished event from its config row and passes the leave
 * click on to the page.
 */
#include "suvex/ui/schedule/SuvexUiEventPageFinishDesc.h"

#include "suvex/config/ConfigSuvex.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"

void SuvexUiEventPageFinishDesc::Init() {
    titleText->SetText("");
    descText->SetText("");
    leaveBtn->onClick.Set(SelfRef(), [this] { LeaveBtnClick(); });
}

void SuvexUiEventPageFinishDesc::SetData(int eventID) {
    // Blanked before the lookup, so an unknown event shows nothing instead of the previous one's
    // text.
    titleText->SetText("");
    descText->SetText("");
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEventInfo(eventID) : nullptr;
    if (!row) return;
    titleText->SetText(row->tile);
    descText->SetText(row->finishdesc);
}

void SuvexUiEventPageFinishDesc::LeaveBtnClick() {
    if (SuvexUiEventPage* owner = page.get()) owner->Leave();
}
