/*
 * Fills and runs the detail side of an activity pop-up from one activity record. UpdateUi empties
 * the page, copies the record's id, target page and state, then sets the banner, the reward cells,
 * the goal text and the button that fits the state; the button handlers later work from those
 * copies. A banner not yet held is fetched through the shared loader, and its replies count for
 * the page only while they match the address it waits for. Init has to run first, and Open before
 * UpdateUi, since Open clears the page.
 */
#include "orvi/ui/activity/OrviUiActivityInfoPage.h"

#include <charconv>

#include "hux/Hux_UtilString.h"
#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataActivityDef.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/activity/OrviUiActivity.h"
#include "orvi/ui/activity/OrviUiActivityItem.h"
#include "orvi/ui/shop/OrviUiEquipItem.h"
#include "orvi/ui/shop/OrviUiEquipTip.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/LoadingUrl.h"

namespace {

using Def = OrviDataActivityDef;

// The numbers of a packed field; none when it is empty or not all numbers.
std::vector<int32_t> Ints(std::string_view text, char separator) {
    std::optional<std::vector<int32_t>> out;
    if (!Hux_UtilString::TryCutStringToInt(text, separator, out) || !out) return {};
    return *out;
}

// A cut without a result becomes an empty list, so callers can loop over it without a check.
std::vector<std::string> Pieces(std::string_view text, char separator) {
    auto out = Hux_UtilString::CutString(text, separator);
    return out ? *out : std::vector<std::string>{};
}

// Target and current go in as the record's raw text, unparsed: "5" and "2" with the login wording
// give "累计登录5天 (2/5)".
std::string Progress(const std::string& prefix, const std::string& target, const std::string& unit,
                     const std::string& current) {
    return prefix + target + unit + " (" + current + "/" + target + ")";
}

// Type 2: one line per item of the goal, with the count bought of it.
std::string BuyEquipCountText(const OrviDataActivityItem& data, const ConfigOrvi* config) {
    // Goals and progress are paired by position, not by item id. Goals "101,3;102,1" with progress
    // "101,2" give a line ending in (2/3) and one ending in (0/1).
    const std::vector<std::string> targets = Pieces(data.targetVal, ';');
    const std::vector<std::string> currents = Pieces(data.currentVal, ';');
    std::string out;
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::vector<int32_t> target = Ints(targets[i], ',');
        if (target.size() < 2) continue;
        const auto* row = config ? config->GetEquip(target[0]) : nullptr;
        if (!row) continue;
        // A progress entry the server left out reads as none bought.
        int32_t current = 0;
        if (i < currents.size())
            if (std::vector<int32_t> c = Ints(currents[i], ','); c.size() >= 2) current = c[1];
        // The break goes before a line rather than after it, so skipped entries leave no blank
        // lines.
        if (!out.empty()) out += "\n";
        const std::string count = std::to_string(target[1]);
        out += "購買" + count + "个" + row->name + " (" + std::to_string(current) + "/" + count + ")";
    }
    return out;
}

// Types 9 and 16: a gold line and a favour line.
std::string RoleInfoText(const OrviDataActivityItem& data, bool added) {
    const std::vector<int32_t> target = Ints(data.targetVal, ',');
    const std::vector<int32_t> current = Ints(data.currentVal, ',');
    // Both fields must hold the gold value and the favour value, in that order; with either one
    // short there is no text at all.
    if (target.size() < 2 || current.size() < 2) return "";
    std::string out;
    auto line = [&out](const char* what, int32_t t, int32_t c) {
        out += what + std::to_string(t) + " (" + std::to_string(c) + "/" + std::to_string(t) + ")\n";
    };
    // A target of 0 means that value is not asked for and gets no line: target "500,0" with
    // current "120,0" gives just "金幣到达500 (120/500)".
    if (target[0] > 0) line(added ? "金幣增加" : "金幣到达", target[0], current[0]);
    if (target[1] >= 1) line(added ? "好感度增加" : "好感度到达", target[1], current[1]);
    return out;
}

std::string LoginTimeText(const OrviDataActivityItem& data) {
    const std::vector<int32_t> target = Ints(data.targetVal, ',');
    if (target.size() < 2) return "";
    // The second number is a length added to the start hour, so "18,2" reads "18点到20点在线". The sum
    // is made in 64 bits so that it cannot overflow.
    return std::to_string(target[0]) + "点到" + std::to_string(int64_t{target[0]} + target[1]) + "点在线";
}

std::string ChapterNodeText(const OrviDataActivityItem& data, const ConfigOrvi* config) {
    std::string node;
    int32_t id = 0;
    const std::string& t = data.targetVal;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), id);
    // The whole text has to be one number: "12a" stops the parse before the end and is refused. A
    // refused id or one without a row leaves the chapter number blank in the sentence.
    if (!t.empty() && error == std::errc() && end == t.data() + t.size())
        if (const auto* row = config ? config->GetChapter(id) : nullptr)
            node = std::to_string(row->chapter) + "-" + std::to_string(row->order);
    return "通过第 " + node + " 關卡";
}

plat::RectTransform* RectOf(plat::Component* c) { return c ? plat::RectTransform::Of(c->object()) : nullptr; }

void Show(plat::Component* c, bool show) {
    if (c) c->object()->SetActive(show);
}

// Null while there is no loading manager or it has no loader; the manager keeps ownership, so
// callers fetch the pointer afresh and don't store it.
LoadingUrl* Loader() { return Kelvaro::loadingMgr ? Kelvaro::loadingMgr->loadingUrl.get() : nullptr; }

}  // namespace

// Works from its arguments alone, so it needs no page. A type without a case gives an empty text.
std::string OrviUiActivityInfoPage::GoalText(const OrviDataActivityItem& data, const ConfigOrvi* config) {
    const std::string& t = data.targetVal;
    const std::string& c = data.currentVal;
    switch (data.type) {
        case Def::TYPE_DIAMOND:
            return Progress("充值", t, "鉆石", c);
        case Def::TYPE_BUY_EQUIP_COUNT:
            return BuyEquipCountText(data, config);
        case Def::TYPE_BUY_EQUIP:
            return Progress("購買任意道具", t, "个", c);
        case Def::TYPE_USE_DIAMOND:
            return Progress("消耗", t, "鉆石", c);
        case Def::TYPE_USE_MONEY:
            return Progress("消耗", t, "金幣", c);
        case Def::TYPE_USE_POWER:
            return Progress("消耗", t, "體力", c);
        case Def::TYPE_BUY_POWER:
            return Progress("購買", t, "次體力", c);
        case Def::TYPE_LOGIN:
            return Progress("累计登录", t, "天", c);
        case Def::TYPE_ROLE_INFO:
            return RoleInfoText(data, false);
        case Def::TYPE_CLICK_LINK:
            return Progress("点击直播链接", t, "次", c);
        case Def::TYPE_LOGIN_TIME:
            return LoginTimeText(data);
        case Def::TYPE_UNLOCK_VIDEO:
            return Progress("累计解鎖", t, "个视频", c);
        case Def::TYPE_UNLOCK_VIDEO_ZX:
            return Progress("解鎖", t, "个主线视频", c);
        case Def::TYPE_UNLOCK_VIDEO_ZJM:
            return Progress("解鎖", t, "个主界面视频", c);
        case Def::TYPE_UNLOCK_VIDEO_QUON:
            return Progress("解鎖", t, "个珍藏视频", c);
        case Def::TYPE_ADD_ROLE_INFO:
            return RoleInfoText(data, true);
        case Def::TYPE_CHAPTER_NODE:
            return ChapterNodeText(data, config);
        default:
            return "";
    }
}

void OrviUiActivityInfoPage::Init() {
    prizeTitleText->SetText("即可獲得：");
    Show(prizeTitleText.get(), false);
    infoText->SetText("");
    Show(girlImg.get(), false);
    goPageBtn->onClick.Set(SelfRef(), [this] { GoPageBtnClick(); });
    prizeBtn->onClick.Set(SelfRef(), [this] { PrizeBtnClick(); });
    Show(goPageBtn.get(), false);
    Show(prizeBtn.get(), false);
    itemList.clear();
    for (auto& cell : equipItemList) {
        if (!cell) continue;
        cell->Init();
        cell->Hide();
        OrviUiActivityItem* item = cell->object()->GetComponent<OrviUiActivityItem>();
        if (!item) item = cell->object()->AddComponent<OrviUiActivityItem>();
        // Set before item->Init, which looks for an icon on the widget only when none is given.
        item->equipItem = cell;
        item->Init();
        itemList.push_back(plat::RefOf(item));
    }
    // Close also runs Clear, so the page starts hidden and with its fields at their defaults.
    Close();
}

void OrviUiActivityInfoPage::Open() {
    // Anything filled in before Open is lost here, so UpdateUi has to follow it.
    Clear();
    object()->SetActive(true);
}

void OrviUiActivityInfoPage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiActivityInfoPage::Clear() {
    activityID = 0;
    activityTargetPage = 0;
    activityState = 0;
    urlLoadingFailCount = 0;
    // Forgetting the addresses is what cancels a running download for the page: a late reply
    // matches nothing and changes nothing here, though a finished texture is still saved in the
    // activity data.
    loadingImgUrl_.clear();
    loadingFullUrl_.clear();
    Show(prizeTitleText.get(), false);
    Show(girlImg.get(), false);
    Show(goPageBtn.get(), false);
    Show(prizeBtn.get(), false);
    infoText->SetText("");
    for (auto& cell : equipItemList)
        if (cell) cell->Hide();
    for (auto& text : equipTextList)
        if (text) text->SetText("");
    // The bubble hangs beside the reward cells as an object of its own, so hiding the cells would
    // not remove it.
    if (equipTip) equipTip->object()->Destroy();
    equipTip.reset();
}

void OrviUiActivityInfoPage::UpdateUi(const OrviDataActivityItem* data) {
    // Clearing first also sets the failure count back to 0, which gives every fill its full number
    // of banner tries.
    Clear();
    if (!data) return;
    activityID = data->ID;
    activityTargetPage = data->targetPage;
    activityState = data->state;
    CheckImgUrl(data->imgUrl);

    const ConfigOrvi* config = OrviUiLinks::Config();
    if (!data->prize.empty() && !equipItemList.empty() && !equipTextList.empty()) {
        Show(prizeTitleText.get(), true);
        const std::vector<std::string> entries = Pieces(data->prize, ';');
        // The prize is a list of "item,count" entries: "101,2;102,5" puts item 101 in the first
        // cell with "x2" after its name, and item 102 in the second with "x5".
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::vector<int32_t> entry = Ints(entries[i], ',');
            // Cells are taken by the entry's position, so a skipped entry leaves its cell hidden
            // and the later ones don't move up.
            if (entry.size() < 2) continue;
            const auto* row = config ? config->GetEquip(entry[0]) : nullptr;
            if (!row) continue;
            if (i < equipItemList.size() && equipItemList[i]) {
                equipItemList[i]->SetData(row);
                equipItemList[i]->Show();
                if (i < itemList.size() && itemList[i]) itemList[i]->SetData(entry[0]);
            }
            if (i < equipTextList.size() && equipTextList[i])
                equipTextList[i]->SetText(row->name + " x" + std::to_string(entry[1]));
        }
    }

    // The two buttons exclude each other, and in any other state both stay hidden as Clear left
    // them.
    if (activityState == Def::STATE_RUNING) {
        Show(goPageBtn.get(), true);
    } else if (activityState == Def::STATE_FINISH) {
        Show(prizeBtn.get(), true);
    }
    infoText->SetText(GoalText(*data, config));
}

bool OrviUiActivityInfoPage::IsShowing() const { return object()->IsActiveInTree(); }

void OrviUiActivityInfoPage::CheckImgUrl(const std::string& url) {
    if (!girlImg) return;
    if (url.empty()) {
        Show(girlImg.get(), false);
        return;
    }
    OrviData* data = OrviUiLinks::Data();
    // Textures already held are looked up under the same address as the request, so a banner seen
    // before shows at once without the loader.
    if (plat::TexturePtr texture = data && data->activity ? data->activity->GetImgTexture(url) : nullptr) {
        girlImg->SetTexture(texture);
        Show(girlImg.get(), true);
        return;
    }
    LoadingUrl* loader = Loader();
    if (!loader) return;
    auto self = plat::RefOf(this);
    // The callbacks and the awaited address are in place before the download starts, so a
    // completion reported during the start would still be matched.
    loader->loadingComplete.Set(
        self, [this](plat::TexturePtr texture, const std::string& got) { UrlLoadingComplete(texture, got); });
    loader->loadingFail.Set(self,
                            [this](plat::TexturePtr texture, const std::string& got) { UrlLoadingFail(texture, got); });
    loadingImgUrl_ = url;
    loader->StartLoadingTexture(url);
    // Read after the start, when the loader holds the address of this request. UrlLoadingFail
    // compares with it, while UrlLoadingComplete compares with the address as asked for.
    loadingFullUrl_ = loader->loadingUrl;
}

// Clears both callbacks without checking who set them, so its callers first make sure the reply
// belongs to this page's own request.
void OrviUiActivityInfoPage::ReleaseLoader() {
    if (LoadingUrl* loader = Loader()) {
        loader->loadingComplete.Clear();
        loader->loadingFail.Clear();
    }
}

void OrviUiActivityInfoPage::UrlLoadingComplete(plat::TexturePtr texture, const std::string& url) {
    if (!texture || url.empty()) return;
    OrviData* data = OrviUiLinks::Data();
    // Kept under the address it was fetched from, whichever page asked.
    if (data && data->activity) data->activity->SaveImgTexture(url, texture);
    // An earlier banner arriving late leaves the page and the loader as they are.
    if (url != loadingImgUrl_) return;
    ReleaseLoader();
    loadingImgUrl_.clear();
    loadingFullUrl_.clear();
    // Goes back through CheckImgUrl, which finds the texture saved above and shows it. A page
    // hidden in the meantime is left alone.
    if (IsShowing()) CheckImgUrl(url);
}

void OrviUiActivityInfoPage::UrlLoadingFail(plat::TexturePtr texture, const std::string& url) {
    (void)texture;
    if (loadingImgUrl_.empty() || url != loadingFullUrl_) return;
    ++urlLoadingFailCount;
    // Has to come before the retry below, because CheckImgUrl sets the callbacks again and a later
    // release would wipe them.
    ReleaseLoader();
    // The loader reports the full address; a retry asks for the relative one again.
    const std::string retry = loadingImgUrl_;
    // Emptied so that nothing is awaited when no retry follows; a retry sets both again.
    loadingImgUrl_.clear();
    loadingFullUrl_.clear();
    plat::Log("OrviUiActivityInfoPage : banner " + retry + " failed (" + std::to_string(urlLoadingFailCount) + ")");
    // With three tries, the first and second failures ask again and the third gives up, leaving
    // the banner hidden.
    if (IsShowing() && urlLoadingFailCount < URL_LOADING_TRIES) CheckImgUrl(retry);
}

void OrviUiActivityInfoPage::OpenEquipTip(OrviUiActivityItem* item, int32_t equipID, const std::string& tip) {
    if (equipTip) {
        // The id is read before the bubble is destroyed. The comparison is by item, not by cell,
        // so another cell with the same item also just closes the bubble.
        const int32_t shown = equipTip->GetEquipID();
        equipTip->object()->Destroy();
        equipTip.reset();
        if (shown == equipID) return;
    }
    CreateEquipTip(item, equipID, tip);
}

void OrviUiActivityInfoPage::CreateEquipTip(OrviUiActivityItem* item, int32_t equipID, const std::string& tip) {
    // An item without a description gets no bubble.
    if (!equipTipObj || !item || tip.empty()) return;
    // The bubble becomes a sibling of the cell, so that the cell's local position can be used for
    // it directly.
    plat::Object* parent = item->object()->parent();
    if (!parent) return;
    std::string error;
    plat::Object* made = equipTipObj->Instantiate(parent, {0, 0, 0}, OrviUiLinks::Assets(), &error);
    OrviUiEquipTip* bubble = made ? made->GetComponent<OrviUiEquipTip>() : nullptr;
    if (!bubble) {
        plat::Log("OrviUiActivityInfoPage : no bubble: " + error);
        if (made) made->Destroy();
        return;
    }
    // Kept as soon as it exists, so Clear can destroy it even when the placing below stops early.
    equipTip = plat::RefOf(bubble);
    bubble->Init();
    bubble->Open();
    bubble->SetData(equipID, tip);
    plat::RectTransform* cell = RectOf(item);
    plat::RectTransform* icon = RectOf(item->equipItem.get());
    if (!cell) return;
    // Half the icon's height as drawn, scale included: 60 high at scale 0.5 gives 15.
    const float iconHalf = icon ? icon->height() / 2 * icon->localScale().y : 0;
    plat::Vec3 at = cell->localPosition();
    // The height is read after SetData so that it can follow the text. A bubble 80 high over an
    // iconHalf of 15 sits 80 + 15 + 5 = 100 above the cell's position.
    at.y += bubble->GetHeight() + iconHalf + 5;
    if (plat::RectTransform* rect = RectOf(bubble)) rect->SetLocalPosition(at);
}

void OrviUiActivityInfoPage::GoPageBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = OrviUiLinks::Ui();
    if (!ui) return;
    using P = OrviUi::UI_PAGE;
    P page = P::NULL_;
    switch (activityTargetPage) {
        case Def::PAGE_SHOP_RECHARGE:
            page = P::SHOP_RMB;
            break;
        case Def::PAGE_SHOP_EQUIP:
            page = P::SHOP_EQUIP;
            break;
        case Def::PAGE_BAG:
            page = P::BAG;
            break;
        case Def::PAGE_GALLERY:
            page = P::GALLERY;
            break;
        case Def::PAGE_STROY_LINE:
            page = P::STROY_LINE;
            break;
        case Def::PAGE_CHAPTER:
            page = P::CHAPTER;
            break;
        case Def::PAGE_INDEX:
            // The home page is already underneath the pop-up, so closing the pop-up is enough and
            // no page is opened or closed.
            if (ui->index && ui->index->activity) ui->index->activity->Close();
            return;
        default:
            return;
    }
    // Reached just by targets that have a page of their own; an unknown target has returned above
    // and leaves the home page open.
    ui->OpenUi(page);
    ui->CloseUi(P::INDEX);
}

void OrviUiActivityInfoPage::PrizeBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // The state is the copy made by the last UpdateUi. Sending the claim does not change it, so
    // the button stays until the page is filled again.
    if (activityState != Def::STATE_FINISH) return;
    if (CommandOrvi* command = OrviUiLinks::Command()) command->ActivityPrize(activityID);
}
