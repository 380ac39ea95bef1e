#include "orvi/ui/OrviUi.h"

#include "orvi/ui/OrviUiEffect.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiIndexBottomMenu.h"
#include "orvi/ui/OrviUiIndexLeftMenu.h"
#include "orvi/ui/OrviUiIndexTopMenu.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/OrviUiPopPrize.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageGirlList.h"
#include "orvi/ui/message/OrviUiMessagePhonePage.h"

namespace {

std::string Arg(int value) { return std::to_string(value); }
std::string Arg(const std::string& value) { return value; }

// A list of id:count pairs, "-" when empty.
template <class List, class Pair>
std::string Pairs(const List& list, Pair pair) {
    if (list.empty()) return "-";
    std::string out;
    for (const auto& entry : list) {
        if (!out.empty()) out += ',';
        auto [id, count] = pair(entry);
        out += std::to_string(id) + ':' + std::to_string(count);
    }
    return out;
}

std::string Arg(const std::vector<QuonGamePexoDLL::ItemInfo>& list) {
    return Pairs(list, [](const auto& e) { return std::pair{e.itemid, e.itemcount}; });
}
std::string Arg(const std::vector<QuonGamePexoDLL::RewardItem>& list) {
    return Pairs(list, [](const auto& e) { return std::pair{e.itemid, e.itemcount}; });
}
std::string Arg(const std::vector<OrviDataBagItem>& list) {
    return Pairs(list, [](const auto& e) { return std::pair{e.equipID, e.count}; });
}

template <class... Args>
std::string Call(std::string_view name, const Args&... args) {
    std::string out(name);
    ((out += ' ', out += Arg(args)), ...);
    return out;
}

// Reports a call with its arguments; the text is only built for a watcher.
template <class... Args>
void Tell(std::string_view name, const Args&... args) {
    if (auto& observer = OrviUi::Observer()) observer(Call(name, args...));
}

}  // namespace

std::function<void(std::string_view)>& OrviUi::Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

void OrviUi::Report(std::string_view call) {
    if (auto& observer = Observer()) observer(call);
}

void OrviUi::Init() { InitScreens(); }

void OrviUi::Run(float time) { RunScreens(time); }

void OrviUi::UpdateRoleInfo() {
    if (index) index->UpdateRoleInfo();
    if (message) message->UpdateRoleInfo();
    Report("OrviUi.UpdateRoleInfo");
}

void OrviUi::IndexChangeBgVideo(int bgID) {
    if (index)
        index->ChangeBgVideo(bgID);
    else
        Report("OrviUiIndex.ChangeBgVideo");
}

void OrviUi::CompanyWardrobeUpdateUi() { Report("OrviUiCompanyWardrobe.UpdateUi"); }

void OrviUi::WardrobeUpdateUi() { Report("OrviUiWardrobe.UpdateUi"); }

void OrviUi::IndexBottomMenuUpdateUi() {
    if (index && index->bottomMenu)
        index->bottomMenu->UpdateUi();
    else
        Report("OrviUiIndexBottomMenu.UpdateUi");
}

void OrviUi::GuideStartGuide() { Report("OrviUiGuide.StartGuide"); }

bool OrviUi::GuideIsGuideNow() {
    Report("OrviUiGuide.IsGuideNow");
    return false;
}

void OrviUi::ActivityOpen() { Report("OrviUiActivity.Open"); }

// Still reported: the watchers follow the page changes by it.
void OrviUi::EffectClear() {
    Report("OrviUiEffect.Clear");
    if (effect) effect->Clear();
}

void OrviUi::IndexTopMenuUpdateUi() {
    if (index && index->topMenu)
        index->topMenu->UpdateUi();
    else
        Report("OrviUiIndexTopMenu.UpdateUi");
}

void OrviUi::IndexLeftMenuUpdateUi() {
    if (index && index->leftMenu)
        index->leftMenu->UpdateUi();
    else
        Report("OrviUiIndexLeftMenu.UpdateUi");
}

void OrviUi::MyInfoUpdateUi() { Report("OrviUiMyInfo.UpdateUi"); }

void OrviUi::TipBuyPowerBuyComplete(int shopID) {
    if (tip && tip->buyPower)
        tip->buyPower->BuyComplete(shopID);
    else
        Tell("OrviUiTipBuyPower.BuyComplete", shopID);
}

void OrviUi::TipBuyPowerBuyFail(int shopID) {
    if (tip && tip->buyPower)
        tip->buyPower->BuyFail(shopID);
    else
        Tell("OrviUiTipBuyPower.BuyFail", shopID);
}

void OrviUi::ErrorTipCharacterLevelUpFail(int code) {
    if (errorTip)
        errorTip->CharacterLevelUpFail(code);
    else
        Tell("OrviUiErrorTip.CharacterLevelUpFail", code);
}

void OrviUi::ErrorTipRankFavorFail(int code) {
    if (errorTip)
        errorTip->RankFavorFail(code);
    else
        Tell("OrviUiErrorTip.RankFavorFail", code);
}

void OrviUi::ErrorTipInvitationUnlockChotherFail(int code) {
    if (errorTip)
        errorTip->InvitationUnlockChotherFail(code);
    else
        Tell("OrviUiErrorTip.InvitationUnlockChotherFail", code);
}

void OrviUi::BagUpdateUi() { Report("OrviUiBag.UpdateUi"); }

void OrviUi::EquipUseUseComplete(int equipID, int count) { Tell("OrviUiEquipUse.UseComplete", equipID, count); }

void OrviUi::EquipUseUseFail(int code) { Tell("OrviUiEquipUse.UseFail", code); }

void OrviUi::EquipWeiXinUseUseComplete(int equipID, int count) {
    Tell("OrviUiEquipWeiXinUse.UseComplete", equipID, count);
}

void OrviUi::EquipWeiXinUseUseFail(int code) { Tell("OrviUiEquipWeiXinUse.UseFail", code); }

void OrviUi::EquipBuyBuyComplete() { Report("OrviUiEquipBuy.BuyComplete"); }

void OrviUi::EquipBuyBuyFail(int code) { Tell("OrviUiEquipBuy.BuyFail", code); }

void OrviUi::EquipNumInfoSetData(const std::vector<OrviDataBagItem>& list) { Tell("OrviUiEquipNumInfo.SetData", list); }

void OrviUi::ShopUpdateUi() { Report("OrviUiShop.UpdateUi"); }

void OrviUi::GiftUpdateUi() { Report("OrviUiGift.UpdateUi"); }

void OrviUi::GiftBagBuyGiftBagComplete(int shopID, const std::string& title) {
    Tell("OrviUiGiftBag.BuyGiftBagComplete", shopID, title);
}

void OrviUi::GiftVideoBagBuyGiftBagComplete(int shopID, const std::string& title) {
    Tell("OrviUiGiftVideoBag.BuyGiftBagComplete", shopID, title);
}

void OrviUi::GiftCardBagBuyGiftBagComplete(int shopID, const std::string& title) {
    Tell("OrviUiGiftCardBag.BuyGiftBagComplete", shopID, title);
}

void OrviUi::GiftDailyBagBuyGiftBagComplete(int shopID, const std::string& title) {
    Tell("OrviUiGiftDailyBag.BuyGiftBagComplete", shopID, title);
}

void OrviUi::MoonCardUpdateUi() { Report("OrviUiMoonCard.UpdateUi"); }

void OrviUi::MoonCardBuyComplete(int shopID, const std::string& title) {
    Tell("OrviUiMoonCard.BuyComplete", shopID, title);
}

void OrviUi::MoonCardGetEquipComplete() { Report("OrviUiMoonCard.GetEquipComplete"); }

void OrviUi::MoonCardGetEquipFail(int code) { Tell("OrviUiMoonCard.GetEquipFail", code); }

void OrviUi::SignUpdateUi() { Report("OrviUiSign.UpdateUi"); }

void OrviUi::ActivityUpdateList() { Report("OrviUiActivity.UpdateList"); }

void OrviUi::ActivityUpdateUi() { Report("OrviUiActivity.UpdateUi"); }

void OrviUi::DailyStartDailyComplete(int type, int second, int value, int fast) {
    Tell("OrviUiDaily.StartDailyComplete", type, second, value, fast);
}

void OrviUi::DailyStartDailyFail(int code) { Tell("OrviUiDaily.StartDailyFail", code); }

void OrviUi::DailyEndDailyComplete(int type, int value) { Tell("OrviUiDaily.EndDailyComplete", type, value); }

void OrviUi::DailyEndDailyFail(int code) { Tell("OrviUiDaily.EndDailyFail", code); }

void OrviUi::RenameRenameComplete() { Report("OrviUiRename.RenameComplete"); }

void OrviUi::RenameRenameFail(int code) { Tell("OrviUiRename.RenameFail", code); }

void OrviUi::BindInfoBindOK() { Report("OrviUiBindInfo.BindOK"); }

void OrviUi::StroyLineUpdateUi() { Report("OrviUiStroyLine.UpdateUi"); }

void OrviUi::StroyStartStroy(int eventID, int stroyID) { Tell("OrviUiStroy.StartStroy", eventID, stroyID); }

void OrviUi::StroyStartStroyFail(int code) { Tell("OrviUiStroy.StartStroyFail", code); }

void OrviUi::StroySettlementOpen() { Report("OrviUiStroySettlement.Open"); }

void OrviUi::StroySettlementSetData(const QuonGamePexoDLL::Reward* reward,
                                    const std::vector<QuonGamePexoDLL::ItemInfo>& itemList, int stroyID, int eventID) {
    Tell("OrviUiStroySettlement.SetData", std::string(reward ? "reward" : "-"), itemList, stroyID, eventID);
}

void OrviUi::MessageGirlListAddWeiXinGirl(int girlID) {
    if (message && message->girlList)
        message->girlList->AddWeiXinGirl(girlID);
    else
        Tell("OrviUiMessageGirlList.AddWeiXinGirl", girlID);
}

void OrviUi::MessageGirlListAddPhoneGirl(int girlID) {
    if (message && message->girlList)
        message->girlList->AddPhoneGirl(girlID);
    else
        Tell("OrviUiMessageGirlList.AddPhoneGirl", girlID);
}

void OrviUi::MessageGirlListUpdateUi() {
    if (message && message->girlList)
        message->girlList->UpdateUi();
    else
        Report("OrviUiMessageGirlList.UpdateUi");
}

void OrviUi::MessageChatPageDrawSplitLine() {
    if (message && message->chatPage)
        message->chatPage->DrawSplitLine();
    else
        Report("OrviUiMessageChatPage.DrawSplitLine");
}

void OrviUi::MessageChatPageAddChat(int girlID, int eventID, int stroyID, int step) {
    if (message && message->chatPage)
        message->chatPage->AddChat(girlID, eventID, stroyID, step);
    else
        Tell("OrviUiMessageChatPage.AddChat", girlID, eventID, stroyID, step);
}

void OrviUi::MessagePhonePageAddPhone(int girlID, int eventID, int stroyID, int state) {
    if (message && message->phonePage)
        message->phonePage->AddPhone(girlID, eventID, stroyID, state);
    else
        Tell("OrviUiMessagePhonePage.AddPhone", girlID, eventID, stroyID, state);
}

void OrviUi::MessagePhonePageSetState(int girlID, int eventID, int stroyID, int state) {
    if (message && message->phonePage)
        message->phonePage->SetState(girlID, eventID, stroyID, state);
    else
        Tell("OrviUiMessagePhonePage.SetState", girlID, eventID, stroyID, state);
}

void OrviUi::MailUpdateUi() { Report("OrviUiMail.UpdateUi"); }

void OrviUi::MailUpdateState() { Report("OrviUiMail.UpdateState"); }

void OrviUi::MailReadPageReadMailComplete(int mailID, const std::string& content) {
    Tell("OrviUiMailReadPage.ReadMailComplete", mailID, content);
}

void OrviUi::CompanyIndexUpdateUi() { Report("OrviUiCompanyIndex.UpdateUi"); }

void OrviUi::CompanyCharacterUpdateUi() { Report("OrviUiCompanyCharacter.UpdateUi"); }

void OrviUi::CompanyCharacterUpdateUi(int characterID) { Tell("OrviUiCompanyCharacter.UpdateUi", characterID); }

void OrviUi::CompanyCharacterInfoUpdateUi() { Report("OrviUiCompanyCharacterInfo.UpdateUi"); }

void OrviUi::CompanyCharacterWardrobeUpdateUi() { Report("OrviUiCompanyCharacterWardrobe.UpdateUi"); }

void OrviUi::CompanyWardrobeWardrobeBuyFail(int code) { Tell("OrviUiCompanyWardrobe.WardrobeBuyFail", code); }

void OrviUi::WardrobeWardrobeBuyFail(int code) { Tell("OrviUiWardrobe.WardrobeBuyFail", code); }

void OrviUi::ChapterUpdateUi() { Report("OrviUiChapter.UpdateUi"); }

void OrviUi::ChapterSelectHide() { Report("OrviUiChapterSelect.Hide"); }

void OrviUi::ChapterSelectChapterFinishFail(int code) { Tell("OrviUiChapterSelect.ChapterFinishFail", code); }

void OrviUi::ChapterAnimationOpen() { Report("OrviUiChapterAnimation.Open"); }

void OrviUi::ChapterAnimationSetData(const QuonGamePexoDLL::PlayerInstanceResult* result,
                                     const std::vector<QuonGamePexoDLL::ItemInfo>& rewardList) {
    Tell("OrviUiChapterAnimation.SetData", result ? Arg(result->id) : std::string("-"), rewardList);
}

void OrviUi::ChapterAnimationStartAni() { Report("OrviUiChapterAnimation.StartAni"); }

void OrviUi::GalleryUpdateUi() { Report("OrviUiGallery.UpdateUi"); }

void OrviUi::GalleryUnlockHYComplete() { Report("OrviUiGallery.UnlockHYComplete"); }

void OrviUi::GalleryUnlockHYFail(int code) { Tell("OrviUiGallery.UnlockHYFail", code); }

void OrviUi::GalleryBuyMomeryFail(int code) { Tell("OrviUiGallery.BuyMomeryFail", code); }

void OrviUi::LuckDrawLuckdrawGirlComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) {
    Tell("OrviUiLuckDraw.LuckdrawGirlComplete", count, itemList);
}

void OrviUi::LuckDrawLuckdrawEquipComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) {
    Tell("OrviUiLuckDraw.LuckdrawEquipComplete", count, itemList);
}

void OrviUi::LuckDrawLuckdrawFail(int code) { Tell("OrviUiLuckDraw.LuckdrawFail", code); }

void OrviUi::RankUpdateUi() { Report("OrviUiRank.UpdateUi"); }

void OrviUi::RankUpdateCurrentItem(int characterID) { Tell("OrviUiRank.UpdateCurrentItem", characterID); }

void OrviUi::RankGetCurrentRankComplete() { Report("OrviUiRank.GetCurrentRankComplete"); }

void OrviUi::RankGetCurrentRankFail(int code) { Tell("OrviUiRank.GetCurrentRankFail", code); }

void OrviUi::RankGetLastRankComplete() { Report("OrviUiRank.GetLastRankComplete"); }

void OrviUi::RankGetLastRankFail(int code) { Tell("OrviUiRank.GetLastRankFail", code); }

void OrviUi::InvitationGetInfoComplete() { Report("OrviUiInvitation.GetInfoComplete"); }

void OrviUi::InvitationGetInfoFail(int code) { Tell("OrviUiInvitation.GetInfoFail", code); }

void OrviUi::InvitationInvitationComplete() { Report("OrviUiInvitation.InvitationComplete"); }

void OrviUi::InvitationInvitationFail(int code) { Tell("OrviUiInvitation.InvitationFail", code); }

void OrviUi::InvitationAddLabelFail(int code) { Tell("OrviUiInvitation.AddLabelFail", code); }
// Pages.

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
    if (!effect) {
        OrviUiEffect* made = object()->GetComponent<OrviUiEffect>();
        effect = plat::RefOf(made ? made : object()->AddComponent<OrviUiEffect>());
    }
    effect->Init();
    if (index) index->Init();
    if (message) message->Init();
    if (loadingRes) loadingRes->Init();
    if (popPrize) popPrize->Init();
    if (errorTip) errorTip->Init();
    if (tip) tip->Init();
    uiPage = UI_PAGE::INDEX;
}

void OrviUi::RunScreens(float time) {
    if (index) index->Run(time);
    if (message) message->Run(time);
    if (loadingRes) loadingRes->Run(time);
    if (popPrize) popPrize->Run(time);
    if (errorTip) errorTip->Run(time);
    if (tip) tip->Run(time);
    if (effect) effect->Run(time);
}

void OrviUi::UpdateUi() {
    if (index) index->UpdateUi();
    if (message) message->UpdateUi();
    if (loadingRes) loadingRes->UpdateUi();
    if (popPrize) popPrize->UpdateUi();
    if (errorTip) errorTip->UpdateUi();
    if (tip) tip->UpdateUi();
}

void OrviUi::OpenUi(UI_PAGE page) {
    EffectClear();
    const PageScreen* screen = ScreenOf(page);
    uiPage = screen ? page : UI_PAGE::NULL_;
    if (page == UI_PAGE::INDEX && index)
        index->Open();
    else if ((page == UI_PAGE::MESSAGE || page == UI_PAGE::MESSAGE_WEIXIN) && message)
        message->OpenWeiXin();
    else if (page == UI_PAGE::MESSAGE_PHONE && message)
        message->OpenPhone();
    else if (screen)
        Report(screen->open);
}

void OrviUi::CloseUi(UI_PAGE page) {
    EffectClear();
    if (page == UI_PAGE::INDEX && index)
        index->Close();
    else if ((page == UI_PAGE::MESSAGE || page == UI_PAGE::MESSAGE_WEIXIN || page == UI_PAGE::MESSAGE_PHONE) && message)
        message->Close();
    else if (const PageScreen* screen = ScreenOf(page))
        Report(screen->close);
}

void OrviUi::CloseAll() {
    for (const char* call : {"OrviUiIndex.Close", "OrviUiStroyLine.Close", "OrviUiStroy.Close",
                             "OrviUiStroySettlement.Close", "OrviUiGallery.Close", "OrviUiShop.Close",
                             "OrviUiBag.Close", "OrviUiDaily.Close", "OrviUiMessage.Close", "OrviUiChapter.Close",
                             "OrviUiCompany.Close", "OrviUiWardrobe.Close", "OrviUiMail.Close", "OrviUiLuckDraw.Close"})
        if (index && std::string_view(call) == "OrviUiIndex.Close")
            index->Close();
        else if (message && std::string_view(call) == "OrviUiMessage.Close")
            message->Close();
        else
            Report(call);
    if (loadingRes)
        loadingRes->Close();
    else
        Report("OrviUiLoadingRes.Close");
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
        Tell("OrviUiTip.Open1", text);
}

void OrviUi::IndexRoleInfoOpen() { Report("OrviUiRoleInfo.Open"); }
