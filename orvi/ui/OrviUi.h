#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataBagItem.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"

class OrviUiBag;
class OrviUiChapter;
class OrviUiDaily;
class OrviUiCompany;
class OrviUiCompanyCharacterInfo;
class OrviUiCompanyCharacterWardrobe;
class OrviUiEffect;
class OrviUiEquipNumInfo;
class OrviUiGallery;
class OrviUiGuide;
class OrviUiEquipUse;
class OrviUiEquipWeiXinUse;
class OrviUiShop;
class OrviUiErrorTip;
class OrviUiLoadingRes;
class OrviUiLuckDraw;
class OrviUiIndex;
class OrviUiMail;
class OrviUiMessage;
class OrviUiPopPrize;
class OrviUiRename;
class OrviUiStroyLine;
class OrviUiStroySettlement;
class OrviUiStroy;
class OrviUiTip;
class OrviUiWardrobe;
class OrviUiCompanyWardrobe;

// The root of every Orvi screen, a component of the game scene's template.
// The replies and the game root reach the screens through it: each screen
// operation below goes to its screen once that screen is built; until then
// the call is only reported.
class OrviUi : public plat::Component {
public:
    void Init();
    void Run(float time);
    // Refreshes the role values of every screen that shows them.
    void UpdateRoleInfo();

    // Pages.
    enum class UI_PAGE : int32_t {
        NULL_ = 0,
        INDEX = 1,
        STROY_LINE = 2,
        STROY = 3,
        GALLERY = 4,
        GALLERY_PHONE = 5,
        SHOP = 6,
        SHOP_RMB = 7,
        SHOP_MONEY = 8,
        SHOP_EQUIP = 9,
        BAG = 10,
        MESSAGE = 11,
        MESSAGE_WEIXIN = 12,
        MESSAGE_PHONE = 13,
        CHAPTER = 14,
        COMPANY = 15,
        MAIL = 16,
        LUCKDRAW = 17,
        RENAME = 18,
        DAILY = 19,
        WARDROBE = 20,
    };

    // Made by Init on the root's own object.
    plat::Ref<OrviUiEffect> effect;
    plat::Ref<OrviUiLoadingRes> loadingRes;
    plat::Ref<OrviUiIndex> index;
    plat::Ref<OrviUiStroyLine> stroyLine;
    plat::Ref<OrviUiStroySettlement> stroySettlement;
    plat::Ref<OrviUiMessage> message;
    plat::Ref<OrviUiPopPrize> popPrize;
    plat::Ref<OrviUiErrorTip> errorTip;
    plat::Ref<OrviUiTip> tip;
    plat::Ref<OrviUiShop> shop;
    plat::Ref<OrviUiEquipNumInfo> equipNumInfo;
    // The bag's item-use and WeChat-use dialogs, set by the bag.
    plat::Ref<OrviUiEquipUse> equipUse;
    plat::Ref<OrviUiEquipWeiXinUse> equipWeiXinUse;
    plat::Ref<OrviUiStroy> stroy;
    plat::Ref<OrviUiChapter> chapter;
    // The luck draw page, built by Init from its template when not set.
    plat::Ref<OrviUiLuckDraw> luckDraw;
    plat::TemplatePtr luckDrawObj;
    // The wardrobe page, built by Init from its template when not set.
    plat::Ref<OrviUiWardrobe> wardrobe;
    plat::TemplatePtr wardrobeObj;
    // The company's outfit panel, built from its template by the first
    // CompanyWardrobeOpen when not set.
    plat::Ref<OrviUiCompanyWardrobe> companyWardrobe;
    plat::TemplatePtr companyWardrobeObj;
    // The mailbox and the bag, built by Init from their templates when not set.
    plat::Ref<OrviUiMail> mail;
    plat::TemplatePtr mailObj;
    plat::Ref<OrviUiBag> bag;
    plat::TemplatePtr bagObj;
    // The gallery page, built by Init from its template when not set.
    plat::Ref<OrviUiGallery> gallery;
    plat::TemplatePtr galleryObj;
    // The daily routine page and the rename popup, built by Init from their
    // templates when not set.
    plat::Ref<OrviUiDaily> daily;
    plat::TemplatePtr dailyObj;
    plat::Ref<OrviUiRename> rename;
    plat::TemplatePtr renameObj;
    // The company page, built by Init from its template when not set.
    plat::Ref<OrviUiCompany> company;
    plat::TemplatePtr companyObj;
    // The character page and the character's skins, built by Init from
    // their templates when not set.
    plat::Ref<OrviUiCompanyCharacterInfo> companyCharacterInfo;
    plat::TemplatePtr companyCharacterInfoObj;
    plat::Ref<OrviUiCompanyCharacterWardrobe> companyCharacterWardrobe;
    plat::TemplatePtr companyCharacterWardrobeObj;
    // The tutorial and its overlay, built by Init from its template when not
    // set; it lies over the pages, under the download overlay and the tips.
    plat::Ref<OrviUiGuide> guide;
    plat::TemplatePtr guideObj;
    UI_PAGE uiPage = UI_PAGE::NULL_;

    // The screens' Init in order, then the home page is the current one.
    void InitScreens();
    // The frame time to every screen that exists, in order.
    void RunScreens(float time);
    void UpdateUi();
    // Clears the effects, makes the page current and opens its screen; a
    // value outside the pages makes the current page NULL_ and opens nothing.
    void OpenUi(UI_PAGE page);
    // Clears the effects and closes the page's screen; the current page stays.
    void CloseUi(UI_PAGE page);
    // Closes every screen and overlay; the current page stays.
    void CloseAll();
    bool IsPageIndex() const { return uiPage == UI_PAGE::INDEX; }
    bool IsPageStroyLine() const { return uiPage == UI_PAGE::STROY_LINE; }
    bool IsPageShop() const;
    bool IsPageLuckDraw() const { return uiPage == UI_PAGE::LUCKDRAW; }
    bool IsPageCompany() const { return uiPage == UI_PAGE::COMPANY; }
    bool IsPageWardrobe() const { return uiPage == UI_PAGE::WARDROBE; }
    bool IsPageChapter() const { return uiPage == UI_PAGE::CHAPTER; }
    bool IsOpenStroySettlement();
    // The home screen's role panel.
    void IndexRoleInfoOpen();

    // Screen operations, named after the screen and the operation.
    void IndexChangeBgVideo(int bgID);
    void IndexBottomMenuUpdateUi();
    void CompanyWardrobeUpdateUi();
    // The company's outfit panel, built from its template on first use.
    OrviUiCompanyWardrobe* CompanyWardrobe();
    void CompanyWardrobeOpen();
    void WardrobeUpdateUi();
    void GuideStartGuide();
    bool GuideIsGuideNow();
    void GuideCheckGuide();
    void ActivityOpen();
    void EffectClear();

    // Home menus and currency bars.
    void IndexTopMenuUpdateUi();
    void IndexLeftMenuUpdateUi();
    void MyInfoUpdateUi();

    // Tips. Open1 is the one-button page; the flags say whether OK and
    // cancel close it.
    void TipOpen1(const std::string& text, bool isOkBtnClickDelPage = true, bool isCancelBtnClickDelPage = true);
    void TipBuyPowerBuyComplete(int shopID);
    void TipBuyPowerBuyFail(int shopID);
    void ErrorTipCharacterLevelUpFail(int code);
    void ErrorTipRankFavorFail(int code);
    void ErrorTipInvitationUnlockChotherFail(int code);

    // Bag and item dialogs.
    void BagUpdateUi();
    void EquipUseUseComplete(int equipID, int count);
    void EquipUseUseFail(int code);
    void EquipWeiXinUseUseComplete(int equipID, int count);
    void EquipWeiXinUseUseFail(int code);
    // The purchase reply of goods shopID.
    void EquipBuyBuyComplete(int shopID);
    void EquipBuyBuyFail(int code, int shopID);
    void EquipNumInfoSetData(const std::vector<OrviDataBagItem>& list);

    // Shop, gifts and moon card.
    void ShopUpdateUi();
    void GiftUpdateUi();
    void GiftBagBuyGiftBagComplete(int shopID, const std::string& title);
    void GiftVideoBagBuyGiftBagComplete(int shopID, const std::string& title);
    void GiftCardBagBuyGiftBagComplete(int shopID, const std::string& title);
    void GiftDailyBagBuyGiftBagComplete(int shopID, const std::string& title);
    void MoonCardUpdateUi();
    void MoonCardBuyComplete(int shopID, const std::string& title);
    void MoonCardGetEquipComplete();
    void MoonCardGetEquipFail(int code);

    // Sign-in, activities, daily routine and player panels.
    void SignUpdateUi();
    void ActivityUpdateList();
    void ActivityUpdateUi();
    void DailyStartDailyComplete(int type, int second, int value, int fast);
    void DailyStartDailyFail(int code);
    void DailyEndDailyComplete(int type, int value);
    void DailyEndDailyFail(int code);
    void RenameRenameComplete();
    void RenameRenameFail(int code);
    void BindInfoBindOK();

    // Story line, story and settlement.
    void StroyLineUpdateUi();
    void StroyStartStroy(int eventID, int stroyID);
    void StroyStartStroyFail(int code);
    void StroySettlementOpen();
    // reward may be null (the reply carried none).
    void StroySettlementSetData(const QuonGamePexoDLL::Reward* reward,
                                const std::vector<QuonGamePexoDLL::ItemInfo>& itemList, int stroyID, int eventID);

    // Messages: the contact list, the chat page and the phone page.
    void MessageGirlListAddWeiXinGirl(int girlID);
    void MessageGirlListAddPhoneGirl(int girlID);
    void MessageGirlListUpdateUi();
    void MessageChatPageDrawSplitLine();
    void MessageChatPageAddChat(int girlID, int eventID, int stroyID, int step);
    void MessagePhonePageAddPhone(int girlID, int eventID, int stroyID, int state);
    void MessagePhonePageSetState(int girlID, int eventID, int stroyID, int state);

    // Mail.
    void MailUpdateUi();
    void MailUpdateState();
    void MailReadPageReadMailComplete(int mailID, const std::string& content);

    // Company and wardrobes.
    void CompanyIndexUpdateUi();
    void CompanyCharacterUpdateUi();
    // Only that character's card, with the currency display and compose buttons.
    void CompanyCharacterUpdateUi(int characterID);
    void CompanyCharacterInfoUpdateUi();
    // The roster's way into the character page.
    void CompanyCharacterInfoOpen(int characterID);
    // The character page's way back: the roster shows again, as it was, and
    // its card videos play on.
    void CompanyCharacterShowAgain();
    void CompanyCharacterWardrobeUpdateUi();
    void CompanyWardrobeWardrobeBuyFail(int code);
    void CompanyWardrobeClose();
    void WardrobeWardrobeBuyFail(int code);

    // Chapters.
    void ChapterUpdateUi();
    // Hides the cast-selection page without clearing it.
    void ChapterSelectHide();
    void ChapterSelectChapterFinishFail(int code);
    void ChapterAnimationOpen();
    // result may be null (the reply carried none).
    void ChapterAnimationSetData(const QuonGamePexoDLL::PlayerInstanceResult* result,
                                 const std::vector<QuonGamePexoDLL::ItemInfo>& rewardList);
    void ChapterAnimationStartAni();

    // Gallery and luck draw.
    void GalleryUpdateUi();
    void GalleryUnlockHYComplete();
    void GalleryUnlockHYFail(int code);
    void GalleryBuyMomeryFail(int code);
    void LuckDrawLuckdrawGirlComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList);
    void LuckDrawLuckdrawEquipComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList);
    void LuckDrawLuckdrawFail(int code);

    // Favour ranking and invitations.
    void RankUpdateUi();
    void RankUpdateCurrentItem(int characterID);
    void RankGetCurrentRankComplete();
    void RankGetCurrentRankFail(int code);
    void RankGetLastRankComplete();
    void RankGetLastRankFail(int code);
    void InvitationUpdateUi();
    void InvitationGetInfoComplete();
    void InvitationGetInfoFail(int code);
    void InvitationInvitationComplete();
    void InvitationInvitationFail(int code);
    void InvitationAddLabelFail(int code);

    // Tests and automation watch the screen calls here ("OrviUiBag.UpdateUi";
    // arguments follow after a space each: "OrviUiTip.Open1 合成失敗").
    static std::function<void(std::string_view)>& Observer();

private:
    static void Report(std::string_view call);
    // The character page's item-use dialog while it is open, or null.
    OrviUiEquipUse* CharacterEquipUse() const;
    // Builds a page from its template under the root, below the overlays.
    plat::Object* BuildPage(const plat::TemplatePtr& tpl);
};
