/*
 * Turns a config row, or the merged finale data, into pictures and texts, then builds the
 * connectors that run from the source events to this item. Init blanks the template and must run
 * before SetData or SetLastData, because a missing day or requirement is skipped there, not
 * cleared. Both end in CreateLine, which asks the owner for the source items, so those must
 * already be in its list and in position. UpdateUi later reads the story-line data, unlocks the
 * item and lights its connectors.
 */
#include "orvi/ui/story/OrviUiStroyLineItem.h"

#include <algorithm>
#include <utility>

#include "hux/Hux_UtilString.h"
#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/story/OrviUiStroyLine.h"
#include "orvi/ui/story/OrviUiStroyLineLine.h"
#include "orvi/ui/story/OrviUiStroyLinePictures.h"
#include "platform/ui/RectTransform.h"

namespace {

void SetShown(plat::Component* c, bool shown) {
    if (c) c->object()->SetActive(shown);
}

// "12,13" gives 12 and 13. Text that yields no list gives no ids, and an item without previous ids
// draws no connectors.
std::vector<int> Ids(const std::string& text) {
    auto list = Hux_UtilString::CutStringToInt(text, ',');
    return list ? std::vector<int>(list->begin(), list->end()) : std::vector<int>();
}

const OrviDataStroyLine* StroyLineData() {
    OrviData* data = OrviUiLinks::Data();
    return data && data->stroyLine ? data->stroyLine.get() : nullptr;
}

bool Has(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

void OrviUiStroyLineItem::Init() {
    isLastItem = false;
    isUnlock = false;
    SetShown(selectImg.get(), false);
    tipText->SetText("");
    dayText->SetText("");
    for (auto& icon : unlockIconList) SetShown(icon.get(), false);
    for (auto& text : unlockTextList)
        if (text) {
            text->SetText("");
            SetShown(text.get(), false);
        }
}

void OrviUiStroyLineItem::SetData(const ConfigDefOrvi::OrviStroyLine& row) {
    isLastItem = false;
    eventID = row.ID;
    previousIDList = Ids(row.previousID);
    nextIDList = Ids(row.nextID);
    SetIcon(row.icon);
    tipText->SetText(row.tip);
    SetDay(row.day);
    SetNeeds({row.favor, row.heart, row.health, row.talent, row.gHeart, row.gHot, row.gCharm});
    CreateLine();
}

// The finale does not set eventID; it is known by eventIDList, which UpdateUi and IsLastEvent
// search. If the first event has no config row, the icon is left as it is.
void OrviUiStroyLineItem::SetLastData(int day, const OrviUiStroyLineNeeds& needs, std::vector<int> events,
                                      std::vector<int> previous) {
    isLastItem = true;
    eventIDList = std::move(events);
    previousIDList = std::move(previous);
    tipText->SetText("大结局");
    SetDay(day);
    SetNeeds(needs);
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* first = config && !eventIDList.empty() ? config->GetStroyLine(eventIDList.front()) : nullptr;
    if (first) SetIcon(first->icon);
    CreateLine();
}

void OrviUiStroyLineItem::SetIcon(const std::string& name) {
    iconImg->SetTexture(OrviUiStroyLinePictures::IconTexture(name));
}

void OrviUiStroyLineItem::SetDay(int day) {
    // Day 3 reads "第3天"; 0 or less leaves the text that Init emptied.
    if (dayText && day > 0) dayText->SetText("第" + std::to_string(day) + "天");
}

// The order of the table decides which requirements win the two slots. With heart 30, talent 50
// and gHot 20, the slots show 30 and 50, and gHot is dropped.
void OrviUiStroyLineItem::SetNeeds(const OrviUiStroyLineNeeds& needs) {
    if (unlockIconList.size() < 2 || unlockTextList.size() < 2) return;
    const std::pair<int, const char*> order[] = {
        {needs.favor, "好感度"}, {needs.heart, "心情男"}, {needs.health, "精力"}, {needs.talent, "修养"},
        {needs.gHeart, "心情"},  {needs.gHot, "活力"},    {needs.gCharm, "魅力"},
    };
    size_t slot = 0;
    for (const auto& [value, name] : order) {
        if (slot >= 2) break;
        if (value <= 0) continue;
        if (plat::Image* icon = unlockIconList[slot].get()) {
            // A missing icon keeps the template's picture.
            if (plat::TexturePtr small = OrviUiStroyLinePictures::IconSmall(name)) {
                icon->SetSprite(small);
                icon->SetNativeSize();
            }
            SetShown(icon, true);
        }
        if (plat::Text* text = unlockTextList[slot].get()) {
            text->SetText(std::to_string(value));
            SetShown(text, true);
        }
        ++slot;
    }
}

// Connectors are siblings of the item, so they share its local coordinates: x is a left edge, y a
// top edge, and y grows upward. lineList is only appended to, so an item expects one call.
void OrviUiStroyLineItem::CreateLine() {
    OrviUiStroyLine* line = owner.get();
    if (previousIDList.empty() || !line || !line->line0 || !line->line1) return;
    plat::RectTransform* mine = plat::RectTransform::Of(object());
    plat::Object* parent = object()->parent();
    if (!mine || !parent) return;
    const plat::Vec3 t = mine->localPosition();
    const float hT = GetHeight();
    auto make = [&](const plat::TemplatePtr& tpl, int fromID, plat::Vec3 at) -> OrviUiStroyLineLine* {
        plat::Object* obj = tpl->Instantiate(parent, at, OrviUiLinks::Assets());
        auto* made = obj ? obj->GetComponentInChildren<OrviUiStroyLineLine>() : nullptr;
        if (!made) {
            // A copy without the line component would stay in the timeline with nothing holding
            // it.
            if (obj) obj->Destroy();
            return nullptr;
        }
        made->Init();
        made->SetData(fromID);
        lineList.push_back(plat::RefOf(made));
        return made;
    };
    for (int fromID : previousIDList) {
        OrviUiStroyLineItem* from = line->GetItem(fromID);
        plat::RectTransform* fromRect = from ? plat::RectTransform::Of(from->object()) : nullptr;
        // A source the owner does not know is skipped; the other connectors are still made.
        if (!fromRect) continue;
        const plat::Vec3 p = fromRect->localPosition();
        const float wP = from->GetWidth(), hP = from->GetHeight();
        // Same row: one horizontal piece from the source's right edge to this item's left edge, at
        // half the source's height. The comparison is exact, so any difference in y takes the
        // three-piece path.
        if (p.y == t.y) {
            if (auto* l = make(line->line0, fromID, {p.x + wP, p.y - hP / 2, 0})) l->SetWidth(t.x - (p.x + wP));
            continue;
        }
        // Different rows: two horizontal pieces, each half the gap, joined by a vertical one. With
        // 200 by 100 items, a source at (0, 0) and this item at (330, -130), g is 65, s is (200,
        // -50) and e is (265, -180).
        const float g = (t.x - (p.x + wP)) / 2;
        const plat::Vec3 s{p.x + wP, p.y - hP / 2, 0};
        const plat::Vec3 e{t.x - g, t.y - hT / 2, 0};
        if (auto* l = make(line->line0, fromID, s)) l->SetWidth(g);
        if (auto* l = make(line->line0, fromID, e)) l->SetWidth(g);
        // A vertical piece is placed at its upper end and extends downward. In the example it
        // starts at (265, -50) with height 130; for a lower source it starts at e instead.
        if (p.y < t.y) {
            if (auto* l = make(line->line1, fromID, e)) l->SetHeight(e.y - s.y);
        } else if (auto* l = make(line->line1, fromID, {e.x, s.y, 0})) {
            l->SetHeight(s.y - e.y);
        }
    }
}

// A connector lights only when both of its ends are unlocked. If the source unlocks after this
// item, the line waits for the next call, which UpdateUi makes at each refresh.
void OrviUiStroyLineItem::Unlock() {
    isUnlock = true;
    SetShown(maskImg.get(), false);
    OrviUiStroyLine* line = owner.get();
    if (!line) return;
    for (int fromID : previousIDList) {
        OrviUiStroyLineItem* from = line->GetItem(fromID);
        if (from && from->IsUnlock()) UnlockLine(fromID);
    }
}

void OrviUiStroyLineItem::UnlockLine(int fromEventID) {
    for (auto& line : lineList)
        if (line && line->GetEventID() == fromEventID) line->Unlock();
}

void OrviUiStroyLineItem::UpdateUi() {
    const OrviDataStroyLine* data = StroyLineData();
    if (!data) return;
    const int current = data->GetCurrentEventID();
    if (isLastItem) {
        // One unlocked event is enough to unlock the whole finale.
        if (std::any_of(eventIDList.begin(), eventIDList.end(), [&](int id) { return data->IsUnlock(id); })) Unlock();
        SetShown(selectImg.get(), Has(eventIDList, current));
    } else {
        if (data->IsUnlock(eventID)) Unlock();
        SetShown(selectImg.get(), current == eventID);
    }
}

bool OrviUiStroyLineItem::IsLastEvent(int id) const { return Has(eventIDList, id); }

// Measured on the icon, not on the item's own rectangle; CreateLine takes connector ends from it.
float OrviUiStroyLineItem::GetWidth() const {
    auto* rect = iconImg ? plat::RectTransform::Of(iconImg->object()) : nullptr;
    return rect ? rect->width() : 0;
}

float OrviUiStroyLineItem::GetHeight() const {
    auto* rect = iconImg ? plat::RectTransform::Of(iconImg->object()) : nullptr;
    return rect ? rect->height() : 0;
}
