#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/QuonGamePexoDLL.h"
#include "orvi/data/OrviDataBagItem.h"
#include "orvi/ui/OrviReplyScreens.h"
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
// operation below goes to its screen once that screen is built, and does
// nothing until then. The page changes are reported while a screen is
// missing.
class OrviUi : public plat::Component, public OrviReplyScreens {
public:
    void Init();
    void Run(float time);
    // Refreshes the role values of every screen that shows them.
    void UpdateRoleInfo() override;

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
    void IndexChangeBgVideo(int bgID) override;
    void IndexBottomMenuUpdateUi() override;
    void CompanyWardrobeUpdateUi() override;
    // The company's outfit panel, built from its template on first use.
    OrviUiCompanyWardrobe* CompanyWardrobe();
    void CompanyWardrobeOpen();
    void WardrobeUpdateUi() override;
    void GuideStartGuide();
    bool GuideIsGuideNow();
    void GuideCheckGuide();
    void ActivityOpen();
    void EffectClear();

    // Home menus and currency bars.
    void IndexTopMenuUpdateUi() override;
    void IndexLeftMenuUpdateUi() override;
    void MyInfoUpdateUi() override;

    // Tips. Open1 is the one-button page; the flags say whether OK and
    // cancel close it.
    void TipOpen1(const std::string& text, bool isOkBtnClickDelPage = true,
                  bool isCancelBtnClickDelPage = true) override;
    void TipBuyPowerBuyComplete(int shopID) override;
    void TipBuyPowerBuyFail(int shopID) override;
    void ErrorTipCharacterLevelUpFail(int code) override;
    void ErrorTipRankFavorFail(int code) override;
    void ErrorTipInvitationUnlockChotherFail(int code) override;

    // Bag and item dialogs.
    void BagUpdateUi() override;
    void EquipUseUseComplete(int equipID, int count) override;
    void EquipUseUseFail(int code) override;
    void EquipWeiXinUseUseComplete(int equipID, int count) override;
    void EquipWeiXinUseUseFail(int code) override;
    // The purchase reply of goods shopID.
    void EquipBuyBuyComplete(int shopID) override;
    void EquipBuyBuyFail(int code, int shopID) override;
    void EquipNumInfoSetData(const std::vector<OrviDataBagItem>& list) override;

    // Shop, gifts and moon card.
    void ShopUpdateUi() override;
    void GiftUpdateUi() override;
    void GiftBagBuyGiftBagComplete(int shopID, const std::string& title) override;
    void GiftVideoBagBuyGiftBagComplete(int shopID, const std::string& title) override;
    void GiftCardBagBuyGiftBagComplete(int shopID, const std::string& title) override;
    void GiftDailyBagBuyGiftBagComplete(int shopID, const std::string& title) override;
    void MoonCardUpdateUi() override;
    void MoonCardBuyComplete(int shopID, const std::string& title) override;
    void MoonCardGetEquipComplete() override;
    void MoonCardGetEquipFail(int code) override;

    // Sign-in, activities, daily routine and player panels.
    void SignUpdateUi() override;
    void ActivityUpdateList() override;
    void ActivityUpdateUi() override;
    void DailyStartDailyComplete(int type, int second, int value, int fast) override;
    void DailyStartDailyFail(int code) override;
    void DailyEndDailyComplete(int type, int value) override;
    void DailyEndDailyFail(int code) override;
    void RenameRenameComplete() override;
    void RenameRenameFail(int code) override;
    void BindInfoBindOK() override;

    // Story line, story and settlement.
    void StroyLineUpdateUi() override;
    void StroyStartStroy(int eventID, int stroyID) override;
    void StroyStartStroyFail(int code) override;
    void StroySettlementOpen() override;
    // reward may be null (the reply carried none).
    void StroySettlementSetData(const QuonGamePexoDLL::Reward* reward,
                                const std::vector<QuonGamePexoDLL::ItemInfo>& itemList, int stroyID,
                                int eventID) override;

    // Messages: the contact list, the chat page and the phone page.
    void MessageGirlListAddWeiXinGirl(int girlID) override;
    void MessageGirlListAddPhoneGirl(int girlID) override;
    void MessageGirlListUpdateUi() override;
    void MessageChatPageDrawSplitLine() override;
    void MessageChatPageAddChat(int girlID, int eventID, int stroyID, int step) override;
    void MessagePhonePageAddPhone(int girlID, int eventID, int stroyID, int state) override;
    void MessagePhonePageSetState(int girlID, int eventID, int stroyID, int state) override;

    // Mail.
    void MailUpdateUi() override;
    void MailUpdateState() override;
    void MailReadPageReadMailComplete(int mailID, const std::string& content) override;

    // Company and wardrobes.
    void CompanyIndexUpdateUi() override;
    void CompanyCharacterUpdateUi() override;
    // Only that character's card, with the currency display and compose buttons.
    void CompanyCharacterUpdateUi(int characterID) override;
    void CompanyCharacterInfoUpdateUi() override;
    // The roster's way into the character page.
    void CompanyCharacterInfoOpen(int characterID);
    // The character page's way back: the roster shows again, as it was, and
    // its card videos play on.
    void CompanyCharacterShowAgain();
    void CompanyCharacterWardrobeUpdateUi() override;
    void CompanyWardrobeWardrobeBuyFail(int code) override;
    void CompanyWardrobeClose();
    void WardrobeWardrobeBuyFail(int code) override;

    // Chapters.
    void ChapterUpdateUi() override;
    // Hides the cast-selection page without clearing it.
    void ChapterSelectHide() override;
    void ChapterSelectChapterFinishFail(int code) override;
    void ChapterAnimationOpen() override;
    // result may be null (the reply carried none).
    void ChapterAnimationSetData(const QuonGamePexoDLL::PlayerInstanceResult* result,
                                 const std::vector<QuonGamePexoDLL::ItemInfo>& rewardList) override;
    void ChapterAnimationStartAni() override;

    // Gallery and luck draw.
    void GalleryUpdateUi() override;
    void GalleryUnlockHYComplete() override;
    void GalleryUnlockHYFail(int code) override;
    void GalleryBuyMomeryFail(int code) override;
    void LuckDrawLuckdrawGirlComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) override;
    void LuckDrawLuckdrawEquipComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) override;
    void LuckDrawLuckdrawFail(int code) override;

    // Favour ranking and invitations.
    void RankUpdateUi() override;
    void RankUpdateCurrentItem(int characterID) override;
    void RankGetCurrentRankComplete() override;
    void RankGetCurrentRankFail(int code) override;
    void RankGetLastRankComplete() override;
    void RankGetLastRankFail(int code) override;
    void InvitationUpdateUi() override;
    void InvitationGetInfoComplete() override;
    void InvitationGetInfoFail(int code) override;
    void InvitationInvitationComplete() override;
    void InvitationInvitationFail(int code) override;
    void InvitationAddLabelFail(int code) override;

    // Screen tests watch the page changes of missing screens here
    // ("OrviUiShop.Open"; an argument follows after a space).
    static std::function<void(std::string_view)>& Observer();

private:
    static void Report(std::string_view call);
    // The character page's item-use dialog while it is open, or null.
    OrviUiEquipUse* CharacterEquipUse() const;
    // Builds a page from its template under the root, below the overlays.
    plat::Object* BuildPage(const plat::TemplatePtr& tpl);
};
