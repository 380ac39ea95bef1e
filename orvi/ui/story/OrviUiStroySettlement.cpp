/*
 * Shows what a finished story paid, using fixed lists of value rows and item rows that are filled
 * from the front and closed again by Clear. Open clears the popup, so SetData has to come after it
 * or its texts and rows would be wiped. Init also installs the handler that passes the scratch
 * copy's value changes to the change tip, and ends with the popup closed.
 */
#include "orvi/ui/story/OrviUiStroySettlement.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataPlotCopy.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiRoleInfoChangeTip.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/story/OrviUiStroy.h"
#include "orvi/ui/story/OrviUiStroySettlementEquip.h"
#include "orvi/ui/story/OrviUiStroySettlementValue.h"

void OrviUiStroySettlement::Init() {
    valueTitleText->SetText("总计：");
    equipTitleText->SetText("獎勵：");
    okBtn->onClick.Set(SelfRef(), [this] { OkBtnClick(); });
    for (auto& row : valueList)
        if (row) row->Init();
    for (auto& row : equipList)
        if (row) row->Init();
    // The story's scratch copy posts its changes to the open game's change tip.
    OrviDataPlotCopy::addChange = [](OrviDataRoleDef::RoleType type, int value) {
        // The handler captures nothing and looks the UI up at each change, so it does not depend
        // on this popup still existing; without an open UI or tip the change is not shown.
        OrviUi* ui = OrviUiLinks::Ui();
        if (ui && ui->tip && ui->tip->roleInfoChangeTip) ui->tip->roleInfoChangeTip->AddChange(type, value);
    };
    Close();
}

void OrviUiStroySettlement::Open() {
    Clear();
    object()->SetActive(true);
    OrviUi* ui = OrviUiLinks::Ui();
    // The story is told only after the popup is active, so IsOpen is already true when
    // SettlementShown runs.
    if (ui && ui->stroy) ui->stroy->SettlementShown();
    if (ui) ui->GuideCheckGuide();
}

void OrviUiStroySettlement::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiStroySettlement::OkBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiStroySettlement::Clear() {
    stroyNameText->SetText("");
    for (auto& row : valueList)
        if (row) row->Close();
    for (auto& row : equipList)
        if (row) row->Close();
}

void OrviUiStroySettlement::SetData(const QuonGamePexoDLL::Reward* reward,
                                    const std::vector<QuonGamePexoDLL::ItemInfo>& items, int stroyID, int eventID) {
    (void)stroyID;
    if (reward && !valueList.empty()) {
        size_t next = 0;
        // Opens and returns the next row that exists, passing over null entries, or returns null
        // when the rows are used up; an amount left without a row is not shown.
        auto take = [&]() -> OrviUiStroySettlementValue* {
            while (next < valueList.size()) {
                OrviUiStroySettlementValue* row = valueList[next++].get();
                if (row) {
                    row->Open();
                    return row;
                }
            }
            return nullptr;
        };
        // Amounts of zero or less take no row, so the rest move up: crystal 0, money 50 and favor
        // 3 put money in the first row and favor in the second.
        if (reward->crystal > 0)
            if (auto* row = take()) row->SetDiamond(reward->crystal);
        if (reward->money > 0)
            if (auto* row = take()) row->SetMoney(reward->money);
        if (reward->favor > 0)
            if (auto* row = take()) row->SetFavor(reward->favor);
    }
    size_t next = 0;
    for (const auto& item : items) {
        // Items beyond the number of rows are left out.
        if (next >= equipList.size()) break;
        if (OrviUiStroySettlementEquip* row = equipList[next++].get()) {
            row->Open();
            row->SetData(item);
        }
    }
    const ConfigOrvi* config = OrviUiLinks::Config();
    // For an event the config does not have, the name stays as Clear left it.
    if (const auto* event = config ? config->GetEvent(eventID) : nullptr) stroyNameText->SetText(event->tile);
}
