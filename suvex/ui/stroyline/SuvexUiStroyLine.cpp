/*
 * Lays the story table out as a sideways-scrolling map and keeps its buttons, tips and scroll
 * position in step with the current event. Init records the scroll content's height and resting
 * position, then CreateLine cuts the table into columns and builds them left to right, linking
 * each node back to nodes already in itemList. A link therefore needs its source event to stand
 * earlier in the table. Later refreshes reuse those nodes: UpdateUi has them reread the progress,
 * while Show scrolls back to the current event. The love button's glow is worked out from that
 * event's state on each check, not kept as a flag.
 */
#include "suvex/ui/stroyline/SuvexUiStroyLine.h"

#include <cmath>
#include <string>

#include "hux/Hux_UtilString.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneTip.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiBuyPowerTip.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/info/SuvexUiStroyLineGirlInfo.h"
#include "suvex/ui/info/SuvexUiStroyLineMyInfo.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineItem.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineLoveUnlockTip.h"
#include "suvex/ui/stroyline/SuvexUiStroyLineUnlockTip.h"

namespace {

plat::RectTransform* ContentOf(plat::ScrollRect* scroll) { return scroll ? scroll->Content() : nullptr; }

const SuvexDataStroyLine* LineData() {
    SuvexData* data = SuvexUiLinks::Data();
    return data && data->stroyLine ? data->stroyLine.get() : nullptr;
}

// Gives 0 when the canvas cannot be reached, which Init takes as a sign to leave the viewport's
// size alone.
float CanvasWidth() {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    plat::RectTransform* rect = lab && lab->canvasRoot ? plat::RectTransform::Of(lab->canvasRoot.get()) : nullptr;
    return rect ? rect->width() : 0;
}

// The component of a template made on parent at, or none (nothing left).
template <class C>
plat::Ref<C> MakeFrom(const char* name, plat::Object* parent, plat::Vec3 at) {
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    plat::TemplatePtr tpl = assets ? assets->FindTemplate(name) : nullptr;
    plat::Object* made = tpl ? tpl->Instantiate(parent, at, assets) : nullptr;
    C* c = made ? made->GetComponentInChildren<C>() : nullptr;
    if (made && !c) {
        plat::Log(std::string("SuvexUiStroyLine: template ") + name + " lacks its component");
        made->Destroy();
    }
    return plat::RefOf(c);
}

}  // namespace

// Walks the rows once, gathering a run of equal index in buffer and flushing it when the index
// changes; the final run is flushed after the loop's last row and marked isLast. An index that
// comes back later opens a new column. With w = 200 and indices 1, 1, 2, 3 the columns start at x
// = 20, 340 and 660, and the width is 660 + 200 + 20 = 880. The columns point into rows, so rows
// must outlive them.
std::vector<SuvexUiStroyLine::Column> SuvexUiStroyLine::Columns(const std::vector<Row>& rows, float w, float* width) {
    std::vector<Column> out;
    std::vector<const Row*> buffer;
    int c = -1;
    float x = START_X;
    float a = START_X;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (c != row.index && buffer.empty()) {
            c = row.index;
            buffer.push_back(&row);
        } else if (c == row.index && !buffer.empty()) {
            buffer.push_back(&row);
        } else if (c != row.index) {
            out.push_back({x, buffer, false});
            buffer.assign(1, &row);
            c = row.index;
            x += w + COL_SPACE;
            a += w + COL_SPACE;
        }
        if (i + 1 == rows.size()) {
            if (!buffer.empty()) out.push_back({x, buffer, true});
            a += w + START_X;
        }
    }
    if (width) *width = a;
    return out;
}

// Centres the column on the content's middle, with y = 0 at the top and falling downwards. For h =
// 100 and hc = 600, y0 is -250 and a step is 180: three nodes start at -70, two at -160, so that
// the gap between them straddles -300. A lone node of stroyType 2 also gets -160, the upper place
// of a pair. n must be at least 1, since n / 2 - 1 is unsigned and wraps for 0.
float SuvexUiStroyLine::ColumnTopY(size_t n, int stroyType, float h, float hc) {
    const float y0 = h / 2 - hc / 2;
    const float step = h + ITEM_SPACE;
    if (n == 1 && stroyType == 2) return y0 + h / 2 + ITEM_SPACE / 2;
    if (n % 2 == 1) return y0 + step * static_cast<float>((n - 1) / 2);
    return y0 + h / 2 + ITEM_SPACE / 2 + static_cast<float>(n / 2 - 1) * step;
}

// Nodes at equal height get one straight segment at mid-height; others run along m, with a
// vertical at either end that is off it. With w = 200, h = 100, m = -300, p = (20, -160) and n =
// (340, -250), the horizontal starts at (230, -300) and is 100 long. The source's middle, -210,
// needs a vertical of 90, while the target's middle is already -300 and needs none.
std::vector<SuvexUiStroyLine::Segment> SuvexUiStroyLine::LinkSegments(plat::Vec2 p, plat::Vec2 n, float w, float h,
                                                                      float m) {
    std::vector<Segment> out;
    const float x = p.x + w + LINE_SPACE;
    const float length = n.x - (p.x + w + 2 * LINE_SPACE);
    if (p.y == n.y) {
        out.push_back({false, {x, p.y - h / 2}, length});
        return out;
    }
    out.push_back({false, {x, m}, length});
    const float from = p.y - h / 2;
    // A vertical is placed by its upper end, hence the larger y, whether the node lies above or
    // below the middle line.
    if (from != m) out.push_back({true, {x, std::fmax(from, m)}, std::fabs(from - m)});
    const float to = n.y - h / 2;
    if (to != m) out.push_back({true, {x + length, std::fmax(to, m)}, std::fabs(to - m)});
    return out;
}

// Bars already supplied by the page are kept, so a second call makes no duplicates.
void SuvexUiStroyLine::MakeBars() {
    if (!myInfo) myInfo = MakeFrom<SuvexUiStroyLineMyInfo>(STROY_LINE_MY_INFO, object(), MY_INFO_POS);
    if (!girlInfo) girlInfo = MakeFrom<SuvexUiStroyLineGirlInfo>(STROY_LINE_GIRL_INFO, object(), GIRL_INFO_POS);
    // Below the tips, which open over the whole page.
    if (!unlockTip || unlockTip->object()->parent() != object()) return;
    // The tip's index is read again for each bar, because moving the first bar can shift it.
    for (plat::Object* bar : {girlInfo ? girlInfo->object() : nullptr, myInfo ? myInfo->object() : nullptr})
        if (bar && bar->parent() == object())
            bar->SetSiblingIndex(static_cast<size_t>(unlockTip->object()->SiblingIndex()));
}

// The order matters: the bars must exist before they are initialised, and the height and resting
// position must be taken before CreateLine, which places nodes and links from lineListHeight.
void SuvexUiStroyLine::Init() {
    MakeBars();
    if (myInfo) myInfo->Init();
    if (girlInfo) girlInfo->Init();
    unlockTip->Init();
    if (loveUnlockTip) {
        loveUnlockTip->owner = plat::RefOf(this);
        loveUnlockTip->Init();
    }
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    loveBtn->onClick.Set(SelfRef(), [this] { LoveBtnClick(); });
    loveBtnEffect->SetActive(false);
    if (plat::RectTransform* content = ContentOf(lineList.get())) {
        lineListWidth = CanvasWidth();
        lineListHeight = content->height();
        if (plat::RectTransform* view = plat::RectTransform::Of(lineList->object()); view && lineListWidth > 0)
            view->SetSize(lineListWidth, lineListHeight);
        // The resting position is the base for each later scroll; reading it after a scroll would
        // make the offsets add up.
        lineListPos = content->localPosition();
    }
    Hide();
    CreateLine();
}

// Brings the page back with its tips closed and the map at the current event. The nodes' locks and
// highlights are not refreshed here; that is left to UpdateUi.
void SuvexUiStroyLine::Show() {
    if (SuvexUi* ui = SuvexUiLinks::Ui()) {
        ui->DisarmIndexEffects();
        ui->MovePrizeTip(object(), 0);
    }
    object()->SetActive(true);
    loveUnlockTip->Hide();
    unlockTip->Hide();
    if (plat::RectTransform* content = ContentOf(lineList.get())) content->SetLocalPosition(lineListPos);
    MoveCurrentEvent();
    CheckEventState();
}

void SuvexUiStroyLine::Hide() { object()->SetActive(false); }

// While the guide is running the glow is forced off, whatever the event's state.
void SuvexUiStroyLine::LoveEffectRule() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->GuideIsGuideNow())
        HideAllEffect();
    else
        CheckEventState();
}

void SuvexUiStroyLine::UpdateUi() {
    if (myInfo) myInfo->UpdateUi();
    if (girlInfo) girlInfo->UpdateUi();
    for (auto& item : itemList)
        if (item) item->UpdateUi();
    LoveEffectRule();
}

// Refreshes just the nodes holding the event. Holds also matches the merged last node, which a
// comparison with GetEventID would miss.
void SuvexUiStroyLine::UpdateUi(int eventID) {
    for (auto& item : itemList)
        if (item && item->Holds(eventID)) item->UpdateUi();
    LoveEffectRule();
}

// Uses the same event test as LoveBtnClick, so the glow marks a press that would start a run.
// Change the two together.
void SuvexUiStroyLine::CheckEventState() {
    const SuvexDataStroyLine* line = LineData();
    const bool runnable = line && line->GetCurrentEventID() != 0 &&
                          (line->GetCurrentEventState() == 0 || line->GetCurrentEventState() == 1);
    loveBtnEffect->SetActive(runnable);
}

void SuvexUiStroyLine::HideAllEffect() { loveBtnEffect->SetActive(false); }

void SuvexUiStroyLine::ShowUnlockTip(const Row* row) {
    if (!row || !unlockTip) return;
    unlockTip->Show();
    unlockTip->SetData(row);
}

void SuvexUiStroyLine::HideUnlockTip() { unlockTip->Hide(); }

// Events merged into the last column are not found by their own ids, as that node's eventID stays
// 0; Holds is the test that covers them.
SuvexUiStroyLineItem* SuvexUiStroyLine::GetStroyLineItem(int eventID) const {
    for (const auto& item : itemList)
        if (item && item->GetEventID() == eventID) return item.get();
    return nullptr;
}

// itemList follows the table, so this is the earliest locked node, or null when none is locked.
SuvexUiStroyLineItem* SuvexUiStroyLine::GetStroyLineFirstLockItem() const {
    for (const auto& item : itemList)
        if (item && item->IsLock()) return item.get();
    return nullptr;
}

// Tries three outcomes in order: an isEnd of -2 stops with a message, a runnable event is started,
// and anything else opens the unlock tip.
void SuvexUiStroyLine::LoveBtnClick() {
    SuvexData* data = SuvexUiLinks::Data();
    LanguageSuvex language;
    if (data && data->role && data->role->isEnd == -2) {
        if (SceneTip* tip = SuvexUiLinks::Tip()) {
            // SceneTip is shared, and LoveRunFail leaves its own handler there; without this
            // reset, OK on this message could open the buy dialog.
            tip->okBtnClickFun = nullptr;
            tip->OpenTip(language.StroyLine(5), true);
        }
        return;
    }
    const SuvexDataStroyLine* line = LineData();
    const int current = line ? line->GetCurrentEventID() : 0;
    const int state = line ? line->GetCurrentEventState() : 0;
    if (current != 0 && (state == 0 || state == 1)) {
        HideUnlockTip();
        // The glow goes out before the request, and a refusal lights it again through LoveRunFail.
        HideAllEffect();
        SuvexUiLinks::PlayBtnSound();
        if (CommandSuvex* command = SuvexUiLinks::Command()) command->StroyRun(current);
        return;
    }
    if (loveUnlockTip) {
        loveUnlockTip->Show();
        loveUnlockTip->SetData(language.StroyLine(1));
    }
}

void SuvexUiStroyLine::BackBtnClick() {
    // Show resets the other two tips but not this one, so it has to be closed on the way out.
    if (myInfo) myInfo->CloseRefreshTimeTip();
    HideUnlockTip();
    loveUnlockTip->Hide();
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->IndexVideoBgPlay();
    CheckEventState();
    Hide();
    if (ui) ui->BackToIndex();
}

// Results -4 and -6 become a question whose OK leads to the buy-power dialog; other results are
// left to errorTip alone. The glow is restored first, so that happens even when no tip can be
// opened.
void SuvexUiStroyLine::LoveRunFail(int result) {
    CheckEventState();
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiErrorTip* errorTip = ui ? ui->errorTip.get() : nullptr;
    if (!errorTip) return;
    if (result != -4 && result != -6) {
        errorTip->DailyStroyLineEventRunFail(result, true);
        return;
    }
    const std::string text = errorTip->DailyStroyLineEventRunFail(result, false) + "，" + SuvexUiLinks::General(34);
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    tip->okBtnClickFun.Set(SelfRef(), [this] { RunFailTipOkBtnClick(); });
    // The tip stays open after a press, so Cancel has to close it.
    tip->cancelBtnClickFun.Set(SelfRef(), [] {
        if (SceneTip* open = SuvexUiLinks::Tip()) open->SetIsClear(true);
    });
    tip->OpenTip1(text, false);
}

// The stat bar's dialog comes first and the one held by SuvexUi is the fallback; with neither, the
// press does nothing.
void SuvexUiStroyLine::RunFailTipOkBtnClick() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiBuyPowerTip* dialog = myInfo && myInfo->buyPowerTip ? myInfo->buyPowerTip.get()
                                 : ui                          ? ui->stroyLineBuyPowerTip.get()
                                                               : nullptr;
    if (dialog) dialog->Open();
}

plat::TemplatePtr SuvexUiStroyLine::ItemTemplate() const {
    SuvexResources* resources = SuvexUiLinks::Resources();
    if (resources && resources->stroyLineItem) return resources->stroyLineItem;
    const plat::AssetResolver* assets = SuvexUiLinks::Assets();
    return assets ? assets->FindTemplate(SuvexResources::STROY_LINE_ITEM) : nullptr;
}

// Returns null without leaving an object behind when the template has no node component. The owner
// is set before Init, but the node is not yet in itemList; the caller adds it, which lets
// CreateLine make a throwaway copy.
SuvexUiStroyLineItem* SuvexUiStroyLine::MakeItem(plat::Vec3 at) {
    plat::RectTransform* content = ContentOf(lineList.get());
    plat::TemplatePtr tpl = ItemTemplate();
    if (!tpl || !content) return nullptr;
    plat::Object* obj = tpl->Instantiate(content->object(), at, SuvexUiLinks::Assets());
    auto* item = obj ? obj->GetComponentInChildren<SuvexUiStroyLineItem>() : nullptr;
    if (!item) {
        plat::Log("SuvexUiStroyLine: template " + tpl->name() + " has no story-line node");
        if (obj) obj->Destroy();
        return nullptr;
    }
    item->owner = plat::RefOf(this);
    item->Init();
    return item;
}

// Without rows, content or a node template the map stays empty.
void SuvexUiStroyLine::CreateLine() {
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* rows = config ? &config->GetStroyLineList() : nullptr;
    plat::RectTransform* content = ContentOf(lineList.get());
    if (!rows || !*rows || (*rows)->empty() || !content || !ItemTemplate()) return;
    // The node size, read from one copy.
    float w = 0, h = 0;
    if (SuvexUiStroyLineItem* probe = MakeItem({0, 0, 0})) {
        w = probe->GetWidth();
        h = probe->GetHeight();
        probe->object()->Destroy();
    }
    float width = 0;
    const std::vector<Column> columns = Columns(**rows, w, &width);
    for (const Column& column : columns) CreateLineCol(column.rows, column.x, h, column.isLast);
    // The content is widened but never narrowed, so a short map keeps the width it was given: 880
    // inside 1280 stays 1280.
    if (width > content->width()) content->SetSize(width, lineListHeight);
}

void SuvexUiStroyLine::CreateLineCol(const std::vector<const Row*>& rows, float x, float h, bool isLast) {
    if (rows.empty()) return;
    const float hc = lineListHeight;
    // The final column becomes one centred node carrying the ids of its rows, their joined
    // predecessors, the first icon that is not empty and the first row's day. Repeated
    // predecessors are dropped later, in SetLastData.
    if (isLast) {
        std::vector<int> ids, previous;
        std::string icon;
        for (const Row* row : rows) {
            ids.push_back(row->ID);
            if (auto list = Hux_UtilString::CutStringToInt(row->previousID, ','))
                previous.insert(previous.end(), list->begin(), list->end());
            if (icon.empty()) icon = row->icon;
        }
        SuvexUiStroyLineItem* item = MakeItem({x, h / 2 - hc / 2, 0});
        if (!item) return;
        item->object()->SetName("stroyLineItemLast");
        item->SetLastData(ids, previous, icon, rows.front()->day);
        itemList.push_back(plat::RefOf(item));
        CreateItemLink(item);
        return;
    }
    float y = ColumnTopY(rows.size(), rows.front()->stroyType, h, hc);
    for (const Row* row : rows) {
        SuvexUiStroyLineItem* item = MakeItem({x, y, 0});
        if (!item) return;
        // Named after its event, for the tutorial and the automation.
        item->object()->SetName("stroyLineItem" + std::to_string(row->ID));
        // The data must be set before linking, because CreateItemLink reads the predecessor list
        // that SetData fills. Adding the node to itemList is what lets later nodes find it as
        // their source.
        item->SetData(row);
        itemList.push_back(plat::RefOf(item));
        CreateItemLink(item);
        y -= h + ITEM_SPACE;
    }
}

// Draws a separate set of segments for each predecessor and files them under its id, so that a
// link can change its look when its source unlocks. Predecessors without a node of their own are
// skipped.
void SuvexUiStroyLine::CreateItemLink(SuvexUiStroyLineItem* item) {
    plat::RectTransform* content = ContentOf(lineList.get());
    const auto& previous = item->GetPreviousIDList();
    if (!content || !previous) return;
    const plat::Vec3 n = plat::RectTransform::Of(item->object())->localPosition();
    const float m = -lineListHeight / 2;
    for (int id : *previous) {
        SuvexUiStroyLineItem* from = GetStroyLineItem(id);
        if (!from) continue;
        const plat::Vec3 p = plat::RectTransform::Of(from->object())->localPosition();
        for (const Segment& s : LinkSegments({p.x, p.y}, {n.x, n.y}, from->GetWidth(), from->GetHeight(), m)) {
            const plat::TemplatePtr& tpl = s.vertical ? lineObj2 : lineObj1;
            plat::Object* obj =
                tpl ? tpl->Instantiate(content->object(), {s.at.x, s.at.y, 0}, SuvexUiLinks::Assets()) : nullptr;
            if (!obj) continue;
            plat::Image* img = obj->GetComponent<plat::Image>();
            if (!img) img = obj->AddComponent<plat::Image>();
            plat::RectTransform* rect = plat::RectTransform::Of(obj);
            // The size changes along the segment's run; its thickness stays as the template has
            // it.
            if (s.vertical)
                rect->SetSize(rect->width(), s.length);
            else
                rect->SetSize(s.length, rect->height());
            item->AddLineImg(id, img);
        }
    }
}

// Scrolls so that the current event's node sits in the middle of the view. With a resting x of 0,
// a node at 660 that is 200 wide and a view of 800, the content moves to -360, which puts the
// node's left edge at 300 and its middle at 400. A current id of 0 matches the merged last node,
// so the map then shows its end.
void SuvexUiStroyLine::MoveCurrentEvent() {
    plat::RectTransform* content = ContentOf(lineList.get());
    if (!content) return;
    content->SetLocalPosition(lineListPos);
    const SuvexDataStroyLine* line = LineData();
    const int current = line ? line->GetCurrentEventID() : 0;
    float sum = 0, w = 0;
    for (const auto& item : itemList) {
        if (!item || !item->Holds(current)) continue;
        sum += plat::RectTransform::Of(item->object())->localX();
        w = item->GetWidth();
    }
    plat::RectTransform* view = lineList->View();
    const float v = view ? view->width() : 0;
    content->SetLocalPosition(lineListPos.x - sum + v / 2 - w / 2, lineListPos.y, lineListPos.z);
}
