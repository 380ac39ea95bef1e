#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "platform/core/Object.h"
#include "suvex/data/SuvexDataCalendarWeek.h"
#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/ui/SuvexReplyScreens.h"

class SuvexUiBuyPowerTip;
class SuvexUiErrorTip;
class SuvexUiIndex;
class SuvexUiLive;
class SuvexUiLoading;
class SuvexUiPrizeTip;
class SuvexUiCalendarGirlInfo;
class SuvexUiCalendarMyInfo;
class SuvexUiDailyGirlInfo;
class SuvexUiDailyMyInfo;
class SuvexUiGalleryMyInfo;
class SuvexUiIndexGirlInfo;
class SuvexUiIndexLive;
class SuvexUiIndexMyInfo;
class SuvexUiRoleInfo;
class SuvexUiShopMyInfo;
class SuvexUiStroyLineGirlInfo;
class SuvexUiStroyLineMyInfo;
class SuvexUiWardrobeMyInfo;
class SuvexUiSettlement;
class SuvexUiStroyLine;
class SuvexUiStroy;
class SuvexUiPhone;
class SuvexUiGuide;
class SuvexUiGameSet;
class SuvexUiCalendar;
class SuvexUiActivity;
class SuvexUiMemorandum;
class SuvexUiSign;
class SuvexUiDaily;
class SuvexUiGallery;
class SuvexUiWardrobe;
class SuvexUiBag;
class SuvexUiShop;
class SuvexUiPhoneRecord;
class SuvexUiWeiXin;
class SuvexUiWeiXinRecord;

// The root of every Suvex screen, a component of the game scene's template.
// The replies and the game root reach the screens through it: each screen
// operation below goes to its screen once that screen is built, and does
// nothing until then. A question to a missing screen (is it shown) is asked
// through Answer() and is false without an answer; a purchase pending on a
// missing dialog is false. The screen tests watch the page changes,
// the home's effects and the reward tips the root reports to Observer()
// ("SuvexUiShop.Show 1 0 0"; arguments follow after a space each).
//
// Built: the error tips (ErrorTip*), the reward tips (PrizeTip*, and
// PrizeTips() for the role copy) and the stat bars' buy-stamina dialogs
// (*MyInfoBuyPower*); their operations go to them once Init has made them
// (a dialog then answers BuyFail itself). The stat bars
// (*MyInfo*), the heroine badges (IndexGirlInfo*), the attribute page and the
// live notice (LiveCheckData) go to their widgets when the screens have set
// them.
//
// The home screen (index, set in the template) with its menu, day counter,
// gift bag, stat bar, heroine badge and live notice: the Index* operations
// and the page protocol's effects go to it; Init points the
// index* widget references at the home's own.
//
// The story-line map (StroyLine*) and the settlement popup (Settlement*) are
// made on demand: the map when it first opens, the popup at its first
// operation.
//
// The story screen (StroyStartStroy) is made from its template when the
// first story starts.
//
// The tutorial (Guide*) goes to its controller, made by Init.
// The settings panel (GameSetShow) is made from its template when it first
// opens; its replies (GameSet*) go to it once it is there.
// The calendar (Calendar*, CalendarWeek*, CalendarSelectWeek*, EventPageList*)
// is made from its template when it first opens; its operations go to it
// once it is there.
// The activities (Activity*), the memorandum (Memorandum*) and sign-in
// (Sign*) are made on demand when first opened; their replies reach them
// once they are there.
// The daily routine (DailyShow, Daily*) is made from its template when it
// first opens or a daily reply reaches it; it is ticked by Run.
// The gallery (Gallery*) and the wardrobe (Wardrobe*) are made from their
// templates when first opened; their replies before that do nothing.
// The bag (BagShow, BagUpdateUi) and the shop (ShopShow, ShopIsShow,
// ShopUpdateUi, ShopBuyFail) are made from their templates when first
// opened; before that a refresh does nothing and ShopIsShow is false.
// The phone and WeChat chats (Phone*, WeiXin*) and their record lists
// (PhoneRecordShow, WeiXinRecordShow) are made from their templates when
// first needed.
class SuvexUi : public plat::Component, public SuvexReplyScreens {
public:
    // Command types of the story and chat players.
    static constexpr int COMMAND_STROY = 1;
    static constexpr int COMMAND_STROY_LINE = 2;

    // The home screen, set in the template.
    plat::Ref<SuvexUiIndex> index;
    // Created by Init on the root's object.
    plat::Ref<SuvexUiPrizeTip> prizeTip;
    plat::Ref<SuvexUiLoading> loading;
    plat::Ref<SuvexUiLive> live;
    plat::Ref<SuvexUiErrorTip> errorTip;
    // The buy-stamina dialogs of the home, calendar, daily and story-line
    // stat bars, held here until the bars are built; created by Init.
    plat::Ref<SuvexUiBuyPowerTip> indexBuyPowerTip;
    plat::Ref<SuvexUiBuyPowerTip> calendarBuyPowerTip;
    plat::Ref<SuvexUiBuyPowerTip> dailyBuyPowerTip;
    plat::Ref<SuvexUiBuyPowerTip> stroyLineBuyPowerTip;
    // The story-line map and the settlement popup, made from their templates
    // under the root the first time they are needed.
    plat::Ref<SuvexUiStroyLine> stroyLine;
    plat::Ref<SuvexUiSettlement> settlement;

    // The attribute page, set in the screen template; Init initialises it.
    plat::Ref<SuvexUiRoleInfo> roleInfo;
    // The stat bars, heroine badges and the home's live notice, set by the
    // screens that carry them (home, calendar, daily routine, story line,
    // shop, gallery, wardrobe) once they have initialised them. A bar with
    // a buy-stamina dialog takes the place of the one held above.
    plat::Ref<SuvexUiIndexMyInfo> indexMyInfo;
    plat::Ref<SuvexUiCalendarMyInfo> calendarMyInfo;
    plat::Ref<SuvexUiDailyMyInfo> dailyMyInfo;
    plat::Ref<SuvexUiStroyLineMyInfo> stroyLineMyInfo;
    plat::Ref<SuvexUiShopMyInfo> shopMyInfo;
    plat::Ref<SuvexUiGalleryMyInfo> galleryMyInfo;
    plat::Ref<SuvexUiWardrobeMyInfo> wardrobeMyInfo;
    plat::Ref<SuvexUiIndexGirlInfo> indexGirlInfo;
    plat::Ref<SuvexUiCalendarGirlInfo> calendarGirlInfo;
    plat::Ref<SuvexUiDailyGirlInfo> dailyGirlInfo;
    plat::Ref<SuvexUiStroyLineGirlInfo> stroyLineGirlInfo;
    plat::Ref<SuvexUiIndexLive> indexLive;
    // The story screen, made under the root by the first StroyStartStroy.
    plat::Ref<SuvexUiStroy> stroy;
    // The phone chat, made under the root when first needed.
    plat::Ref<SuvexUiPhone> phone;
    // The tutorial controller, created by Init on the root's object.
    plat::Ref<SuvexUiGuide> guide;
    // The settings panel with its dialogs, made under the root when first shown.
    plat::Ref<SuvexUiGameSet> gameSet;
    // The calendar page, made under the root when it first opens.
    plat::Ref<SuvexUiCalendar> calendar;
    // The activities, the memorandum and sign-in, made under the root when
    // first opened.
    plat::Ref<SuvexUiActivity> activity;
    plat::Ref<SuvexUiMemorandum> memorandum;
    plat::Ref<SuvexUiSign> sign;
    // The daily routine, made under the root when first opened or replied to.
    plat::Ref<SuvexUiDaily> daily;
    // The gallery and the wardrobe, made under the root when first opened.
    plat::Ref<SuvexUiGallery> gallery;
    plat::Ref<SuvexUiWardrobe> wardrobe;
    // The bag and the shop, made under the root when first opened.
    plat::Ref<SuvexUiBag> bag;
    plat::Ref<SuvexUiShop> shop;
    // The WeChat chat and the two record lists, made under the root when
    // first needed.
    plat::Ref<SuvexUiWeiXin> weiXin;
    plat::Ref<SuvexUiPhoneRecord> phoneRecord;
    plat::Ref<SuvexUiWeiXinRecord> weiXinRecord;

    // Builds the overlays; the reward tips start on the root until the home
    // screen takes them.
    void Init();
    void Run(float time);
    // Refreshes every stat panel after the player's values changed.
    void UpdateRoleInfo() override;

    // Page protocol. Disarm hides the home's love and power-gift effects;
    // re-arm lets them show again when their conditions hold. A dialog that
    // can lie over the calendar, the story line or the daily screen re-arms
    // only when none of them is shown.
    void DisarmIndexEffects();
    void RearmIndexEffects();
    // What a page's back button does once the page is hidden: the live
    // notice checked again, the tutorial asked, the home's effects re-armed.
    void BackToIndex();
    void CheckIndexEffectsAfterDialog();
    // Moves the reward tips onto a page (depth 0, or -2 on the story
    // player), dropping what was queued or shown.
    void MovePrizeTip(plat::Object* page, float depth);

    // Home.
    void IndexCheckFirstVideo() override;
    void IndexChangeBgVideo() override;
    void IndexGiftBagBuyGiftBagComplete(int id, const std::string& title) override;
    void IndexGirlInfoOpenPowerBtnEffect(bool open) override;
    void IndexMenuCheckLoveBtnEffect(bool check) override;
    void LiveCheckData() override;

    // The pages of the home menu; the shop's flags pick its tab (none: the
    // real-money tab).
    void PhoneRecordShow();
    void WeiXinRecordShow();
    void GalleryShow();
    void ShopShow(int rmb, int diamond, int equip);
    void BagShow();
    void WardrobeShow();
    void DailyShow();
    void CalendarOpen();

    // The four stat bars' buy-stamina dialogs and fail tips. BuyFail is true
    // only when the dialog had a purchase pending.
    bool IndexMyInfoBuyPowerBuyFail() override;
    bool CalendarMyInfoBuyPowerBuyFail() override;
    bool DailyMyInfoBuyPowerBuyFail() override;
    bool StroyLineMyInfoBuyPowerBuyFail() override;
    void IndexMyInfoBuyPowerBuyComplete(int shopID) override;
    void CalendarMyInfoBuyPowerBuyComplete(int shopID) override;
    void DailyMyInfoBuyPowerBuyComplete(int shopID) override;
    void StroyLineMyInfoBuyPowerBuyComplete(int shopID) override;
    void IndexMyInfoOpenBuyPowerFailTip(int result) override;
    void CalendarMyInfoOpenBuyPowerFailTip(int result) override;
    void DailyMyInfoOpenBuyPowerFailTip(int result) override;
    void StroyLineMyInfoOpenBuyPowerFailTip(int result) override;

    // Calendar.
    bool CalendarIsShow();
    void CalendarTipNotEnoughAttribute(int eventID);
    void CalendarUpdateCalendarAll() override;
    void CalendarWeekDelAllEvent() override;
    void CalendarWeekCheckState() override;
    void CalendarWeekDelCurrentWeekEvent(int day, int startTime) override;
    void CalendarWeekAddCurrentWeekEvent(const SuvexDataCalendarWeek::CalendarEvent& event, bool select) override;
    bool CalendarSelectWeekIsSelectWeek() override;
    void CalendarSelectWeekOpen() override;
    void CalendarSelectWeekSelectWeekComplete() override;
    void CalendarSelectWeekSelectWeekFail() override;
    void EventPageListUpdateList() override;
    void EventPageListUpdateListData() override;
    // The calendar page, made when missing; null without its template.
    SuvexUiCalendar* CalendarPage();

    // Daily routine and story line.
    bool DailyIsShow() override;
    void DailyRunFail(int result) override;
    void DailyRunDailyFastCopmlete(int type, int seconds, int stroyID) override;
    void DailyBuyFastComplete() override;
    void DailyBuyFastFail(int result) override;
    void DailySettlement() override;
    // The daily routine, made when missing; null without its template.
    SuvexUiDaily* DailyPage();
    // The tutorial's current guide and step (0 without the tutorial).
    int GuideGetCurrentGuideID();
    int GuideGetCurrentGuideSkip();
    bool StroyLineIsShow() override;
    void StroyLineLoveRunFail(int result) override;
    void StroyLineUpdateUi() override;
    void StroyLineSettlementFinish();
    // Opens the story-line map (the home's love button).
    void StroyLineShow();
    // A story started over the map hides its love effect.
    void StroyLineHideAllEffect();
    // The map and the popup, made when missing; null without their template.
    SuvexUiStroyLine* StroyLinePage();
    SuvexUiSettlement* SettlementPage();

    // Story and chat players; commandType is COMMAND_STROY or COMMAND_STROY_LINE.
    void StroyStartStroy(int stroyID, int commandType) override;
    void PhoneStartChat(int stroyID, int commandType) override;
    void WeiXinStartChat(int stroyID, int commandType) override;
    // Chat screens opened by the record rows to replay a finished chat.
    SuvexUiPhone* PhonePage();
    void PhoneShow();
    void PhoneRecordChat(int stroyID, const std::vector<int>& ids);
    void WeiXinShow();
    void WeiXinRecordChat(int stroyID, const std::vector<int>& ids);
    // The WeChat chat and the record lists, made when missing; null without
    // their template.
    SuvexUiWeiXin* WeiXinPage();
    SuvexUiPhoneRecord* PhoneRecordPage();
    SuvexUiWeiXinRecord* WeiXinRecordPage();

    // The activities, the memorandum and sign-in, made when missing; null
    // without their template.
    SuvexUiActivity* ActivityPage();
    SuvexUiMemorandum* MemorandumPage();
    SuvexUiSign* SignPage();

    // Settlement popup; the event's header is set when its run starts.
    void SettlementSetEventData(int eventID);
    void SettlementSetRewardData(const GamePexoDLL::Reward* reward,
                                 const std::vector<GamePexoDLL::ItemInfo>& items) override;
    void SettlementShow() override;

    // Error tips.
    void ErrorTipEventArrangeFail(int result, int eventID) override;
    void ErrorTipEventCancelFail(int result) override;
    void ErrorTipEventRunFail(int result) override;
    void ErrorTipDailyStroyLineEventFinishFail(int result) override;
    void ErrorTipPowerReceiveFail(int result) override;

    // Reward tips.
    void PrizeTipEquip(int id, int count) override;
    void PrizeTipUseEquip(int id, int count) override;
    // Where the role copy sends the tips of what changed.
    SuvexDataRoleCopy::Tips* PrizeTips() { return &prizeTips_; }

    // Bag, gallery, wardrobe, shop, sign-in, memorandum and activities.
    void BagUpdateUi() override;
    void GalleryUpdateUi() override;
    void GalleryBuyMomeryFail(int result) override;
    void GalleryBuyHyComplete() override;
    void GalleryBuyHyFail(int result) override;
    void GalleryMyInfoUpdateUi() override;
    void WardrobeUpdateUi() override;
    void WardrobeUnlockWardrobeFail(int result) override;
    void WardrobeMyInfoUpdateUi() override;
    // The gallery and the wardrobe, made when missing; null without their template.
    SuvexUiGallery* GalleryPage();
    SuvexUiWardrobe* WardrobePage();
    bool ShopIsShow() override;
    void ShopUpdateUi() override;
    void ShopBuyFail(int result) override;
    void SignUpdateUi() override;
    void MemorandumUpdateUi() override;
    void MemorandumGetPrize() override;
    void ActivityUpdateUi() override;

    // Settings and its dialogs. QuitGameComplete marks the way back to the
    // login scene and closes the session (no screen part).
    void GameSetUpdateUi() override;
    void GameSetQuitGameComplete() override;
    void GameSetQuitGameFail() override;
    void GameSetLinkWeiXinComplete() override;
    void GameSetLinkWeiXinFail(int result) override;
    void GameSetStroyReStartComplete() override;
    void GameSetStroyReStartFail(int result) override;
    void GameSetExchangeExchangeComplete() override;
    void GameSetExchangeExchangeFail(int result) override;
    void GameSetPhoneRegisterLinkPhoneComplete() override;
    void GameSetPhoneRegisterLinkPhoneFail(int result) override;
    // The panel, made when missing; null without its template.
    SuvexUiGameSet* GameSetPage();

    // Tutorial.
    void GuideStartGuide();
    void GuideEndGuide() override;

    // What the stat bars, badges, attribute page and live notice open.
    void GameSetShow();
    void ActivityShow();
    void SignShow();
    void MemorandumShow();
    void RoleInfoShow();
    void CalendarClose();
    void GuideCheckGuide();
    // Resume and pause the home's background video.
    void IndexVideoBgPlay();
    void IndexVideoBgPause();
    bool IndexIsPlayFirstVideo();
    // Puts the home's live tip away (at once, or sliding).
    void IndexLiveHideTip(bool atOnce);

    bool GuideIsGuideNow();
    // The daily routine with that routine type chosen.
    void DailyShow(int type);

    // The bag and the shop, made when missing; null without their template.
    SuvexUiBag* BagPage();
    SuvexUiShop* ShopPage();

    // Screen tests watch the calls the root reports here.
    static std::function<void(std::string_view)>& Observer();
    // Stands in for the screens' answers to the questions above, by name
    // ("SuvexUiShop.IsShow"); none: every answer is false.
    static std::function<bool(std::string_view)>& Answer();

protected:
    static void Report(std::string_view call);

private:
    // A stat bar's own dialog once the bar is there, else the one held here.
    SuvexUiBuyPowerTip* IndexBuyPowerTip() const;
    SuvexUiBuyPowerTip* CalendarBuyPowerTip() const;
    SuvexUiBuyPowerTip* DailyBuyPowerTip() const;
    SuvexUiBuyPowerTip* StroyLineBuyPowerTip() const;

    // Reports each tip as "SuvexUiPrizeTip.Money 5" and queues it.
    class PrizeTipReport : public SuvexDataRoleCopy::Tips {
    public:
        explicit PrizeTipReport(SuvexUi* owner) : owner_(owner) {}
        void Talent(int amount) override;
        void Money(int amount) override;
        void Power(int amount) override;
        void Health(int amount) override;
        void Heart(int amount) override;
        void Favor(int amount) override;
        void GirlHeart(int amount) override;
        void Charm(int amount) override;
        void Hot(int amount) override;
        void Equip(int id, int count) override;

    private:
        SuvexUiPrizeTip* Tip() const;
        SuvexUi* owner_;
    };
    PrizeTipReport prizeTips_{this};
};
