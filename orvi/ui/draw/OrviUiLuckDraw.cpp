/*
 * Runs the luck draw page. A draw button only sends a command; a result page opens later, when one
 * of the complete handlers is called with the results, and a failure goes to the shared error tip.
 * Init wires the buttons, writes the prices and initialises the child pages, so it has to run
 * before the page is used. The static helpers serve the result cells, which find their page by
 * walking up the object tree.
 */
#include "orvi/ui/draw/OrviUiLuckDraw.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiRulePage.h"
#include "orvi/ui/draw/OrviUiLuckDrawEquipOnePage.h"
#include "orvi/ui/draw/OrviUiLuckDrawEquipTenPage.h"
#include "orvi/ui/draw/OrviUiLuckDrawGirlOnePage.h"
#include "orvi/ui/draw/OrviUiLuckDrawGirlTenPage.h"
#include "platform/content/Bundle.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

// Nothing on the page changes here, and no price is compared. Without a command object the click
// only makes its sound.
void Draw(bool girl, int count) {
    OrviUiLinks::PlayBtnSound();
    CommandOrvi* command = OrviUiLinks::Command();
    if (!command) return;
    if (girl)
        command->LuckdrawGirl(count);
    else
        command->LuckdrawEquip(count);
}

}  // namespace

OrviUiLuckDraw* OrviUiLuckDraw::Of(const plat::Object* object) {
    // The walk starts at the object itself and the nearest page wins; a null object gives null.
    for (const plat::Object* o = object; o; o = o->parent())
        if (auto* draw = o->GetComponent<OrviUiLuckDraw>()) return draw;
    return nullptr;
}

plat::TexturePtr OrviUiLuckDraw::IconTexture(const std::string& name) {
    // Once this bundle is set it is the only source asked, and the lookups below are not tried.
    if (OrviUiIcons::Current().icon) return OrviUiIcons::GetIcon(name);
    // Without a loader both lookups are skipped and the picture counts as missing.
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::TexturePtr found = load ? load->GetIconResources(name) : nullptr;
    // Then the icon bundle of the downloaded content.
    if (plat::BundlePtr bundle = !found && load ? load->GetIconResources() : nullptr) found = bundle->GetTexture(name);
    return OrviUiIcons::Found(found, "icon " + name);
}

// Quality 3 gives frameB, for example. An unset picture also comes back as null, so null does not
// prove that the quality was out of range.
plat::TexturePtr OrviUiLuckDraw::FrameOf(int quality) const {
    switch (quality) {
        case 1:
            return frameS;
        case 2:
            return frameA;
        case 3:
            return frameB;
        case 4:
            return frameC;
        default:
            return nullptr;
    }
}

// Uses the same numbering as FrameOf, and the two must stay in step for a frame and its badge to
// match.
plat::TexturePtr OrviUiLuckDraw::PieceIconOf(int quality) const {
    switch (quality) {
        case 1:
            return pieceIconS;
        case 2:
            return pieceIconA;
        case 3:
            return pieceIconB;
        case 4:
            return pieceIconC;
        default:
            return nullptr;
    }
}

void OrviUiLuckDraw::Init() {
    auto self = plat::RefOf(this);
    backBtn->onClick.Set(self, [this] { BackBtnClick(); });
    helpBtn->onClick.Set(self, [this] { HelpBtnClick(); });
    girlTenBtn->onClick.Set(self, [this] { GirlTenBtnClick(); });
    girlOneBtn->onClick.Set(self, [this] { GirlOneBtnClick(); });
    equipTenBtn->onClick.Set(self, [this] { EquipTenBtnClick(); });
    equipOneBtn->onClick.Set(self, [this] { EquipOneBtnClick(); });
    // Written once: the server checks the diamonds.
    const ConfigOrvi* config = OrviUiLinks::Config();
    // Without a base row the price texts keep what the template gave them. A price of 280 is
    // written as "x280".
    if (const auto* base = config ? config->GetBase() : nullptr) {
        girlOnePriceText->SetText(Times(base->luckdrawGirlOne));
        girlTenPriceText->SetText(Times(base->luckdrawGirlTen));
        equipOnePriceText->SetText(Times(base->luckdrawEquipOne));
        equipTenPriceText->SetText(Times(base->luckdrawEquipTen));
    }
    using Kind = OrviUiMyInfo::MyInfoItemType;
    myInfo->Init();
    myInfo->SetData(Kind::MONEY, Kind::DIAMOND, Kind::NULL_);
    girlTenPage->Init();
    girlOnePage->Init();
    equipTenPage->Init();
    equipOnePage->Init();
    rulePage->Init();
    // Leaves the page hidden, with its child pages closed, until Open is called.
    Close();
}

void OrviUiLuckDraw::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiLuckDraw::Close() {
    Clear();
    object()->SetActive(false);
}

// Closes the child pages but leaves the page's own visibility alone, so Open and Close can share
// it. Reopening the page thus does not bring back an old result.
void OrviUiLuckDraw::Clear() {
    girlTenPage->Close();
    girlOnePage->Close();
    equipTenPage->Close();
    equipOnePage->Close();
    rulePage->Close();
}

void OrviUiLuckDraw::UpdateUi() { myInfo->UpdateUi(); }

void OrviUiLuckDraw::LuckdrawGirlComplete(int count, const Results& results) {
    if (results.empty()) return;
    // The page is chosen by the requested count, not by the number of results. A count other than
    // 1 or 10 shows nothing.
    if (count == 10) {
        girlTenPage->Open();
        girlTenPage->SetData(results);
    } else if (count == 1) {
        girlOnePage->Open();
        girlOnePage->SetData(results);
    }
}

void OrviUiLuckDraw::LuckdrawEquipComplete(int count, const Results& results) {
    if (results.empty()) return;
    if (count == 10) {
        // Open has to come before SetData, because it clears the cells and would wipe results
        // already written.
        equipTenPage->Open();
        equipTenPage->SetData(results);
    } else if (count == 1) {
        equipOnePage->Open();
        equipOnePage->SetData(results);
    }
}

void OrviUiLuckDraw::LuckdrawFail(int result) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->LuckDrawFail(result);
}

void OrviUiLuckDraw::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        ui->CloseUi(OrviUi::UI_PAGE::LUCKDRAW);
    }
}

void OrviUiLuckDraw::HelpBtnClick() {
    OrviUiLinks::PlayBtnSound();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* tip = config ? config->GetTipInfo() : nullptr;
    // Without a tip row the rule page still opens, with an empty text.
    rulePage->Open(tip ? tip->luckdrawrule : std::string());
}

void OrviUiLuckDraw::GirlOneBtnClick() { Draw(true, 1); }
void OrviUiLuckDraw::GirlTenBtnClick() { Draw(true, 10); }
void OrviUiLuckDraw::EquipOneBtnClick() { Draw(false, 1); }
void OrviUiLuckDraw::EquipTenBtnClick() { Draw(false, 10); }
