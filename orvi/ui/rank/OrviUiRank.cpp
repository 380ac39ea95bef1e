/*
 * Runs the ranking pop-up with its current and last lists. Open resets it, selects the current tab
 * and requests the current ranking; GetCurrentRankComplete and GetLastRankComplete then fill the
 * rows from the data layer. Rows are built when a list has none and are reused afterwards, so
 * later results only refresh them. Init records the scroll positions that Clear restores, so it
 * has to come first.
 */
#include "orvi/ui/rank/OrviUiRank.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiRulePage.h"
#include "orvi/ui/rank/OrviUiRankItem.h"
#include "orvi/ui/shop/OrviUiEquipNumInfo.h"
#include "platform/content/Bundle.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"

namespace {

plat::Image* ImageOf(plat::Component* c) { return c ? c->object()->GetComponent<plat::Image>() : nullptr; }

// A null sprite is still set, but the image keeps its size, as there is no native size to take.
void ShowTab(plat::Image* img, const plat::TexturePtr& sprite) {
    if (!img) return;
    img->SetSprite(sprite);
    if (sprite) img->SetNativeSize();
}

}  // namespace

// Finds an icon in a fixed order: an installed icon source answers alone, then the loader is asked
// by name, then its icon bundle. The result, null included, passes through Found together with a
// label naming the icon.
plat::TexturePtr OrviUiRank::IconTexture(const std::string& name) {
    if (OrviUiIcons::Current().icon) return OrviUiIcons::GetIcon(name);
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::TexturePtr found = load ? load->GetIconResources(name) : nullptr;
    // Then the icon bundle of the downloaded content.
    if (plat::BundlePtr bundle = !found && load ? load->GetIconResources() : nullptr) found = bundle->GetTexture(name);
    return OrviUiIcons::Found(found, "icon " + name);
}

void OrviUiRank::Init() {
    auto self = plat::RefOf(this);
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    currentBtn->onClick.Set(self, [this] { CurrentBtnClick(); });
    lastBtn->onClick.Set(self, [this] { LastBtnClick(); });
    helpBtn->onClick.Set(self, [this] { HelpBtnClick(); });
    // Set up before the Close below, which also closes the rule page.
    rulePage->Init();
    currentBtnImg = plat::RefOf(ImageOf(currentBtn.get()));
    lastBtnImg = plat::RefOf(ImageOf(lastBtn.get()));
    // The resting position is read before Close, because Clear writes it back to the content.
    // Closing first would move the list to an unmeasured position.
    if (plat::RectTransform* content = currentList ? currentList->Content() : nullptr)
        currentListPos = content->localPosition();
    if (plat::RectTransform* view = currentList ? plat::RectTransform::Of(currentList->object()) : nullptr) {
        currentListWidth = view->width();
        currentListHeight = view->height();
    }
    if (plat::RectTransform* content = lastList ? lastList->Content() : nullptr) lastListPos = content->localPosition();
    if (plat::RectTransform* view = lastList ? plat::RectTransform::Of(lastList->object()) : nullptr) {
        lastListWidth = view->width();
        lastListHeight = view->height();
    }
    Close();
}

void OrviUiRank::Open() {
    Clear();
    object()->SetActive(true);
    // The gains of a like rise over this pop-up only.
    if (OrviUi* ui = OrviUiLinks::Ui(); ui && ui->equipNumInfo) ui->equipNumInfo->SetOwner(this);
    // Shares the button's handler, so opening the pop-up also plays the button sound.
    CurrentBtnClick();
    // Comes after Clear, which blanks both counters.
    UpdateUi();
    if (CommandOrvi* command = OrviUiLinks::Command()) command->GetCurrentRankList();
}

void OrviUiRank::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiRank::Clear() {
    // The current rows stay hidden until GetCurrentRankComplete shows them again, so an old
    // ranking is not seen while the new one is on its way.
    for (auto& row : currentItemList)
        if (row) row->object()->SetActive(false);
    if (plat::RectTransform* content = currentList ? currentList->Content() : nullptr)
        content->SetLocalPosition(currentListPos);
    if (plat::RectTransform* content = lastList ? lastList->Content() : nullptr) content->SetLocalPosition(lastListPos);
    currentList->object()->SetActive(false);
    lastList->object()->SetActive(false);
    rulePage->Close();
    freeText->SetText("");
    equipText->SetText("");
}

void OrviUiRank::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    const ConfigOrvi* config = OrviUiLinks::Config();
    if (!data) return;
    // Shows the free likes against their maximum, as in "2/5".
    if (freeText && data->role)
        freeText->SetText(std::to_string(data->role->rankFavorFree) + "/" + std::to_string(data->role->rankFavorMax));
    const auto* base = config ? config->GetBase() : nullptr;
    // The item to count is named by the base config; without that row the text is 0.
    if (equipText && data->bag)
        equipText->SetText(std::to_string(base ? data->bag->GetItemCount(base->rankFavorItemID) : 0));
}

// Refreshes the first row that shows this character and stops; an id that is not listed changes
// nothing.
void OrviUiRank::UpdateCurrentItem(int characterID) {
    for (auto& row : currentItemList)
        if (row && row->GetCharacterID() == characterID) {
            row->UpdateCurrentUi();
            return;
        }
}

// Stacks count rows downwards from the top of the content and adds them to rows. An empty list, or
// no content or row template, builds nothing.
void OrviUiRank::BuildRows(plat::ScrollRect* list, float width, size_t count, bool isLast,
                           std::vector<plat::Ref<OrviUiRankItem>>& rows) {
    plat::RectTransform* content = list ? list->Content() : nullptr;
    if (!content || count == 0 || !itemObj) return;
    float y = 0;
    for (size_t i = 0; i < count; ++i) {
        std::string error;
        plat::Object* made = itemObj->Instantiate(content->object(), {0, y, 0}, OrviUiLinks::Assets(), &error);
        OrviUiRankItem* row = made ? made->GetComponent<OrviUiRankItem>() : nullptr;
        if (!row) {
            plat::Log("OrviUiRank: no row: " + error);
            // Logs and removes an object that lacks the row component, so it does not linger in
            // the list.
            if (made) made->Destroy();
            return;
        }
        row->Init();
        // Ranks count from 1 while the index starts at 0.
        row->SetRank(static_cast<int>(i) + 1);
        row->SetIsLastItem(isLast);
        rows.push_back(plat::RefOf(row));
        // Down is negative: with rows 100 high the first sits at 0, the second at -100, and after
        // 12 rows y is -1200.
        y -= row->GetHeight();
    }
    // Grows the content but never shrinks it. Those 12 rows need 1200, so a content 800 high
    // becomes 1200, while 5 rows need 500 and leave it as it is.
    if (-y > content->height()) content->SetSize(width, -y);
}

void OrviUiRank::GetCurrentRankComplete() {
    OrviData* data = OrviUiLinks::Data();
    // Built only while there are no rows, so a repeated result does not add a second set.
    if (currentItemList.empty() && data && data->rank)
        BuildRows(currentList.get(), currentListWidth, data->rank->GetCurrentList().size(), false, currentItemList);
    for (auto& row : currentItemList)
        if (row) {
            row->UpdateCurrentUi();
            row->object()->SetActive(true);
        }
}

void OrviUiRank::GetLastRankComplete() {
    OrviData* data = OrviUiLinks::Data();
    if (lastItemList.empty() && data && data->rank)
        BuildRows(lastList.get(), lastListWidth, data->rank->GetLastList().size(), true, lastItemList);
    // Clear does not hide these rows one by one, so they need no showing here; the list around
    // them is switched by the tab.
    for (auto& row : lastItemList)
        if (row) row->UpdateLastUi();
}

// Exactly one list is visible at a time, and both tab images change with it.
void OrviUiRank::SelectTab(bool current) {
    currentList->object()->SetActive(current);
    lastList->object()->SetActive(!current);
    ShowTab(currentBtnImg.get(), current ? currnetBtnSelectSprite : currnetBtnNoSelectSprite);
    ShowTab(lastBtnImg.get(), current ? lastBtnNoSelectSprite : lastBtnSelectSprite);
}

void OrviUiRank::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiRank::CurrentBtnClick() {
    OrviUiLinks::PlayBtnSound();
    SelectTab(true);
}

void OrviUiRank::LastBtnClick() {
    OrviUiLinks::PlayBtnSound();
    SelectTab(false);
}

void OrviUiRank::HelpBtnClick() {
    OrviUiLinks::PlayBtnSound();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* tip = config ? config->GetTipInfo() : nullptr;
    // Without a config the page still opens, with an empty text.
    rulePage->Open(tip ? tip->rankrule : std::string());
}
