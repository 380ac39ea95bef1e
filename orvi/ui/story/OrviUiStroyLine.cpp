/*
 * Lays the story-line rows out as columns in a horizontal scroll area and keeps the current event
 * centred when the page opens. Neighbouring rows with the same index form a column, and the last
 * group is merged into one final item. Init has to measure the scroll area before it builds the
 * items, since their heights derive from it. Open refreshes the items before centring on the
 * current one, and Run makes a guide check once, some time after opening.
 */
#include "orvi/ui/story/OrviUiStroyLine.h"

#include <cmath>

#include "hux/Hux_UtilString.h"
#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiGirlInfo.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/story/OrviUiStroyLineItem.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"

namespace {

using Row = ConfigDefOrvi::OrviStroyLine;

plat::RectTransform* ContentOf(plat::ScrollRect* scroll) { return scroll ? scroll->Content() : nullptr; }

// The canvas width the page fills; 0 when there is no canvas.
float CanvasWidth(plat::Object* object) {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    if (lab && lab->canvasRoot)
        if (auto* rect = plat::RectTransform::Of(lab->canvasRoot.get())) return rect->width();
    if (plat::Canvas* canvas = plat::Canvas::Of(object)) return canvas->size().x;
    return 0;
}

std::string Num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// The first positive value of a field over the rows, 0 without one.
template <class Field>
int FirstPositive(const std::vector<const Row*>& rows, Field field) {
    // Takes the first positive value, not the largest: rows with 0, 30 and 50 give 30.
    for (const Row* row : rows)
        if (row->*field > 0) return row->*field;
    return 0;
}

}  // namespace

void OrviUiStroyLine::Init() {
    if (myInfo) {
        myInfo->Init();
        using Kind = OrviUiMyInfo::MyInfoItemType;
        myInfo->SetData(Kind::MONEY, Kind::DIAMOND, Kind::NULL_);
    }
    if (girlInfo) girlInfo->Init();
    loveBtn->onClick.Set(SelfRef(), [this] { LoveBtnClick(); });
    backBtn->onClick.Set(SelfRef(), [this] { BackBtnClick(); });
    if (plat::RectTransform* content = ContentOf(itemScroll.get())) {
        if (auto* view = plat::RectTransform::Of(itemScroll->object())) {
            const float w = CanvasWidth(object());
            // Without a canvas the width is 0 and the view keeps the size it was laid out with.
            if (w > 0) view->SetSize(w, content->height());
        }
        // The content's resting place in the view, where centring starts from.
        itemScrollPos = content->localPosition();
        itemScrollWidth = content->width();
        itemScrollHeight = content->height();
    }
    CreateItem();
    Close();
}

void OrviUiStroyLine::Open() {
    UpdateUi();
    MoveCurrentEvent();
    object()->SetActive(true);
    OrviUi* ui = OrviUiLinks::Ui();
    // 0 stands for no check pending. The start is taken from the frame loop's clock, and Run
    // subtracts it from its own time, so both must be on the same clock.
    startCheckGuideTime = ui && ui->GuideIsGuideNow() ? plat::FrameLoop::Current().Now() : 0;
}

void OrviUiStroyLine::Close() { object()->SetActive(false); }

bool OrviUiStroyLine::IsOpen() const { return object()->activeSelf(); }

void OrviUiStroyLine::Run(float time) {
    if (!IsOpen() || startCheckGuideTime == 0) return;
    if (time - startCheckGuideTime < CHECK_GUIDE_DELAY) return;
    // Reset before the call, so the guide is checked once for each opening.
    startCheckGuideTime = 0;
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->GuideCheckGuide();
}

void OrviUiStroyLine::UpdateUi() {
    UpdateRoleInfo();
    OrviData* data = OrviUiLinks::Data();
    // State 2 means the main story is over: there is no next event to start, so the button goes.
    const bool finished = data && data->role && data->role->mainStroyState == 2;
    loveBtn->object()->SetActive(!finished);
    for (auto& item : itemList)
        if (item) item->UpdateUi();
}

void OrviUiStroyLine::UpdateRoleInfo() {
    if (myInfo) myInfo->UpdateUi();
    if (girlInfo) girlInfo->UpdateUi();
}

void OrviUiStroyLine::LoveBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviData* data = OrviUiLinks::Data();
    CommandOrvi* command = OrviUiLinks::Command();
    if (data && data->stroyLine && command) command->StroyLineRun(data->stroyLine->GetCurrentEventID());
}

void OrviUiStroyLine::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = OrviUiLinks::Ui()) {
        ui->OpenUi(OrviUi::UI_PAGE::INDEX);
        ui->CloseUi(OrviUi::UI_PAGE::STROY_LINE);
    }
}

OrviUiStroyLineItem* OrviUiStroyLine::GetItem(int eventID) const {
    for (const auto& item : itemList)
        if (item && item->GetEventID() == eventID) return item.get();
    return nullptr;
}

// Moves the content so that the current item sits in the middle of the view. With resting x -400,
// the item at 700, a view of 800 and an item width of 200, the content goes to -400 - 700 + 400 -
// 100 = -800, which puts the item's x at -100, half its width left of the centre.
void OrviUiStroyLine::MoveCurrentEvent() {
    plat::RectTransform* content = ContentOf(itemScroll.get());
    if (!content) return;
    // Starts again from the resting place, so repeated openings do not add up their shifts.
    content->SetLocalPosition(itemScrollPos);
    float x = content->localX();
    OrviData* data = OrviUiLinks::Data();
    const int current = data && data->stroyLine ? data->stroyLine->GetCurrentEventID() : 0;
    float iw = 0;
    for (const auto& item : itemList) {
        if (!item) continue;
        // The final item stands for several events, so it is also asked whether the current one is
        // among them. The loop does not stop at a match, so an event should belong to one item
        // only.
        if (item->GetEventID() == current || (item->IsLast() && item->IsLastEvent(current))) {
            iw = item->GetWidth();
            if (auto* rect = plat::RectTransform::Of(item->object())) x -= rect->localX();
        }
    }
    plat::RectTransform* view = itemScroll->View();
    const float viewWidth = view ? view->width() : 0;
    plat::Vec3 p = content->localPosition();
    content->SetLocalPosition(x + viewWidth / 2 - iw / 2, p.y, p.z);
}

// The size is read from a real instance of the template, which is destroyed again at once and
// never enters itemList. Without a usable template both sides are 0.
plat::Vec2 OrviUiStroyLine::TemplateSize() {
    plat::RectTransform* content = ContentOf(itemScroll.get());
    plat::Object* probe =
        lineItem && content ? lineItem->Instantiate(content->object(), {0, 0, 0}, OrviUiLinks::Assets()) : nullptr;
    if (!probe) return {0, 0};
    plat::Vec2 size{0, 0};
    if (auto* item = probe->GetComponentInChildren<OrviUiStroyLineItem>()) size = {item->GetWidth(), item->GetHeight()};
    probe->Destroy();
    return size;
}

// Groups by neighbouring index values: 1, 1, 2, 3 gives a column of two, a column of one and the
// final item. The rows must come sorted, since 1, 2, 1 would give three groups.
void OrviUiStroyLine::CreateItem() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    auto rows = config ? config->GetStroyLineList() : std::nullopt;
    plat::RectTransform* content = ContentOf(itemScroll.get());
    if (!rows || rows->empty() || !lineItem || !content) return;
    // Needed before the first column, because CreateCol works out its heights from itemSize_.
    itemSize_ = TemplateSize();
    const float w = itemSize_.x;
    int key = -1;
    float a = MARGIN;
    float colX = MARGIN;
    std::vector<const Row*> buffer;
    for (size_t i = 0; i < rows->size(); ++i) {
        const Row* row = (*rows)[i];
        // The buffer is empty only at the first row, which opens the first column without closing
        // one.
        if (row->index != key && buffer.empty()) {
            key = row->index;
        } else if (row->index != key) {
            CreateCol(buffer, colX, false);
            key = row->index;
            buffer.clear();
            a += w + COL_GAP;
            colX += w + COL_GAP;
        }
        buffer.push_back(row);
        // No index change follows the last row, so the open group is closed here, as the final
        // one.
        if (i + 1 == rows->size()) {
            CreateCol(buffer, colX, true);
            a += w + MARGIN;
            // From here colX is the final item's right edge, and colX - w its position. With
            // MARGIN 20, COL_GAP 50 and w 200, three columns stand at 20, 270 and 520, colX ends
            // at 720 and the total width a at 740.
            colX += w;
        }
    }
    if (a > content->width()) content->SetSize(a, itemScrollHeight);
    std::string line = "OrviUiStroyLine : ";
    line += std::to_string(itemList.size());
    line += " items, columns at ";
    const size_t before = line.size();
    // The half unit absorbs float rounding, so the final column is not listed among the ordinary
    // ones.
    for (float x = MARGIN; x + 0.5f < colX - w; x += w + COL_GAP) {
        if (line.size() > before) line += ',';
        line += Num(x);
    }
    if (line.size() == before) line += '-';
    line += ", finale at ";
    line += Num(colX - w);
    line += ", content ";
    line += Num(content->width());
    line += " wide";
    plat::Log(line);
}

void OrviUiStroyLine::CreateCol(const std::vector<const Row*>& rows, float x, bool isLast) {
    if (rows.empty()) return;
    const float h = itemSize_.y;
    const float H = itemScrollHeight;
    if (isLast) {
        OrviUiStroyLineNeeds needs{FirstPositive(rows, &Row::favor),  FirstPositive(rows, &Row::heart),
                                   FirstPositive(rows, &Row::health), FirstPositive(rows, &Row::talent),
                                   FirstPositive(rows, &Row::gHeart), FirstPositive(rows, &Row::gHot),
                                   FirstPositive(rows, &Row::gCharm)};
        // The final item answers for the events of all its rows. Previous ids are joined as they
        // come, so "4,5" and "5" give 4, 5, 5.
        std::vector<int> events, previous;
        for (const Row* row : rows) {
            events.push_back(row->ID);
            if (auto ids = Hux_UtilString::CutStringToInt(row->previousID, ','))
                previous.insert(previous.end(), ids->begin(), ids->end());
        }
        CreateLastColItem({x, h / 2 - H / 2, 0}, FirstPositive(rows, &Row::day), needs, std::move(events),
                          std::move(previous));
        return;
    }
    // A lone row of type 2 is raised to the height of the upper item in a column of two; any other
    // lone row takes the normal path below.
    if (rows.size() == 1 && rows.front()->stroyType == 2) {
        CreateColItem(*rows.front(), {x, h - H / 2 + ITEM_GAP, 0});
        return;
    }
    const float s = h + ITEM_GAP;
    const size_t n = rows.size();
    // Rows go from top to bottom. With h 100, ITEM_GAP 20 and H 500 the step s is 120: three rows
    // stand at -80, -200 and -320, two at -130 and -250, and one at -200, level with the final
    // item.
    const float b = -H / 2 + s * static_cast<float>(n / 2);
    float y = n % 2 == 1 ? b + h / 2 : b;
    for (const Row* row : rows) {
        CreateColItem(*row, {x, y, 0});
        y -= s;
    }
}

// Returns an item with its owner set and Init done but no data yet; the caller fills it and adds
// it to itemList. On failure the half-made object is destroyed and null returned, so the caller
// leaves a gap.
OrviUiStroyLineItem* OrviUiStroyLine::MakeItem(plat::Vec3 at) {
    plat::RectTransform* content = ContentOf(itemScroll.get());
    if (!lineItem || !content) return nullptr;
    plat::Object* obj = lineItem->Instantiate(content->object(), at, OrviUiLinks::Assets());
    auto* item = obj ? obj->GetComponentInChildren<OrviUiStroyLineItem>() : nullptr;
    if (!item) {
        plat::Log("OrviUiStroyLine: template " + lineItem->name() + " has no story-line item");
        if (obj) obj->Destroy();
        return nullptr;
    }
    item->owner = plat::RefOf(this);
    item->Init();
    return item;
}

void OrviUiStroyLine::CreateColItem(const Row& row, plat::Vec3 at) {
    OrviUiStroyLineItem* item = MakeItem(at);
    if (!item) return;
    // Named after its event, for the tutorial and the automation.
    item->object()->SetName("stroyLineItem" + std::to_string(row.ID));
    item->SetData(row);
    itemList.push_back(plat::RefOf(item));
}

void OrviUiStroyLine::CreateLastColItem(plat::Vec3 at, int day, const OrviUiStroyLineNeeds& needs,
                                        std::vector<int> events, std::vector<int> previous) {
    OrviUiStroyLineItem* item = MakeItem(at);
    if (!item) return;
    // A fixed name, because this item covers several events and has no single id to be named
    // after.
    item->object()->SetName("stroyLineItemLast");
    item->SetLastData(day, needs, std::move(events), std::move(previous));
    itemList.push_back(plat::RefOf(item));
}
