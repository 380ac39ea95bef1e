#include "orvi/ui/OrviUi.h"

std::function<void(std::string_view)>& OrviUi::Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

void OrviUi::Report(std::string_view call) {
    if (auto& observer = Observer()) observer(call);
}

void OrviUi::Init() { InitScreens(); }

void OrviUi::Run(float time) { RunScreens(time); }

void OrviUi::UpdateRoleInfo() { Report("OrviUi.UpdateRoleInfo"); }

void OrviUi::IndexChangeBgVideo(int bgID) {
    (void)bgID;
    Report("OrviUiIndex.ChangeBgVideo");
}

void OrviUi::CompanyWardrobeUpdateUi() { Report("OrviUiCompanyWardrobe.UpdateUi"); }

void OrviUi::WardrobeUpdateUi() { Report("OrviUiWardrobe.UpdateUi"); }

void OrviUi::IndexBottomMenuUpdateUi() { Report("OrviUiIndexBottomMenu.UpdateUi"); }

void OrviUi::GuideStartGuide() { Report("OrviUiGuide.StartGuide"); }

bool OrviUi::GuideIsGuideNow() {
    Report("OrviUiGuide.IsGuideNow");
    return false;
}

void OrviUi::ActivityOpen() { Report("OrviUiActivity.Open"); }

void OrviUi::EffectClear() { Report("OrviUiEffect.Clear"); }

// Pages.

#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiPopPrize.h"
#include "orvi/ui/OrviUiTip.h"

namespace {

struct PageScreen {
    const char* open;
    const char* close;
};

// The screen calls of each page, by its number.
constexpr PageScreen PAGE_SCREENS[] = {
    {nullptr, nullptr},
    {"OrviUiIndex.Open", "OrviUiIndex.Close"},
    {"OrviUiStroyLine.Open", "OrviUiStroyLine.Close"},
    {"OrviUiStroy.Open", "OrviUiStroy.Close"},
    {"OrviUiGallery.Open", "OrviUiGallery.Close"},
    {"OrviUiGallery.OpenPhone", "OrviUiGallery.Close"},
    {"OrviUiShop.Open", "OrviUiShop.Close"},
    {"OrviUiShop.Open", "OrviUiShop.Close"},
    {"OrviUiShop.OpenMoney", "OrviUiShop.Close"},
    {"OrviUiShop.OpenEquip", "OrviUiShop.Close"},
    {"OrviUiBag.Open", "OrviUiBag.Close"},
    {"OrviUiMessage.Open", "OrviUiMessage.Close"},
    {"OrviUiMessage.OpenWeiXin", "OrviUiMessage.Close"},
    {"OrviUiMessage.OpenPhone", "OrviUiMessage.Close"},
    {"OrviUiChapter.Open", "OrviUiChapter.Close"},
    {"OrviUiCompany.Open", "OrviUiCompany.Close"},
    {"OrviUiMail.Open", "OrviUiMail.Close"},
    {"OrviUiLuckDraw.Open", "OrviUiLuckDraw.Close"},
    {"OrviUiRename.Open", "OrviUiRename.Close"},
    {"OrviUiDaily.Open", "OrviUiDaily.Close"},
    {"OrviUiWardrobe.Open", "OrviUiWardrobe.Close"},
};

const PageScreen* ScreenOf(OrviUi::UI_PAGE page) {
    auto n = static_cast<int32_t>(page);
    if (n < 1 || n > static_cast<int32_t>(OrviUi::UI_PAGE::WARDROBE)) return nullptr;
    return &PAGE_SCREENS[n];
}

}  // namespace

void OrviUi::InitScreens() {
    if (popPrize) popPrize->Init();
    if (errorTip) errorTip->Init();
    if (tip) tip->Init();
    uiPage = UI_PAGE::INDEX;
}

void OrviUi::RunScreens(float time) {
    if (popPrize) popPrize->Run(time);
    if (errorTip) errorTip->Run(time);
    if (tip) tip->Run(time);
}

void OrviUi::UpdateUi() {
    if (popPrize) popPrize->UpdateUi();
    if (errorTip) errorTip->UpdateUi();
    if (tip) tip->UpdateUi();
}

void OrviUi::OpenUi(UI_PAGE page) {
    EffectClear();
    const PageScreen* screen = ScreenOf(page);
    uiPage = screen ? page : UI_PAGE::NULL_;
    if (screen) Report(screen->open);
}

void OrviUi::CloseUi(UI_PAGE page) {
    EffectClear();
    if (const PageScreen* screen = ScreenOf(page)) Report(screen->close);
}

void OrviUi::CloseAll() {
    for (const char* call :
         {"OrviUiIndex.Close", "OrviUiStroyLine.Close", "OrviUiStroy.Close", "OrviUiStroySettlement.Close",
          "OrviUiGallery.Close", "OrviUiShop.Close", "OrviUiBag.Close", "OrviUiDaily.Close", "OrviUiMessage.Close",
          "OrviUiChapter.Close", "OrviUiCompany.Close", "OrviUiWardrobe.Close", "OrviUiMail.Close",
          "OrviUiLuckDraw.Close", "OrviUiLoadingRes.Close"})
        Report(call);
    if (popPrize) popPrize->Close();
    if (errorTip) errorTip->Close();
    if (tip) tip->Close();
    Report("OrviUiEquipNumInfo.Clear");
    EffectClear();
    Report("OrviUiGuide.Clear");
    Report("OrviUiRename.Close");
}

bool OrviUi::IsPageShop() const {
    return uiPage == UI_PAGE::SHOP || uiPage == UI_PAGE::SHOP_RMB || uiPage == UI_PAGE::SHOP_MONEY ||
           uiPage == UI_PAGE::SHOP_EQUIP;
}

bool OrviUi::IsOpenStroySettlement() {
    Report("OrviUiStroySettlement.IsOpen");
    return false;
}

void OrviUi::TipOpen1(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage) {
    if (tip)
        tip->Open1(text, isOkBtnClickDelPage, isCancelBtnClickDelPage);
    else
        Report("OrviUiTip.Open1");
}

void OrviUi::IndexRoleInfoOpen() { Report("OrviUiRoleInfo.Open"); }
