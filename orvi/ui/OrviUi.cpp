#include "orvi/ui/OrviUi.h"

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

void OrviUi::Init() {}

void OrviUi::Run(float time) { (void)time; }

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

void OrviUi::IndexTopMenuUpdateUi() { Report("OrviUiIndexTopMenu.UpdateUi"); }

void OrviUi::IndexLeftMenuUpdateUi() { Report("OrviUiIndexLeftMenu.UpdateUi"); }

void OrviUi::MyInfoUpdateUi() { Report("OrviUiMyInfo.UpdateUi"); }

void OrviUi::TipOpen1(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage) {
    (void)isOkBtnClickDelPage;
    (void)isCancelBtnClickDelPage;
    Tell("OrviUiTip.Open1", text);
}

void OrviUi::TipBuyPowerBuyComplete(int shopID) { Tell("OrviUiTipBuyPower.BuyComplete", shopID); }

void OrviUi::TipBuyPowerBuyFail(int shopID) { Tell("OrviUiTipBuyPower.BuyFail", shopID); }

void OrviUi::ErrorTipCharacterLevelUpFail(int code) { Tell("OrviUiErrorTip.CharacterLevelUpFail", code); }

void OrviUi::ErrorTipRankFavorFail(int code) { Tell("OrviUiErrorTip.RankFavorFail", code); }

void OrviUi::ErrorTipInvitationUnlockChotherFail(int code) { Tell("OrviUiErrorTip.InvitationUnlockChotherFail", code); }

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
