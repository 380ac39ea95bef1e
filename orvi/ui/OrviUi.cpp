/*
 * Acts as the root of the screens: it builds and initialises them, drives them per frame, opens
 * and closes pages, and forwards game replies to the screen concerned. A screen is a reference
 * that may be null. Reply forwarders then drop the call silently, while most open, close and guide
 * calls hand the screen call's name to a shared observer through Report. InitScreens has to run
 * before the pages it builds can be used, and uiPage records the page last asked for.
 */
#include "orvi/ui/OrviUi.h"

#include "orvi/ui/OrviUiEffect.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiIndexBottomMenu.h"
#include "orvi/ui/OrviUiIndexLeftMenu.h"
#include "orvi/ui/OrviUiIndexTopMenu.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/OrviUiPopPrize.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/activity/OrviUiActivity.h"
#include "orvi/ui/activity/OrviUiSign.h"
#include "orvi/ui/bag/OrviUiBag.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterAnimation.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "orvi/ui/company/OrviUiCompany.h"
#include "orvi/ui/company/OrviUiCompanyCharacter.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfo.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"
#include "orvi/ui/company/OrviUiCompanyIndex.h"
#include "orvi/ui/daily/OrviUiDaily.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"
#include "orvi/ui/gallery/OrviUiGallery.h"
#include "orvi/ui/gift/OrviUiGift.h"
#include "orvi/ui/gift/OrviUiMoonCard.h"
#include "orvi/ui/guide/OrviUiGuide.h"
#include "orvi/ui/invitation/OrviUiInvitation.h"
#include "orvi/ui/mail/OrviUiMail.h"
#include "orvi/ui/mail/OrviUiMailReadPage.h"
#include "orvi/ui/message/OrviUiMessage.h"
#include "orvi/ui/message/OrviUiMessageChatPage.h"
#include "orvi/ui/message/OrviUiMessageGirlList.h"
#include "orvi/ui/message/OrviUiMessagePhonePage.h"
#include "orvi/ui/player/OrviUiBindInfo.h"
#include "orvi/ui/player/OrviUiRename.h"
#include "orvi/ui/player/OrviUiRoleInfo.h"
#include "orvi/ui/rank/OrviUiRank.h"
#include "orvi/ui/shop/OrviUiEquipNumInfo.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "orvi/ui/shop/OrviUiEquipWeiXinUse.h"
#include "orvi/ui/shop/OrviUiShop.h"
#include "orvi/ui/story/OrviUiStroy.h"
#include "orvi/ui/story/OrviUiStroyLine.h"
#include "orvi/ui/story/OrviUiStroySettlement.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"
#include "orvi/ui/wardrobe/OrviUiWardrobe.h"
#include "platform/core/Log.h"
#include "shell/MyRawImgVideoPlayer.h"

// The function-local static is created on first use and shared by the whole program, so one
// observer serves whatever OrviUi objects exist. The returned reference is writable, which is how
// an observer is installed or removed.
std::function<void(std::string_view)>& OrviUi::Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

// With no observer set this does nothing. The view may point into a temporary string, as in
// CompanyCharacterInfoOpen, so an observer that wants to keep the text has to copy it.
void OrviUi::Report(std::string_view call) {
    if (auto& observer = Observer()) observer(call);
}

void OrviUi::Init() { InitScreens(); }

void OrviUi::Run(float time) { RunScreens(time); }

// Fans one change of the player's figures out to the screens listed here, open or not. A new
// screen that shows such figures must be added to this list, or it keeps showing old ones until
// something else refreshes it.
void OrviUi::UpdateRoleInfo() {
    if (index) index->UpdateRoleInfo();
    if (stroyLine) stroyLine->UpdateRoleInfo();
    if (shop) shop->UpdateRoleInfo();
    if (daily) daily->UpdateRoleInfo();
    if (chapter) chapter->UpdateRoleInfo();
    if (luckDraw) luckDraw->UpdateRoleInfo();
    if (message) message->UpdateRoleInfo();
    if (wardrobe) wardrobe->UpdateRoleInfo();
    if (bag) bag->UpdateRoleInfo();
    if (gallery) gallery->UpdateRoleInfo();
    if (company) company->UpdateRoleInfo();
    if (companyCharacterInfo) companyCharacterInfo->UpdateRoleInfo();
}

void OrviUi::IndexChangeBgVideo(int bgID) {
    if (index) index->ChangeBgVideo(bgID);
}

void OrviUi::CompanyWardrobeUpdateUi() {
    if (companyWardrobe) companyWardrobe->UpdateUi();
}

// Builds the outfit panel on first demand instead of in InitScreens, then returns the same one on
// later calls. The result is null when the panel could not be built or lacks its component, so
// callers have to check it.
OrviUiCompanyWardrobe* OrviUi::CompanyWardrobe() {
    if (!companyWardrobe)
        if (plat::Object* panel = BuildPage(companyWardrobeObj)) {
            companyWardrobe = plat::RefOf(panel->GetComponent<OrviUiCompanyWardrobe>());
            if (companyWardrobe) {
                // The outfits play on the heroine panel's player.
                if (company && company->index) {
                    // A local copy lets the three lambdas capture the reference by value. Naming
                    // company->index inside them would capture this OrviUi instead and look the
                    // panel up again at call time.
                    plat::Ref<OrviUiCompanyIndex> heroine = company->index;
                    companyWardrobe->playWardrobeVideoFun.Set(
                        heroine, [heroine](const std::string& name) { heroine->PlayWardrobeVideo(name); });
                    companyWardrobe->pauseVideoFun.Set(heroine, [heroine] {
                        // The player is tested when the callback runs, not when it is wired,
                        // because the heroine panel may have none at that moment.
                        if (heroine->videoPlayer) heroine->videoPlayer->Pause();
                    });
                    companyWardrobe->resumeVideoFun.Set(heroine, [heroine] {
                        if (heroine->videoPlayer) heroine->videoPlayer->Play();
                    });
                }
                // Init comes after the wiring, so the three callbacks are already in place for
                // whatever it starts. Without a heroine panel they stay unset and the outfit panel
                // is still initialised.
                companyWardrobe->Init();
            }
        }
    return companyWardrobe.get();
}

// Goes through CompanyWardrobe(), so opening may build the panel. The update, failure and close
// calls read the field directly and never cause a build.
void OrviUi::CompanyWardrobeOpen() {
    if (OrviUiCompanyWardrobe* panel = CompanyWardrobe())
        panel->Open();
    else
        Report("OrviUiCompanyWardrobe.Open");
}

void OrviUi::WardrobeUpdateUi() {
    if (wardrobe) wardrobe->UpdateUi();
}

// The menus are reached through the index page, so both links are tested. The && stops at a null
// index before its member is touched, and the other index children follow the same pattern.
void OrviUi::IndexBottomMenuUpdateUi() {
    if (index && index->bottomMenu) index->bottomMenu->UpdateUi();
}

void OrviUi::GuideStartGuide() {
    if (guide)
        guide->StartGuide();
    else
        Report("OrviUiGuide.StartGuide");
}

// Without a guide the question is still reported, and the answer is that no guide is running, so
// callers carry on as normal.
bool OrviUi::GuideIsGuideNow() {
    if (guide) return guide->IsGuideNow();
    Report("OrviUiGuide.IsGuideNow");
    return false;
}

void OrviUi::GuideCheckGuide() {
    if (guide)
        guide->CheckGuide();
    else
        Report("OrviUiGuide.CheckGuide");
}

// The activity screen belongs to the index page, so a missing index and a missing activity screen
// end in the same report.
void OrviUi::ActivityOpen() {
    if (index && index->activity)
        index->activity->Open();
    else
        Report("OrviUiActivity.Open");
}

// Still reported: the watchers follow the page changes by it.
void OrviUi::EffectClear() {
    // The name goes out before the effect is cleared, and it goes out even when there is no effect
    // component.
    Report("OrviUiEffect.Clear");
    if (effect) effect->Clear();
}

void OrviUi::IndexTopMenuUpdateUi() {
    if (index && index->topMenu) index->topMenu->UpdateUi();
}

void OrviUi::IndexLeftMenuUpdateUi() {
    if (index && index->leftMenu) index->leftMenu->UpdateUi();
}

// The gallery's currency bar (the item replies refresh it directly).
void OrviUi::MyInfoUpdateUi() {
    if (gallery) gallery->UpdateRoleInfo();
}

// Power purchases are answered in the buy-power dialog inside the tips, not in the shop screen
// that EquipBuyBuyComplete uses.
void OrviUi::TipBuyPowerBuyComplete(int shopID) {
    if (tip && tip->buyPower) tip->buyPower->BuyComplete(shopID);
}

void OrviUi::TipBuyPowerBuyFail(int shopID) {
    if (tip && tip->buyPower) tip->buyPower->BuyFail(shopID);
}

void OrviUi::ErrorTipCharacterLevelUpFail(int code) {
    if (errorTip) errorTip->CharacterLevelUpFail(code);
}

void OrviUi::ErrorTipRankFavorFail(int code) {
    if (errorTip) errorTip->RankFavorFail(code);
}

void OrviUi::ErrorTipInvitationUnlockChotherFail(int code) {
    if (errorTip) errorTip->InvitationUnlockChotherFail(code);
}

void OrviUi::BagUpdateUi() {
    if (bag) bag->UpdateUi();
}

// Two item-use dialogs can exist: one on the character info page and one taken from the bag. The
// character page's dialog gets the reply while it is showing, otherwise the bag's does. The else
// keeps a single reply from being handled by both.
void OrviUi::EquipUseUseComplete(int equipID, int count) {
    if (OrviUiEquipUse* own = CharacterEquipUse())
        own->UseComplete(equipID, count);
    else if (equipUse)
        equipUse->UseComplete(equipID, count);
}

// Chooses the dialog exactly as EquipUseUseComplete does. The two must stay in step, or a failure
// would surface in a different dialog than a success.
void OrviUi::EquipUseUseFail(int code) {
    if (OrviUiEquipUse* own = CharacterEquipUse())
        own->UseFail(code);
    else if (equipUse)
        equipUse->UseFail(code);
}

// Has a single target, the dialog InitScreens takes from the bag, so no choice between dialogs is
// needed.
void OrviUi::EquipWeiXinUseUseComplete(int equipID, int count) {
    if (equipWeiXinUse) equipWeiXinUse->UseComplete(equipID, count);
}

void OrviUi::EquipWeiXinUseUseFail(int code) {
    if (equipWeiXinUse) equipWeiXinUse->UseFail(code);
}

// Depends on the shop screen existing, not on uiPage, so a reply that arrives after the player has
// left the shop is still delivered.
void OrviUi::EquipBuyBuyComplete(int shopID) {
    if (shop) shop->BuyComplete(shopID);
}

void OrviUi::EquipBuyBuyFail(int code, int shopID) {
    if (shop) shop->BuyFail(code, shopID);
}

void OrviUi::EquipNumInfoSetData(const std::vector<OrviDataBagItem>& list) {
    // The screen's method takes a pointer; from here it is never null, though the list may be
    // empty.
    if (equipNumInfo) equipNumInfo->SetData(&list);
}

void OrviUi::ShopUpdateUi() {
    if (shop) shop->UpdateUi();
}

void OrviUi::GiftUpdateUi() {
    if (index && index->gift) index->gift->UpdateUi();
}

// The gift screen has four purchase results, for plain, video, card and daily bags. They stay
// separate calls so that the screen can tell which kind was bought.
void OrviUi::GiftBagBuyGiftBagComplete(int shopID, const std::string& title) {
    if (index && index->gift) index->gift->GiftBagBuyGiftBagComplete(shopID, title);
}

void OrviUi::GiftVideoBagBuyGiftBagComplete(int shopID, const std::string& title) {
    if (index && index->gift) index->gift->GiftVideoBagBuyGiftBagComplete(shopID, title);
}

void OrviUi::GiftCardBagBuyGiftBagComplete(int shopID, const std::string& title) {
    if (index && index->gift) index->gift->GiftCardBagBuyGiftBagComplete(shopID, title);
}

void OrviUi::GiftDailyBagBuyGiftBagComplete(int shopID, const std::string& title) {
    if (index && index->gift) index->gift->GiftDailyBagBuyGiftBagComplete(shopID, title);
}

void OrviUi::MoonCardUpdateUi() {
    if (index && index->moonCard) index->moonCard->UpdateUi();
}

void OrviUi::MoonCardBuyComplete(int shopID, const std::string& title) {
    if (index && index->moonCard) index->moonCard->BuyComplete(shopID, title);
}

// Collecting the card's items is answered separately from buying the card, which goes through
// MoonCardBuyComplete.
void OrviUi::MoonCardGetEquipComplete() {
    if (index && index->moonCard) index->moonCard->GetEquipComplete();
}

void OrviUi::MoonCardGetEquipFail(int code) {
    if (index && index->moonCard) index->moonCard->GetEquipFail(code);
}

void OrviUi::SignUpdateUi() {
    if (index && index->sign) index->sign->UpdateUi();
}

void OrviUi::ActivityUpdateList() {
    if (index && index->activity) index->activity->UpdateList();
}

void OrviUi::ActivityUpdateUi() {
    if (index && index->activity) index->activity->UpdateUi();
}

// The four values are handed on unchanged and in the same order. They are plain ints, so a change
// of order on either side would go unnoticed by the compiler.
void OrviUi::DailyStartDailyComplete(int type, int second, int value, int fast) {
    if (daily) daily->StartDailyComplete(type, second, value, fast);
}

void OrviUi::DailyStartDailyFail(int code) {
    if (daily) daily->StartDailyFail(code);
}

void OrviUi::DailyEndDailyComplete(int type, int value) {
    if (daily) daily->EndDailyComplete(type, value);
}

void OrviUi::DailyEndDailyFail(int code) {
    if (daily) daily->EndDailyFail(code);
}

void OrviUi::RenameRenameComplete() {
    if (rename) rename->RenameComplete();
}

void OrviUi::RenameRenameFail(int code) {
    if (rename) rename->RenameFail(code);
}

// The account-binding panel hangs off the index page, unlike the rename page, which this root
// holds directly.
void OrviUi::BindInfoBindOK() {
    if (index && index->bindAcc) index->bindAcc->BindOK();
}

void OrviUi::StroyLineUpdateUi() {
    if (stroyLine) stroyLine->UpdateUi();
}

// Starting a story does not open the story page or change uiPage; that is the work of OpenUi.
void OrviUi::StroyStartStroy(int eventID, int stroyID) {
    if (stroy) stroy->StartStroy(eventID, stroyID);
}

void OrviUi::StroyStartStroyFail(int code) {
    if (stroy) stroy->StartStroyFail(code);
}

void OrviUi::StroySettlementOpen() {
    if (stroySettlement) stroySettlement->Open();
}

// Takes only the data. Making the settlement screen visible is a separate call,
// StroySettlementOpen.
void OrviUi::StroySettlementSetData(const QuonGamePexoDLL::Reward* reward,
                                    const std::vector<QuonGamePexoDLL::ItemInfo>& itemList, int stroyID, int eventID) {
    if (stroySettlement) stroySettlement->SetData(reward, itemList, stroyID, eventID);
}

// The message page has three parts reached from here: the girl list, the chat page and the phone
// page. Each is tested together with the page, so a reply for a part that isn't there is dropped
// without affecting the others.
void OrviUi::MessageGirlListAddWeiXinGirl(int girlID) {
    if (message && message->girlList) message->girlList->AddWeiXinGirl(girlID);
}

void OrviUi::MessageGirlListAddPhoneGirl(int girlID) {
    if (message && message->girlList) message->girlList->AddPhoneGirl(girlID);
}

void OrviUi::MessageGirlListUpdateUi() {
    if (message && message->girlList) message->girlList->UpdateUi();
}

void OrviUi::MessageChatPageDrawSplitLine() {
    if (message && message->chatPage) message->chatPage->DrawSplitLine();
}

void OrviUi::MessageChatPageAddChat(int girlID, int eventID, int stroyID, int step) {
    if (message && message->chatPage) message->chatPage->AddChat(girlID, eventID, stroyID, step);
}

void OrviUi::MessagePhonePageAddPhone(int girlID, int eventID, int stroyID, int state) {
    if (message && message->phonePage) message->phonePage->AddPhone(girlID, eventID, stroyID, state);
}

// Changes the state of a call that is already known to the phone page, whereas
// MessagePhonePageAddPhone hands it a new one; both carry the same four values.
void OrviUi::MessagePhonePageSetState(int girlID, int eventID, int stroyID, int state) {
    if (message && message->phonePage) message->phonePage->SetState(girlID, eventID, stroyID, state);
}

void OrviUi::MailUpdateUi() {
    if (mail) mail->UpdateUi();
}

void OrviUi::MailUpdateState() {
    if (mail) mail->UpdateState();
}

// The text goes to the reading panel inside the mail page. The mail list is not refreshed by this,
// so its own update calls are needed for that.
void OrviUi::MailReadPageReadMailComplete(int mailID, const std::string& content) {
    if (mail && mail->readPage) mail->readPage->ReadMailComplete(mailID, content);
}

void OrviUi::CompanyIndexUpdateUi() {
    if (company && company->index) company->index->UpdateUi();
}

void OrviUi::CompanyCharacterUpdateUi() {
    if (company && company->character) company->character->UpdateUi();
}

// Passes the character id on, so the screen can tell which character changed; the overload without
// an id gives it no such hint.
void OrviUi::CompanyCharacterUpdateUi(int characterID) {
    if (company && company->character) company->character->UpdateUi(characterID);
}

void OrviUi::CompanyCharacterInfoUpdateUi() {
    if (companyCharacterInfo) companyCharacterInfo->UpdateUi();
}

// The report carries the argument as well: for character 7 it reads
// "OrviUiCompanyCharacterInfo.Open 7". An observer matching on names has to allow for the number
// after the space.
void OrviUi::CompanyCharacterInfoOpen(int characterID) {
    if (companyCharacterInfo)
        companyCharacterInfo->OpenCharacter(characterID);
    else
        Report("OrviUiCompanyCharacterInfo.Open " + std::to_string(characterID));
}

// Activates the list's object first and starts the card videos afterwards, so the videos start on
// an active object. Without the list, the two steps are reported in that same order.
void OrviUi::CompanyCharacterShowAgain() {
    if (company && company->character) {
        company->character->object()->SetActive(true);
        company->character->PlayCardVideoIcon();
        return;
    }
    Report("OrviUiCompanyCharacter.Show");
    Report("OrviUiCompanyCharacter.PlayCardVideoIcon");
}

void OrviUi::CompanyCharacterWardrobeUpdateUi() {
    if (companyCharacterWardrobe) companyCharacterWardrobe->UpdateUi();
}

// The company's outfit panel and the standalone wardrobe page are different screens, so purchase
// failures have one forwarder each.
void OrviUi::CompanyWardrobeWardrobeBuyFail(int code) {
    if (companyWardrobe) companyWardrobe->WardrobeBuyFail(code);
}

void OrviUi::WardrobeWardrobeBuyFail(int code) {
    if (wardrobe) wardrobe->WardrobeBuyFail(code);
}

// Uses the field and not CompanyWardrobe(), because closing a panel that was never opened should
// not build it.
void OrviUi::CompanyWardrobeClose() {
    if (companyWardrobe)
        companyWardrobe->Close();
    else
        Report("OrviUiCompanyWardrobe.Close");
}

void OrviUi::ChapterUpdateUi() {
    if (chapter) chapter->UpdateUi();
}

void OrviUi::ChapterSelectHide() {
    if (chapter && chapter->selectPage) chapter->selectPage->Hide();
}

// Reaches the chapter selection page, which keeps its own existence check because the chapter page
// may be there without it.
void OrviUi::ChapterSelectChapterFinishFail(int code) {
    if (chapter && chapter->selectPage) chapter->selectPage->ChapterFinishFail(code);
}

void OrviUi::ChapterAnimationOpen() {
    if (chapter && chapter->animation) chapter->animation->Open();
}

// The result pointer is passed through untested, so a null would reach the animation screen.
void OrviUi::ChapterAnimationSetData(const QuonGamePexoDLL::PlayerInstanceResult* result,
                                     const std::vector<QuonGamePexoDLL::ItemInfo>& rewardList) {
    if (chapter && chapter->animation) chapter->animation->SetData(result, rewardList);
}

void OrviUi::ChapterAnimationStartAni() {
    if (chapter && chapter->animation) chapter->animation->StartAni();
}

void OrviUi::GalleryUpdateUi() {
    if (gallery) gallery->UpdateUi();
}

void OrviUi::GalleryUnlockHYComplete() {
    if (gallery) gallery->UnlockHYComplete();
}

void OrviUi::GalleryUnlockHYFail(int code) {
    if (gallery) gallery->UnlockHYFail(code);
}

void OrviUi::GalleryBuyMomeryFail(int code) {
    if (gallery) gallery->BuyMomeryFail(code);
}

// Draw results come in two forms, girls and equipment, with one method each, while both kinds of
// draw share LuckDrawLuckdrawFail.
void OrviUi::LuckDrawLuckdrawGirlComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) {
    if (luckDraw) luckDraw->LuckdrawGirlComplete(count, itemList);
}

void OrviUi::LuckDrawLuckdrawEquipComplete(int count, const std::vector<QuonGamePexoDLL::RewardItem>& itemList) {
    if (luckDraw) luckDraw->LuckdrawEquipComplete(count, itemList);
}

void OrviUi::LuckDrawLuckdrawFail(int code) {
    if (luckDraw) luckDraw->LuckdrawFail(code);
}

void OrviUi::RankUpdateUi() {
    if (index && index->rank) index->rank->UpdateUi();
}

// Hands over one character's id, which lets the ranking change a single entry where RankUpdateUi
// refreshes the screen.
void OrviUi::RankUpdateCurrentItem(int characterID) {
    if (index && index->rank) index->rank->UpdateCurrentItem(characterID);
}

void OrviUi::RankGetCurrentRankComplete() {
    if (index && index->rank) index->rank->GetCurrentRankComplete();
}

void OrviUi::RankGetCurrentRankFail(int code) {
    if (index && index->rank) index->rank->GetCurrentRankFail(code);
}

void OrviUi::RankGetLastRankComplete() {
    if (index && index->rank) index->rank->GetLastRankComplete();
}

void OrviUi::RankGetLastRankFail(int code) {
    if (index && index->rank) index->rank->GetLastRankFail(code);
}

void OrviUi::InvitationUpdateUi() {
    if (index && index->invitation) index->invitation->UpdateUi();
}

void OrviUi::InvitationGetInfoComplete() {
    if (index && index->invitation) index->invitation->GetInfoComplete();
}

void OrviUi::InvitationGetInfoFail(int code) {
    if (index && index->invitation) index->invitation->GetInfoFail(code);
}

// The success of an invitation and the arrival of its info are separate replies, so neither call
// implies the other.
void OrviUi::InvitationInvitationComplete() {
    if (index && index->invitation) index->invitation->InvitationComplete();
}

void OrviUi::InvitationInvitationFail(int code) {
    if (index && index->invitation) index->invitation->InvitationFail(code);
}

void OrviUi::InvitationAddLabelFail(int code) {
    if (index && index->invitation) index->invitation->AddLabelFail(code);
}
// Pages.

namespace {

// Names reported when a page's screen is missing. The table below is indexed directly by page
// number, with an empty row at 0, so its order must follow UI_PAGE and a new page needs its row at
// the matching place.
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
    // Numbers below 1 or above WARDROBE have no row and give null. WARDROBE is the upper bound, so
    // a page numbered after it stays unknown until this test and the table are both extended.
    if (n < 1 || n > static_cast<int32_t>(OrviUi::UI_PAGE::WARDROBE)) return nullptr;
    return &PAGE_SCREENS[n];
}

// Four page numbers share one shop screen. IsPageShop applies the same set to the current page, so
// a new shop page must be added in both places.
bool IsShop(OrviUi::UI_PAGE page) {
    using P = OrviUi::UI_PAGE;
    return page == P::SHOP || page == P::SHOP_RMB || page == P::SHOP_MONEY || page == P::SHOP_EQUIP;
}

// SHOP and SHOP_RMB both use the plain Open; only the money and equipment pages have an entry of
// their own.
void OpenShop(OrviUiShop& shop, OrviUi::UI_PAGE page) {
    if (page == OrviUi::UI_PAGE::SHOP_MONEY)
        shop.OpenMoney();
    else if (page == OrviUi::UI_PAGE::SHOP_EQUIP)
        shop.OpenEquip();
    else
        shop.Open();
}

}  // namespace

// Works in two passes: missing pages are built from their templates first, then the screens are
// initialised. Init of one screen can therefore already find the others. A page that is already
// assigned is kept, and one that can't be built stays null and is skipped from then on.
void OrviUi::InitScreens() {
    if (!effect) {
        // The effect is a component on the root's own object, reused when present and added
        // otherwise, so it needs no template.
        OrviUiEffect* made = object()->GetComponent<OrviUiEffect>();
        effect = plat::RefOf(made ? made : object()->AddComponent<OrviUiEffect>());
    }
    effect->Init();
    if (!luckDraw)
        if (plat::Object* page = BuildPage(luckDrawObj)) luckDraw = plat::RefOf(page->GetComponent<OrviUiLuckDraw>());
    if (!wardrobe)
        if (plat::Object* page = BuildPage(wardrobeObj)) wardrobe = plat::RefOf(page->GetComponent<OrviUiWardrobe>());
    if (!mail)
        if (plat::Object* page = BuildPage(mailObj)) mail = plat::RefOf(page->GetComponent<OrviUiMail>());
    if (!bag)
        if (plat::Object* page = BuildPage(bagObj)) bag = plat::RefOf(page->GetComponent<OrviUiBag>());
    if (!gallery)
        if (plat::Object* page = BuildPage(galleryObj)) gallery = plat::RefOf(page->GetComponent<OrviUiGallery>());
    if (!daily)
        if (plat::Object* page = BuildPage(dailyObj)) daily = plat::RefOf(page->GetComponent<OrviUiDaily>());
    if (!rename)
        if (plat::Object* page = BuildPage(renameObj)) rename = plat::RefOf(page->GetComponent<OrviUiRename>());
    if (!company)
        if (plat::Object* page = BuildPage(companyObj)) company = plat::RefOf(page->GetComponent<OrviUiCompany>());
    if (!companyCharacterInfo)
        if (plat::Object* page = BuildPage(companyCharacterInfoObj))
            companyCharacterInfo = plat::RefOf(page->GetComponent<OrviUiCompanyCharacterInfo>());
    if (!companyCharacterWardrobe)
        if (plat::Object* page = BuildPage(companyCharacterWardrobeObj))
            companyCharacterWardrobe = plat::RefOf(page->GetComponent<OrviUiCompanyCharacterWardrobe>());
    // The guide is built last. Until then BuildPage orders the new pages against the download
    // overlay; pages built later, such as the outfit panel, are ordered against the guide.
    if (!guide)
        if (plat::Object* page = BuildPage(guideObj)) guide = plat::RefOf(page->GetComponent<OrviUiGuide>());
    if (index) index->Init();
    if (stroyLine) stroyLine->Init();
    if (stroySettlement) stroySettlement->Init();
    if (message) message->Init();
    if (loadingRes) loadingRes->Init();
    if (popPrize) popPrize->Init();
    if (errorTip) errorTip->Init();
    if (tip) tip->Init();
    if (shop) shop->Init();
    if (daily) daily->Init();
    if (equipNumInfo) equipNumInfo->Init();
    if (stroy) stroy->Init();
    if (chapter) chapter->Init();
    if (luckDraw) luckDraw->Init();
    if (wardrobe) wardrobe->Init();
    // CompanyWardrobe() builds this panel on demand and initialises it there, so this line matters
    // only for one that is already set by now.
    if (companyWardrobe) companyWardrobe->Init();
    if (mail) mail->Init();
    if (bag) {
        // The bag is initialised before its dialogs are read, so dialogs that its Init sets are
        // picked up. Without a bag, equipUse and equipWeiXinUse keep their former values.
        bag->Init();
        // The item-use replies reach the bag's dialogs.
        equipUse = bag->equipUse;
        equipWeiXinUse = bag->equipWeiXinUse;
    }
    if (gallery) gallery->Init();
    if (rename) rename->Init();
    if (company) company->Init();
    if (companyCharacterInfo) companyCharacterInfo->Init();
    if (companyCharacterWardrobe) companyCharacterWardrobe->Init();
    if (guide) guide->Init();
    // Only records the index as the current page; nothing is opened here, so showing it still
    // takes a call such as OpenUi.
    uiPage = UI_PAGE::INDEX;
}

// Passes the frame's time to the screens in a fixed order, without asking whether they are open. A
// screen that should rest while closed has to check that itself. One left out of this list gets no
// Run from here.
void OrviUi::RunScreens(float time) {
    if (index) index->Run(time);
    if (stroyLine) stroyLine->Run(time);
    if (message) message->Run(time);
    if (loadingRes) loadingRes->Run(time);
    if (popPrize) popPrize->Run(time);
    if (errorTip) errorTip->Run(time);
    if (tip) tip->Run(time);
    if (shop) shop->Run(time);
    if (daily) daily->Run(time);
    if (equipNumInfo) equipNumInfo->Run(time);
    if (stroy) stroy->Run(time);
    if (chapter) chapter->Run(time);
    if (luckDraw) luckDraw->Run(time);
    if (wardrobe) wardrobe->Run(time);
    if (companyWardrobe) companyWardrobe->Run(time);
    if (mail) mail->Run(time);
    if (bag) bag->Run(time);
    if (gallery) gallery->Run(time);
    if (company) company->Run(time);
    if (companyCharacterInfo) companyCharacterInfo->Run(time);
    if (companyCharacterWardrobe) companyCharacterWardrobe->Run(time);
    if (effect) effect->Run(time);
    if (rename) rename->Run(time);
    if (guide) guide->Run(time);
}

// Refreshes the screens that exist, not just the current page, so hidden ones are up to date when
// they are next shown. It is the broad counterpart of the single-screen update calls above.
void OrviUi::UpdateUi() {
    if (index) index->UpdateUi();
    if (stroyLine) stroyLine->UpdateUi();
    if (message) message->UpdateUi();
    if (loadingRes) loadingRes->UpdateUi();
    if (popPrize) popPrize->UpdateUi();
    if (errorTip) errorTip->UpdateUi();
    if (tip) tip->UpdateUi();
    if (shop) shop->UpdateUi();
    if (daily) daily->UpdateUi();
    if (equipNumInfo) equipNumInfo->UpdateUi();
    if (stroy) stroy->UpdateUi();
    if (chapter) chapter->UpdateUi();
    if (luckDraw) luckDraw->UpdateUi();
    if (wardrobe) wardrobe->UpdateUi();
    if (companyWardrobe) companyWardrobe->UpdateUi();
    if (mail) mail->UpdateUi();
    if (bag) bag->UpdateUi();
    if (gallery) gallery->UpdateUi();
    if (rename) rename->UpdateUi();
    if (company) company->UpdateUi();
    if (companyCharacterInfo) companyCharacterInfo->UpdateUi();
    if (companyCharacterWardrobe) companyCharacterWardrobe->UpdateUi();
    if (guide) guide->UpdateUi();
}

// Opens one page without closing the one before it, so a caller that switches pages has to call
// CloseUi first. An existing screen is opened directly; for a missing one the name from its table
// row is reported.
void OrviUi::OpenUi(UI_PAGE page) {
    EffectClear();
    const PageScreen* screen = ScreenOf(page);
    // Set before the screen opens, so code running inside Open already sees the new page through
    // uiPage and IsPageShop. A number without a row is stored as NULL_, opens nothing and reports
    // nothing beyond the effect clearing.
    uiPage = screen ? page : UI_PAGE::NULL_;
    // Each test pairs the page with its screen, so a known page whose screen is null falls through
    // to the last branch. MESSAGE and MESSAGE_WEIXIN both open the WeiXin view, and DAILY opens
    // with no daily type chosen.
    if (page == UI_PAGE::INDEX && index)
        index->Open();
    else if (page == UI_PAGE::STROY_LINE && stroyLine)
        stroyLine->Open();
    else if (IsShop(page) && shop)
        OpenShop(*shop, page);
    else if (page == UI_PAGE::STROY && stroy)
        stroy->Open();
    else if (page == UI_PAGE::CHAPTER && chapter)
        chapter->Open();
    else if (page == UI_PAGE::LUCKDRAW && luckDraw)
        luckDraw->Open();
    else if (page == UI_PAGE::WARDROBE && wardrobe)
        wardrobe->Open();
    else if (page == UI_PAGE::DAILY && daily)
        daily->Open(OrviDataDailyDef::DailyType::NULL_);
    else if (page == UI_PAGE::RENAME && rename)
        rename->Open();
    else if (page == UI_PAGE::COMPANY && company)
        company->Open();
    else if ((page == UI_PAGE::MESSAGE || page == UI_PAGE::MESSAGE_WEIXIN) && message)
        message->OpenWeiXin();
    else if (page == UI_PAGE::MESSAGE_PHONE && message)
        message->OpenPhone();
    else if (page == UI_PAGE::MAIL && mail)
        mail->Open();
    else if (page == UI_PAGE::BAG && bag)
        bag->Open();
    else if (page == UI_PAGE::GALLERY && gallery)
        gallery->Open();
    else if (page == UI_PAGE::GALLERY_PHONE && gallery)
        gallery->OpenPhone();
    else if (screen)
        Report(screen->open);
}

// Mirrors OpenUi but leaves uiPage alone, so it still names the closed page until another one is
// opened.
void OrviUi::CloseUi(UI_PAGE page) {
    EffectClear();
    // The company's panels that live under the root go with the company.
    if (page == UI_PAGE::COMPANY) {
        // Both panels are closed before the company page and don't depend on it, so they close
        // even when the company screen itself is missing.
        if (companyCharacterWardrobe) companyCharacterWardrobe->Close();
        if (companyCharacterInfo) companyCharacterInfo->Close();
    }
    // Pages that share a screen share its Close: the shop pages, the three message pages and the
    // two gallery pages. Closing any one of them closes the whole screen.
    if (page == UI_PAGE::INDEX && index)
        index->Close();
    else if (page == UI_PAGE::STROY_LINE && stroyLine)
        stroyLine->Close();
    else if (IsShop(page) && shop)
        shop->Close();
    else if (page == UI_PAGE::STROY && stroy)
        stroy->Close();
    else if (page == UI_PAGE::CHAPTER && chapter)
        chapter->Close();
    else if (page == UI_PAGE::LUCKDRAW && luckDraw)
        luckDraw->Close();
    else if (page == UI_PAGE::WARDROBE && wardrobe)
        wardrobe->Close();
    else if (page == UI_PAGE::DAILY && daily)
        daily->Close();
    else if (page == UI_PAGE::RENAME && rename)
        rename->Close();
    else if (page == UI_PAGE::COMPANY && company)
        company->Close();
    else if ((page == UI_PAGE::MESSAGE || page == UI_PAGE::MESSAGE_WEIXIN || page == UI_PAGE::MESSAGE_PHONE) && message)
        message->Close();
    else if (page == UI_PAGE::MAIL && mail)
        mail->Close();
    else if (page == UI_PAGE::BAG && bag)
        bag->Close();
    else if ((page == UI_PAGE::GALLERY || page == UI_PAGE::GALLERY_PHONE) && gallery)
        gallery->Close();
    else if (const PageScreen* screen = ScreenOf(page))
        Report(screen->close);
}

// Closes the screens whether or not they are open, in a fixed order, and reports the ones in the
// name list that don't exist. It leaves uiPage as it was, so the caller still has to open or set
// the next page.
void OrviUi::CloseAll() {
    // The names drive the loop so that closing and reporting keep one order. If mail is null, for
    // instance, "OrviUiMail.Close" matches no branch and goes to Report. The string_view
    // comparison is by content, so a misspelt name would be reported and its screen left open.
    for (const char* call : {"OrviUiIndex.Close", "OrviUiStroyLine.Close", "OrviUiStroy.Close",
                             "OrviUiStroySettlement.Close", "OrviUiGallery.Close", "OrviUiShop.Close",
                             "OrviUiBag.Close", "OrviUiDaily.Close", "OrviUiMessage.Close", "OrviUiChapter.Close",
                             "OrviUiCompany.Close", "OrviUiWardrobe.Close", "OrviUiMail.Close", "OrviUiLuckDraw.Close"})
        if (index && std::string_view(call) == "OrviUiIndex.Close")
            index->Close();
        else if (stroyLine && std::string_view(call) == "OrviUiStroyLine.Close")
            stroyLine->Close();
        else if (stroySettlement && std::string_view(call) == "OrviUiStroySettlement.Close")
            stroySettlement->Close();
        else if (shop && std::string_view(call) == "OrviUiShop.Close")
            shop->Close();
        else if (stroy && std::string_view(call) == "OrviUiStroy.Close")
            stroy->Close();
        else if (chapter && std::string_view(call) == "OrviUiChapter.Close")
            chapter->Close();
        else if (luckDraw && std::string_view(call) == "OrviUiLuckDraw.Close")
            luckDraw->Close();
        else if (message && std::string_view(call) == "OrviUiMessage.Close")
            message->Close();
        else if (wardrobe && std::string_view(call) == "OrviUiWardrobe.Close")
            wardrobe->Close();
        else if (mail && std::string_view(call) == "OrviUiMail.Close")
            mail->Close();
        else if (bag && std::string_view(call) == "OrviUiBag.Close")
            bag->Close();
        else if (gallery && std::string_view(call) == "OrviUiGallery.Close")
            gallery->Close();
        else if (daily && std::string_view(call) == "OrviUiDaily.Close")
            daily->Close();
        else if (company && std::string_view(call) == "OrviUiCompany.Close")
            company->Close();
        else
            Report(call);
    // These three panels are closed silently if present. The outfit panel in particular may simply
    // never have been built, which is no reason for a report.
    if (companyWardrobe) companyWardrobe->Close();
    if (companyCharacterWardrobe) companyCharacterWardrobe->Close();
    if (companyCharacterInfo) companyCharacterInfo->Close();
    if (loadingRes)
        loadingRes->Close();
    else
        Report("OrviUiLoadingRes.Close");
    if (popPrize) popPrize->Close();
    if (errorTip) errorTip->Close();
    if (tip) tip->Close();
    // This one is cleared, not closed, and the guide below is treated the same way.
    if (equipNumInfo)
        equipNumInfo->Clear();
    else
        Report("OrviUiEquipNumInfo.Clear");
    EffectClear();
    if (guide)
        guide->Clear();
    else
        Report("OrviUiGuide.Clear");
    if (rename)
        rename->Close();
    else
        Report("OrviUiRename.Close");
}

// Tests the page last opened through OpenUi. As closing doesn't reset uiPage, this can remain true
// after the shop has been closed.
bool OrviUi::IsPageShop() const {
    return uiPage == UI_PAGE::SHOP || uiPage == UI_PAGE::SHOP_RMB || uiPage == UI_PAGE::SHOP_MONEY ||
           uiPage == UI_PAGE::SHOP_EQUIP;
}

// Without a settlement screen the question is reported and answered with false, so a caller
// waiting for it to close isn't held up.
bool OrviUi::IsOpenStroySettlement() {
    if (stroySettlement) return stroySettlement->IsOpen();
    Report("OrviUiStroySettlement.IsOpen");
    return false;
}

// A message for which there is no tip screen is lost, with neither a report nor a log entry.
void OrviUi::TipOpen1(const std::string& text, bool isOkBtnClickDelPage, bool isCancelBtnClickDelPage) {
    if (tip) tip->Open1(text, isOkBtnClickDelPage, isCancelBtnClickDelPage);
}

// Returns the character page's item-use dialog only while the page is open and the dialog's object
// is active; otherwise null, which sends replies to the bag's dialog. An open page with a hidden
// dialog therefore still gives null.
OrviUiEquipUse* OrviUi::CharacterEquipUse() const {
    OrviUiCompanyCharacterInfo* page = companyCharacterInfo.get();
    OrviUiEquipUse* dialog = page ? page->equipUse.get() : nullptr;
    // The order matters: a dialog that isn't null proves that page isn't null either, so page may
    // be used after the first test.
    return dialog && page->IsOpen() && dialog->object()->activeSelf() ? dialog : nullptr;
}

// Creates a page under this root from its template. A missing template gives null quietly, since a
// page may have none, while a failed build is logged with its name and reason. Callers treat both
// as the page being absent.
plat::Object* OrviUi::BuildPage(const plat::TemplatePtr& tpl) {
    if (!tpl) return nullptr;
    std::string error;
    // The error text is filled in for the log line below; the null result alone would not tell why
    // the build failed.
    plat::Object* page = tpl->Instantiate(object(), {0, 0, 0}, OrviUiLinks::Assets(), &error);
    if (!page) {
        plat::Log("OrviUi: page " + tpl->name() + " not built: " + error);
        return nullptr;
    }
    // Pages sit under the tutorial, the download overlay, the prize popup and
    // the tips.
    if (guide && guide->object()->parent() == object())
        page->SetSiblingIndex(static_cast<size_t>(guide->object()->SiblingIndex()));
    else if (loadingRes && loadingRes->object()->parent() == object())
        page->SetSiblingIndex(static_cast<size_t>(loadingRes->object()->SiblingIndex()));
    // A sibling index counts only among children of one parent, hence the parent tests above. If
    // neither the guide nor the overlay sits directly under this root, the page stays where
    // Instantiate put it.
    return page;
}

// The role info panel is a child of the index page, so it can't be opened without that page;
// either one missing leads to the report.
void OrviUi::IndexRoleInfoOpen() {
    if (index && index->roleInfo)
        index->roleInfo->Open();
    else
        Report("OrviUiRoleInfo.Open");
}
