/*
 * Presents the activity whose id the screen put in activityID: its goal text, its prizes, and a
 * button to go to the goal or claim the reward. UpdateUi clears everything, copies the stored
 * record and fills the page from that copy. The goal text is assembled from the record's type and
 * its target and current values, which are strings split at semicolons and commas. Both buttons
 * act on activityData, which is null while the page is empty.
 */
#include "suvex/ui/activity/SuvexUiActivityPage.h"

#include <optional>

#include "hux/Hux_UtilString.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataActivity.h"
#include "suvex/data/SuvexDataActivityDef.h"
#include "suvex/data/SuvexDataRoleCopy.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/activity/SuvexUiActivity.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"

namespace {

using Def = SuvexDataActivityDef;

void Show(plat::Component* c, bool on) {
    if (c) c->object()->SetActive(on);
}

// The result may hold no value, and it may hold fewer numbers than a caller needs, so callers
// check both before indexing. "10,3" gives 10 and 3.
std::optional<std::vector<int32_t>> Numbers(const std::string& text) {
    return Hux_UtilString::CutStringToInt(text, ',');
}

std::string Progress(const SuvexDataActivityItem& item) {
    return " (" + item.currentValue + "/" + item.targetValue + ")";
}

// One line for each item to collect, where a pair is an item id and an amount. Targets and
// progress are matched by position, not by id: targets "101,5;102,2" with progress "101,3" read as
// 3/5 and 0/2. Pairs with fewer than two numbers or an unknown item are skipped.
std::string ItemPairs(const SuvexDataActivityItem& item) {
    const auto targets = Hux_UtilString::CutString(item.targetValue, ';');
    if (!targets) return "";
    const auto currents = Hux_UtilString::CutString(item.currentValue, ';');
    const ConfigSuvex* config = SuvexUiLinks::Config();
    LanguageSuvex language;
    std::string out;
    for (size_t i = 0; i < targets->size(); ++i) {
        const auto t = Numbers((*targets)[i]);
        if (!t || t->size() < 2) continue;
        const auto* row = config ? config->GetEquip((*t)[0]) : nullptr;
        if (!row) continue;
        // A pair the progress lacks counts as none done yet.
        int done = 0;
        if (currents && i < currents->size())
            if (const auto c = Numbers((*currents)[i]); c && c->size() >= 2) done = (*c)[1];
        const LanguagePages::List list{std::to_string((*t)[1]), row->name};
        out += language.Activity(15, &list) + " (" + std::to_string(done) + "/" + std::to_string((*t)[1]) + ")";
        if (i + 1 < targets->size()) out += "\n";
    }
    return out;
}

// Needs eight numbers in both strings, otherwise the text is empty. Text ids run on from
// firstText: with 16, a third target of 50 and progress of 20 give text 18 followed by "50
// (20/50)".
std::string AttributeRows(const SuvexDataActivityItem& item, int firstText) {
    const auto t = Numbers(item.targetValue);
    const auto c = Numbers(item.currentValue);
    if (!t || !c || t->size() < 8 || c->size() < 8) return "";
    LanguageSuvex language;
    std::string out;
    for (size_t k = 0; k < 8; ++k) {
        // A target of 0 or less means the attribute is not part of the goal, so it gets no row.
        if ((*t)[k] <= 0) continue;
        out += language.Activity(firstText + static_cast<int>(k)) + std::to_string((*t)[k]) + " (" +
               std::to_string((*c)[k]) + "/" + std::to_string((*t)[k]) + ")\n";
    }
    return out;
}

// The text of each single-value goal type.
int SingleText(int type) {
    switch (type) {
        case Def::TYPE_DIAMOND:
            return 44;
        case Def::TYPE_BUY_EQUIP:
            return 2;
        case Def::TYPE_USE_DIAMOND:
            return 3;
        case Def::TYPE_USE_MONEY:
            return 4;
        case Def::TYPE_USE_POWER:
            return 5;
        case Def::TYPE_BUY_POWER:
            return 6;
        case Def::TYPE_LOGIN:
            return 7;
        case Def::TYPE_CLICK_LINK:
            return 9;
        case Def::TYPE_UNLOCK_VIDEO:
            return 11;
        case Def::TYPE_UNLOCK_VIDEO_ZX:
            return 12;
        case Def::TYPE_UNLOCK_VIDEO_ZJM:
            return 13;
        case Def::TYPE_UNLOCK_VIDEO_QUON:
            return 14;
        default:
            // 0 stands for a type without a single-value text, and Description then returns an
            // empty string.
            return 0;
    }
}

}  // namespace

// Types whose values are lists are handled in the switch. The rest go through SingleText, which
// puts the raw target into the text and appends the progress, such as " (3/5)".
std::string SuvexUiActivityPage::Description(const SuvexDataActivityItem& item) {
    switch (item.type) {
        case Def::TYPE_BUY_EQUIP_COUNT:
            return ItemPairs(item);
        case Def::TYPE_ROLE_INFO:
            return AttributeRows(item, 16);
        case Def::TYPE_ADD_ROLE_INFO:
            return AttributeRows(item, 35);
        case Def::TYPE_LOGIN_TIME: {
            const auto t = Numbers(item.targetValue);
            if (!t || t->size() < 2) return "";
            // The text receives the first number and the sum of both, so "8,4" passes 8 and 12.
            const LanguagePages::List list{std::to_string((*t)[0]), std::to_string((*t)[0] + (*t)[1])};
            return LanguageSuvex().Activity(10, &list);
        }
        default:
            break;
    }
    const int text = SingleText(item.type);
    if (text == 0) return "";
    const LanguagePages::List list{item.targetValue};
    return LanguageSuvex().Activity(text, &list) + Progress(item);
}

void SuvexUiActivityPage::Init() {
    goBtn->onClick.Set(SelfRef(), [this] { GoBtnClick(); });
    prizeBtn->onClick.Set(SelfRef(), [this] { PrizeBtnClick(); });
    Clear();
}

// Returns the page to its empty state, and UpdateUi relies on this because it only turns things
// on. Prize slots also lose their click handler, so a hidden slot does not keep one from an
// earlier activity.
void SuvexUiActivityPage::Clear() {
    descText->SetText("");
    Show(goBtn.get(), false);
    Show(prizeBtn.get(), false);
    for (auto& slot : equipList) {
        if (!slot) continue;
        slot->Init();
        slot->itemClickFun.Clear();
        slot->SetIsShowCount(false);
        Show(slot.get(), false);
    }
    for (auto& label : equipTextList)
        if (label) label->SetText("");
    // shown_ keeps its old contents; this null is what tells the button handlers that no activity
    // is shown.
    activityData = nullptr;
}

void SuvexUiActivityPage::UpdateUi() {
    Clear();
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataActivityItem* stored = data && data->activity ? data->activity->GetActivity(activityID) : nullptr;
    if (!stored) return;
    // The page reads its own copy, so activityData stays valid when the stored list changes.
    shown_ = *stored;
    activityData = &shown_;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    if (!shown_.prize.empty())
        if (const auto pieces = Hux_UtilString::CutString(shown_.prize, ';')) {
            for (size_t i = 0; i < pieces->size(); ++i) {
                // Prizes beyond the available slots or labels are not shown. Position decides the
                // slot, so a bad piece leaves a gap: "5,1;6;7,2" can fill the first and third
                // slots but not the second.
                if (i >= equipList.size() || i >= equipTextList.size()) continue;
                const auto n = Numbers((*pieces)[i]);
                if (!n || n->size() < 2) continue;
                const auto* row = config ? config->GetEquip((*n)[0]) : nullptr;
                SuvexUiEquipItem* slot = equipList[i].get();
                if (!row || !slot) continue;
                Show(slot, true);
                SuvexDataEquipItem record;
                record.ID = (*n)[0];
                record.count = (*n)[1];
                slot->SetData(record);
                if (activity)
                    slot->itemClickFun.Set(activity, [owner = activity](SuvexUiEquipItem* item) {
                        if (owner) owner->OpenEquipTip(item);
                    });
                if (equipTextList[i]) equipTextList[i]->SetText(row->name + "x" + std::to_string((*n)[1]));
            }
        }
    // Clear has hidden both buttons, so a state other than these two leaves the page without one.
    switch (shown_.state) {
        case Def::STATE_RUNING:
            Show(goBtn.get(), true);
            break;
        case Def::STATE_FINISH:
            Show(prizeBtn.get(), true);
            break;
        default:
            break;
    }
    descText->SetText(Description(shown_));
}

void SuvexUiActivityPage::GoBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    if (!activityData) return;
    const int page = activityData->page;
    // Checked before the screen is hidden, so an unknown page leaves it open. The test relies on
    // the page constants forming a range from PAGE_SHOP_RECHARGE to PAGE_DAILY; a page added
    // outside it needs a wider test as well as a case below.
    if (page < Def::PAGE_SHOP_RECHARGE || page > Def::PAGE_DAILY) return;
    // Hiding the screen clears this page: the target is read first.
    if (activity) activity->Hide();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (!ui) return;
    switch (page) {
        case Def::PAGE_SHOP_RECHARGE:
            ui->ShopShow(1, 0, 0);
            break;
        case Def::PAGE_SHOP_EQUIP:
            ui->ShopShow(0, 0, 1);
            break;
        case Def::PAGE_CALENDAR:
            ui->CalendarOpen();
            break;
        case Def::PAGE_BAG:
            ui->BagShow();
            break;
        case Def::PAGE_GALLERY:
            ui->GalleryShow();
            break;
        case Def::PAGE_STROY_LINE:
            ui->StroyLineShow();
            break;
        case Def::PAGE_DAILY:
            ui->DailyShow();
            break;
        default:
            break;
    }
}

void SuvexUiActivityPage::PrizeBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexData* data = SuvexUiLinks::Data();
    // The role copy is taken before the prize command goes out, and also when the page holds no
    // activity.
    if (data && data->roleCopy) {
        data->roleCopy->CopyData();
        data->roleCopy->StartData();
    }
    if (!activityData) return;
    // Nothing on the page changes here: the button and progress stay as they are until UpdateUi
    // reads the stored record again.
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->ActivityPrize(activityData->ID);
}
