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
    for (const plat::Object* o = object; o; o = o->parent())
        if (auto* draw = o->GetComponent<OrviUiLuckDraw>()) return draw;
    return nullptr;
}

plat::TexturePtr OrviUiLuckDraw::IconTexture(const std::string& name) {
    if (OrviUiIcons::Current().icon) return OrviUiIcons::GetIcon(name);
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::TexturePtr found = load ? load->GetIconResources(name) : nullptr;
    // Then the icon bundle of the downloaded content.
    if (plat::BundlePtr bundle = !found && load ? load->GetIconResources() : nullptr) found = bundle->GetTexture(name);
    return OrviUiIcons::Found(found, "icon " + name);
}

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
    if (backBtn) backBtn->onClick.Set(self, [this] { BackBtnClick(); });
    if (helpBtn) helpBtn->onClick.Set(self, [this] { HelpBtnClick(); });
    if (girlTenBtn) girlTenBtn->onClick.Set(self, [this] { GirlTenBtnClick(); });
    if (girlOneBtn) girlOneBtn->onClick.Set(self, [this] { GirlOneBtnClick(); });
    if (equipTenBtn) equipTenBtn->onClick.Set(self, [this] { EquipTenBtnClick(); });
    if (equipOneBtn) equipOneBtn->onClick.Set(self, [this] { EquipOneBtnClick(); });
    // Written once: the server checks the diamonds.
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (const auto* base = config ? config->GetBase() : nullptr) {
        if (girlOnePriceText) girlOnePriceText->SetText(Times(base->luckdrawGirlOne));
        if (girlTenPriceText) girlTenPriceText->SetText(Times(base->luckdrawGirlTen));
        if (equipOnePriceText) equipOnePriceText->SetText(Times(base->luckdrawEquipOne));
        if (equipTenPriceText) equipTenPriceText->SetText(Times(base->luckdrawEquipTen));
    }
    if (myInfo) {
        using Kind = OrviUiMyInfo::MyInfoItemType;
        myInfo->Init();
        myInfo->SetData(Kind::MONEY, Kind::DIAMOND, Kind::NULL_);
    }
    if (girlTenPage) girlTenPage->Init();
    if (girlOnePage) girlOnePage->Init();
    if (equipTenPage) equipTenPage->Init();
    if (equipOnePage) equipOnePage->Init();
    if (rulePage) rulePage->Init();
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

void OrviUiLuckDraw::Clear() {
    if (girlTenPage) girlTenPage->Close();
    if (girlOnePage) girlOnePage->Close();
    if (equipTenPage) equipTenPage->Close();
    if (equipOnePage) equipOnePage->Close();
    if (rulePage) rulePage->Close();
}

void OrviUiLuckDraw::UpdateUi() {
    if (myInfo) myInfo->UpdateUi();
}

void OrviUiLuckDraw::LuckdrawGirlComplete(int count, const Results& results) {
    if (results.empty()) return;
    if (count == 10) {
        if (girlTenPage) {
            girlTenPage->Open();
            girlTenPage->SetData(results);
        }
    } else if (count == 1) {
        if (girlOnePage) {
            girlOnePage->Open();
            girlOnePage->SetData(results);
        }
    }
}

void OrviUiLuckDraw::LuckdrawEquipComplete(int count, const Results& results) {
    if (results.empty()) return;
    if (count == 10) {
        if (equipTenPage) {
            equipTenPage->Open();
            equipTenPage->SetData(results);
        }
    } else if (count == 1) {
        if (equipOnePage) {
            equipOnePage->Open();
            equipOnePage->SetData(results);
        }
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
    if (rulePage) rulePage->Open(tip ? tip->luckdrawrule : std::string());
}

void OrviUiLuckDraw::GirlOneBtnClick() { Draw(true, 1); }
void OrviUiLuckDraw::GirlTenBtnClick() { Draw(true, 10); }
void OrviUiLuckDraw::EquipOneBtnClick() { Draw(false, 1); }
void OrviUiLuckDraw::EquipTenBtnClick() { Draw(false, 10); }
