/*
 * Builds the sideways list of shop rows for one shop type and sizes its scroll content. Init
 * records the screen width and the content's height and rest position, which Clear and SetShopType
 * rely on later. SetShopType rebuilds the rows from the shop table, while UpdateUi only refreshes
 * those already there.
 */
#include "suvex/ui/store/SuvexUiShopEquipListPage.h"

#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/store/SuvexUiShopEquipListItem.h"

namespace {

float CanvasWidth() {
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    plat::RectTransform* rect = lab && lab->canvasRoot ? plat::RectTransform::Of(lab->canvasRoot.get()) : nullptr;
    return rect ? rect->width() : 0;
}

}  // namespace

void SuvexUiShopEquipListPage::Init() {
    scrollWidth = CanvasWidth();
    plat::RectTransform* content = equipList ? equipList->Content() : nullptr;
    if (!content) return;
    scrollHeight = content->height();
    plat::RectTransform::Of(equipList->object())->SetSize(scrollWidth, scrollHeight);
    scrollPos = content->localPosition();
}

void SuvexUiShopEquipListPage::Clear() {
    for (const auto& item : equipItemList)
        if (item) item->object()->Destroy();
    equipItemList.clear();
    plat::RectTransform* content = equipList ? equipList->Content() : nullptr;
    if (!content) return;
    content->SetLocalPosition(scrollPos);
    // The width starts at 0 and is set again only when the rows outgrow the screen.
    content->SetSize(0, scrollHeight);
}

void SuvexUiShopEquipListPage::SetShopType(int type) {
    if (!equipList) return;
    // Clearing comes before the checks, so a type without rows shows an empty list.
    Clear();
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto rows = config ? config->GetShopList(type) : std::nullopt;
    SuvexResources* res = SuvexUiLinks::Resources();
    plat::RectTransform* content = equipList->Content();
    if (!rows || rows->empty() || !res || !res->shopEquipListItem || !content) return;
    float sum = 0;
    for (const auto* row : *rows) {
        plat::Object* made = res->shopEquipListItem->Instantiate(content->object(), {0, 0, 0}, SuvexUiLinks::Assets());
        SuvexUiShopEquipListItem* item = made ? made->GetComponent<SuvexUiShopEquipListItem>() : nullptr;
        if (!item) {
            if (made) made->Destroy();
            continue;
        }
        plat::RectTransform* rect = plat::RectTransform::Of(made);
        rect->SetLocalScale(1);
        // Init must precede SetData, whose UpdateUi would otherwise return without filling the
        // row.
        item->Init();
        const float w = item->GetWidth();
        const float h = item->GetHeight();
        // Puts the row's centre half its height above the lower edge: with scrollHeight 300 and h
        // 100, y is -150 + 50 = -100.
        rect->SetLocalPosition(sum, -scrollHeight / 2 + h / 2, 0);
        item->SetData(*row);
        equipItemList.push_back(plat::RefOf(item));
        // Rows are 10 apart: widths of 200 put them at x 0, 210 and 420.
        sum += w + 10;
        if (sum > scrollWidth) content->SetSize(sum, scrollHeight);
    }
    // Adds room for the tab bar: with scrollWidth 1000, barWidth 150 and content 1050 wide, 1050 >
    // 850 makes it 1200.
    if (content->width() > scrollWidth - barWidth) content->SetSize(content->width() + barWidth, scrollHeight);
}

void SuvexUiShopEquipListPage::UpdateUi() {
    for (const auto& item : equipItemList)
        if (item) item->UpdateUi();
}
