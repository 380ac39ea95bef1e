/*
 * Turns one owned event into a visible entry: SetData joins the player's count with the configured
 * row of the same ID, and UpdateData later refreshes the count alone. Init has to run first,
 * because it blanks the texts and hides the reward icons, while ShowDesc only switches icons on. A
 * click leaves the highlight as it is and passes the entry to the owning list through
 * EventItemSelect.
 */
#include "suvex/ui/schedule/SuvexUiEventPageListItem.h"

#include <string>
#include <utility>

#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEventList.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/schedule/SuvexUiEventPageList.h"

namespace {

// The length's unit after the number.
constexpr int TIME_TEXT = 26;

std::string Count(int count) { return "x " + std::to_string(count); }

}  // namespace

void SuvexUiEventPageListItem::Init() {
    if (!itemRect) itemRect = plat::RefOf(plat::RectTransform::Of(object()));
    for (auto* t : {&nameText, &timeText, &countText})
        if (*t) (*t)->SetText("");
    for (auto& i : descImgList)
        if (i) i->object()->SetActive(false);
    for (auto& t : descTextList)
        if (t) t->SetText("");
    selectImg->object()->SetActive(false);
    btn->onClick.Set(SelfRef(), [this] { Click(); });
}

float SuvexUiEventPageListItem::Width() const { return itemRect ? itemRect->width() : 0; }

void SuvexUiEventPageListItem::SetData(const SuvexDataEventListData& data) {
    // Kept before the row is looked up, so GetData and UpdateData have the ID even when the
    // configuration has no such event and the texts stay as they were.
    eventData = data;
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* row = config ? config->GetEventInfo(data.ID) : nullptr;
    if (!row) return;
    if (nameText) nameText->SetText(row->tile);
    if (timeText) timeText->SetText(std::to_string(row->time) + SuvexUiLinks::General(TIME_TEXT));
    countText->SetText(Count(data.count));
    if (!descImgList.empty() && !descTextList.empty()) ShowDesc(*row);
    if (itemImg) {
        ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
        itemImg->SetTexture(load ? load->GetIconResources(row->icon) : nullptr);
    }
}

// Packs the nonzero rewards into the slots from the left, in table order. With addmoney 50,
// addheart 0 and addhealth -10, slot 0 shows 50 and slot 1 shows -10, since only zero is skipped.
void SuvexUiEventPageListItem::ShowDesc(const ConfigDefSuvex::SuvexAffairInfo& r) {
    const std::pair<int, const char*> rewards[] = {
        {r.addmoney, "金币"},  {r.addheart, "心情男"},  {r.addhealth, "精力"}, {r.addfavor, "好感度"},
        {r.addtalent, "修养"}, {r.addtheart, "心情女"}, {r.addcharm, "魅力"},  {r.addhot, "活力"},
    };
    size_t next = 0;
    for (const auto& [amount, icon] : rewards) {
        if (amount == 0) continue;
        // The shorter list sets the limit: three icons with two texts show two rewards, and the
        // rest are dropped.
        if (next >= descImgList.size() || next >= descTextList.size()) break;
        if (plat::Image* img = descImgList[next].get()) {
            img->SetSprite(SuvexUiLinks::EventDescIcon(icon));
            img->SetNativeSize();
            img->object()->SetActive(true);
        }
        if (plat::Text* text = descTextList[next].get()) text->SetText(std::to_string(amount));
        ++next;
    }
}

void SuvexUiEventPageListItem::UpdateData() {
    SuvexData* data = SuvexUiLinks::Data();
    const SuvexDataEventListData* owned = data && data->eventList ? data->eventList->GetEvent(eventData.ID) : nullptr;
    // An event that is not found keeps the count last shown.
    if (!owned) return;
    eventData.count = owned->count;
    countText->SetText(Count(eventData.count));
}

void SuvexUiEventPageListItem::Select() { selectImg->object()->SetActive(true); }

void SuvexUiEventPageListItem::UnSelect() { selectImg->object()->SetActive(false); }

void SuvexUiEventPageListItem::Click() {
    if (SuvexUiEventPageList* owner = list.get()) owner->EventItemSelect(this);
}
