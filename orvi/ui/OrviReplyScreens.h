/*
 * Declares, as pure virtual methods without state, what a game reply can make the screens do:
 * refresh, show a result or show a failure. Because the methods return nothing, a caller can't
 * learn whether a screen took the call; OrviUi drops a call whose screen doesn't exist. The
 * interface lets reply code run against a different implementation than the real screens. A method
 * added here has to be implemented in every concrete class, or that class becomes abstract.
 */
#pragma once

#include <string>
#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataBagItem.h"

// The screen calls the game's replies make, named after the screen and the
// operation. The screen root implements them; the game root hands the
// replies whichever implementation it holds.
class OrviReplyScreens {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~OrviReplyScreens() = default;

    virtual void UpdateRoleInfo() = 0;
    virtual void IndexChangeBgVideo(int bgID) = 0;
    virtual void IndexBottomMenuUpdateUi() = 0;
    virtual void CompanyWardrobeUpdateUi() = 0;
    virtual void WardrobeUpdateUi() = 0;
    virtual void IndexTopMenuUpdateUi() = 0;
    virtual void IndexLeftMenuUpdateUi() = 0;
    virtual void MyInfoUpdateUi() = 0;
    // Default arguments are taken from the static type of the call, so a caller holding this
    // interface gets these values whatever an override declares. An override with different
    // defaults would behave differently depending on how it is called.
    virtual void TipOpen1(const std::string& text, bool isOkBtnClickDelPage = true,
                          bool isCancelBtnClickDelPage = true) = 0;
    virtual void TipBuyPowerBuyComplete(int shopID) = 0;
    virtual void TipBuyPowerBuyFail(int shopID) = 0;
    virtual void ErrorTipCharacterLevelUpFail(int code) = 0;
    virtual void ErrorTipRankFavorFail(int code) = 0;
    virtual void ErrorTipInvitationUnlockChotherFail(int code) = 0;
    virtual void BagUpdateUi() = 0;
    virtual void EquipUseUseComplete(int equipID, int count) = 0;
    virtual void EquipUseUseFail(int code) = 0;
    virtual void EquipWeiXinUseUseComplete(int equipID, int count) = 0;
    virtual void EquipWeiXinUseUseFail(int code) = 0;
    virtual void EquipBuyBuyComplete(int shopID) = 0;
    // The code comes first and the shop id second. Both are ints, so swapped arguments would
    // compile without complaint.
    virtual void EquipBuyBuyFail(int code, int shopID) = 0;
    virtual void EquipNumInfoSetData(const std::vector<OrviDataBagItem>& list) = 0;
    virtual void ShopUpdateUi() = 0;
    virtual void GiftUpdateUi() = 0;
    virtual void GiftBagBuyGiftBagComplete(int shopID, const std::string& title) = 0;
    virtual void GiftVideoBagBuyGiftBagComplete(int shopID, const std::string& title) = 0;
    virtual void GiftCardBagBuyGiftBagComplete(int shopID, const std::string& title) = 0;
    virtual void GiftDailyBagBuyGiftBagComplete(int shopID, const std::string& title) = 0;
    virtual void MoonCardUpdateUi() = 0;
    virtual void MoonCardBuyComplete(int shopID, const std::string& title) = 0;
    virtual void MoonCardGetEquipComplete() = 0;
    virtual void MoonCardGetEquipFail(int code) = 0;
    virtual void SignUpdateUi() = 0;
    virtual void ActivityUpdateList() = 0;
    virtual void ActivityUpdateUi() = 0;
    virtual void DailyStartDailyComplete(int type, int second, int value, int fast) = 0;
    virtual void DailyStartDailyFail(int code) = 0;
    virtual void DailyEndDailyComplete(int type, int value) = 0;
    virtual void DailyEndDailyFail(int code) = 0;
    virtual void RenameRenameComplete() = 0;
    virtual void RenameRenameFail(int code) = 0;
    virtual void BindInfoBindOK() = 0;
    virtual void StroyLineUpdateUi() = 0;
    virtual void StroyStartStroy(int eventID, int stroyID) = 0;
    virtual void StroyStartStroyFail(int code) = 0;
    virtual void StroySettlementOpen() = 0;
    // The reward travels as a pointer and can therefore be null, while the item list is a
    // reference and is always present, if perhaps empty.
    virtual void StroySettlementSetData(const QuonGamePexoDLL::Reward* reward,
                                        const std::vector<QuonGamePexoDLL::ItemInfo>& itemList, int stroyID,
                                        int eventID) = 0;
    virtual void MessageGirlListAddWeiXinGirl(int girlID) = 0;
    virtual void MessageGirlListAddPhoneGirl(int girlID) = 0;
    virtual void MessageGirlListUpdateUi() = 0;
    virtual void MessageChatPageDrawSplitLine() = 0;
    virtual void MessageChatPageAddChat(int girlID, int eventID, int stroyID, int step) = 0;
    virtual void MessagePhonePageAddPhone(int girlID, int eventID, int stroyID, int state) = 0;
    virtual void MessagePhonePageSetState(int girlID, int eventID, int stroyID, int state) = 0;
    virtual void MailUpdateUi() = 0;
    virtual void MailUpdateState() = 0;
    virtual void MailReadPageReadMailComplete(int mailID, const std::string& content) = 0;
    virtual void CompanyIndexUpdateUi() = 0;
    // Two overloads share this name: the plain one refreshes the whole list view, the other is
    // given a character id. A class that overrides just one of them hides the other for calls made
    // through that class.
    virtual void CompanyCharacterUpdateUi() = 0;
    virtual void CompanyCharacterUpdateUi(int characterID) = 0;
    virtual void CompanyCharacterInfoUpdateUi() = 0;
    virtual void CompanyCharacterWardrobeUpdateUi() = 0;
    virtual void CompanyWardrobeWardrobeBuyFail(int code) = 0;
    virtual void WardrobeWardrobeBuyFail(int code) = 0;
    virtual void ChapterUpdateUi() = 0;
    virtual void ChapterSelectHide() = 0;
    virtual void ChapterSelectChapterFinishFail(int code) = 0;
    // Opening, filling and starting the chapter animation are three separate calls. Nothing in the
    // interface ties them together, so their order is up to the caller.
    virtual void ChapterAnimationOpen() = 0;
    virtual void ChapterAnimationSetData(const QuonGamePexoDLL::PlayerInstanceResult* result,
                                         const std::vector<QuonGamePexoDLL::ItemInfo>& rewardList) = 0;
    virtual void ChapterAnimationStartAni() = 0;
    virtual void GalleryUpdateUi() = 0;
    virtual void GalleryUnlockHYComplete() = 0;
    virtual void GalleryUnlockHYFail(int code) = 0;
    virtual void GalleryBuyMomeryFail(int code) = 0;
    // The count is passed beside the item list and isn't checked against its size here.
    virtual void LuckDrawLuckdrawGirlComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) = 0;
    virtual void LuckDrawLuckdrawEquipComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) = 0;
    virtual void LuckDrawLuckdrawFail(int code) = 0;
    virtual void RankUpdateUi() = 0;
    virtual void RankUpdateCurrentItem(int characterID) = 0;
    virtual void RankGetCurrentRankComplete() = 0;
    virtual void RankGetCurrentRankFail(int code) = 0;
    virtual void RankGetLastRankComplete() = 0;
    virtual void RankGetLastRankFail(int code) = 0;
    virtual void InvitationUpdateUi() = 0;
    virtual void InvitationGetInfoComplete() = 0;
    virtual void InvitationGetInfoFail(int code) = 0;
    virtual void InvitationInvitationComplete() = 0;
    virtual void InvitationInvitationFail(int code) = 0;
    virtual void InvitationAddLabelFail(int code) = 0;
};
