#include "suvex/ui/schedule/SuvexUiEventPageFinishDesc.h"

#include "suvex/config/ConfigSuvex.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiEventPage.h"

void SuvexUiEventPageFinishDesc::Init() {
    if (titleText) titleText->SetText("");
    if (descText) descText->SetText("");
    if (leaveBtn) leaveBtn->onClick.Set(SelfRef(), [this] { LeaveBtnClick(); });
}

void SuvexUiEventPageFinishDesc::SetData(int eventID) {
    if (titleText) titleText->SetText("");
    if (descText) descText->SetText("");
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEventInfo(eventID) : nullptr;
    if (!row) return;
    if (titleText) titleText->SetText(row->tile);
    if (descText) descText->SetText(row->finishdesc);
}

void SuvexUiEventPageFinishDesc::LeaveBtnClick() {
    if (SuvexUiEventPage* owner = page.get()) owner->Leave();
}
