/*
 * Builds the column of activity buttons, keeps one selected, and fetches that activity's banner
 * through the loading manager's URL loader. Show and UpdateUi build the buttons and select the
 * first; SelectBtn then fills the page and either shows a picture already held or starts a
 * download. The loader answers through two handlers, which compare the reported address with the
 * selected record, because an answer may belong to another request. Hide detaches those handlers
 * and empties the screen, so it can be built again.
 */
#include "suvex/ui/activity/SuvexUiActivity.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/LoadingUrl.h"
#include "shell/SceneWaitMask.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataActivity.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/activity/SuvexUiActivityBtn.h"
#include "suvex/ui/activity/SuvexUiActivityPage.h"
#include "suvex/ui/store/SuvexUiEquipItem.h"
#include "suvex/ui/store/SuvexUiEquipTip.h"

// Null while there is no loading manager, so callers test the result.
LoadingUrl* SuvexUiActivity::Loader() { return Kelvaro::loadingMgr ? Kelvaro::loadingMgr->loadingUrl.get() : nullptr; }

void SuvexUiActivity::Init() {
    // The original place and size of the list content are saved before Hide runs at the end,
    // because Hide calls Clear, which writes these values back.
    if (btnList && btnList->Content()) {
        plat::RectTransform* content = btnList->Content();
        btnListPos = content->localPosition();
        btnListWidth = content->width();
        btnListHeight = content->height();
    }
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    if (activityPage) {
        activityPage->activity = plat::RefOf(this);
        activityPage->Init();
    }
    Hide();
}

// Expects a screen emptied by Hide, since it adds buttons without removing earlier ones. The
// DisarmIndexEffects call here is paired with RearmIndexEffects in CloseBtnClick.
void SuvexUiActivity::Show() {
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->DisarmIndexEffects();
    SuvexUiLinks::MoveWaitMask(object());
    if (ui) ui->MovePrizeTip(object(), 0);
    if (btnList && btnList->Content()) btnList->Content()->SetLocalPosition(btnListPos);
    object()->SetActive(true);
    CreateBtnListItem();
    if (!btnItemList.empty() && btnItemList.front()) SelectBtn(btnItemList.front().get());
}

// The rebuild destroys the old buttons, so the selection returns to the first activity whichever
// one was selected before.
void SuvexUiActivity::UpdateUi() {
    if (!IsShow()) return;
    Clear();
    CreateBtnListItem();
    if (!btnItemList.empty() && btnItemList.front()) SelectBtn(btnItemList.front().get());
}

void SuvexUiActivity::CreateBtnListItem() {
    SuvexResources* resources = SuvexUiLinks::Resources();
    SuvexData* data = SuvexUiLinks::Data();
    if (!resources || !resources->activityBtnItem || !data || !data->activity) return;
    plat::RectTransform* content = btnList ? btnList->Content() : nullptr;
    if (!content) return;
    const auto& list = data->activity->GetActivityList();
    float y = 0;
    float sum = 0;
    for (const SuvexDataActivityItem& item : list) {
        plat::Object* obj =
            resources->activityBtnItem->Instantiate(content->object(), {0, 0, 0}, SuvexUiLinks::Assets());
        SuvexUiActivityBtn* btn = obj ? obj->GetComponent<SuvexUiActivityBtn>() : nullptr;
        if (!btn) {
            if (obj) obj->Destroy();
            // A template that yields no button ends the whole build, as the next record would use
            // the same template.
            return;
        }
        // Named by the activity, so automation can pick one.
        obj->SetName(obj->name() + "_" + std::to_string(item.ID));
        btn->owner = plat::RefOf(this);
        btn->Init();
        btn->SetData(&item);
        btnItemList.push_back(plat::RefOf(btn));
        plat::RectTransform::Of(obj)->SetLocalPosition(content->width(), y, 0);
        sum += btn->GetBtnHeight();
        // Grows the content only when the buttons outgrow it. With a height of 300 and buttons of
        // 120, the rows sit at 0, -120 and -240, and the third raises the height to 360.
        if (sum > content->height()) content->SetSize(btnListWidth, sum);
        y -= btn->GetBtnHeight();
    }
}

void SuvexUiActivity::SelectBtn(SuvexUiActivityBtn* btn) {
    DestroyEquipTip();
    if (selectBtn) selectBtn->UnSelect();
    selectBtn = plat::RefOf(btn);
    // The tries are counted per selection, so picking a button again gives its banner a fresh
    // allowance.
    bannerStarts_ = 0;
    bannerFullUrl_.clear();
    if (!btn) return;
    btn->Select();
    const SuvexDataActivityItem* item = btn->GetActivityData();
    if (activityPage) {
        activityPage->activityID = item ? item->ID : 0;
        activityPage->UpdateUi();
    }
    if (!item) return;
    LoadingUrl* loader = Loader();
    // No download starts if the picture is here, there is no loader, or the loader is busy. The
    // handlers are removed too, so an answer still due for an earlier selection does not reach
    // this screen.
    if (item->imgTexture || !loader || loader->IsLoading()) {
        ClearLoader();
        ShowBanner();
        return;
    }
    auto self = SelfRef();
    // Both handlers are set before StartBanner because the loader can answer an empty address
    // within the start call.
    loader->loadingComplete.Set(
        self, [this](plat::TexturePtr picture, const std::string& url) { UrlLoadingComplete(picture, url); });
    loader->loadingFail.Set(self,
                            [this](plat::TexturePtr picture, const std::string& url) { UrlLoadingFail(picture, url); });
    StartBanner();
}

void SuvexUiActivity::StartBanner() {
    LoadingUrl* loader = Loader();
    const SuvexDataActivityItem* item = selectBtn ? selectBtn->GetActivityData() : nullptr;
    if (!loader || !item || bannerStarts_ >= BANNER_TRIES) return;
    // Counted before the request, so a further start made from an answer inside that call already
    // sees this one.
    ++bannerStarts_;
    bannerFullUrl_.clear();
    loader->StartLoadingTexture(item->imgUrl);
    // An empty address has been answered already; otherwise the loader now
    // holds the full address its failure will name.
    if (loader->IsLoading()) bannerFullUrl_ = loader->loadingUrl;
}

// A matching address means the selected banner has arrived. Any other address belongs to a
// different request that has now ended, so the selected banner is asked for again, within
// BANNER_TRIES.
void SuvexUiActivity::UrlLoadingComplete(const plat::TexturePtr& picture, const std::string& url) {
    const SuvexDataActivityItem* item = selectBtn ? selectBtn->GetActivityData() : nullptr;
    if (!item) return;
    if (item->imgUrl == url) {
        ClearLoader();
        const int id = item->ID;
        SuvexData* data = SuvexUiLinks::Data();
        if (data && data->activity) data->activity->SaveUrlImg(picture, id);
        // The picture was saved in the stored list, while the button holds a copy of the record.
        // UpdateData renews that copy before ShowBanner reads it, and may empty it, so item is not
        // used after this point.
        selectBtn->UpdateData();
        ShowBanner();
    } else if (!item->imgTexture) {
        StartBanner();
    }
}

// A failure of the selected banner itself ends the attempt and is logged. A failure naming another
// address leads to a new start, which counts as a try. An answer with neither picture nor address
// is ignored.
void SuvexUiActivity::UrlLoadingFail(const plat::TexturePtr& picture, const std::string& url) {
    if (!picture && url.empty()) return;
    const SuvexDataActivityItem* item = selectBtn ? selectBtn->GetActivityData() : nullptr;
    if (!item) return;
    // The loader names a failure by its full address.
    if (item->imgUrl == url || (!bannerFullUrl_.empty() && bannerFullUrl_ == url)) {
        ClearLoader();
        plat::Log("SuvexUiActivity : banner " + item->imgUrl + " failed");
    } else if (!item->imgTexture) {
        StartBanner();
    }
}

void SuvexUiActivity::ShowBanner() {
    const SuvexDataActivityItem* item = selectBtn ? selectBtn->GetActivityData() : nullptr;
    urlImg->SetTexture(item ? item->imgTexture : nullptr);
}

void SuvexUiActivity::OpenEquipTip(SuvexUiEquipItem* item) {
    if (!item) return;
    DestroyEquipTip();
    SuvexUiEquipTip* tip = SuvexUiEquipTip::Make(item->object()->parent(), item->GetEquipItemData().ID);
    if (!tip) return;
    equipTip = plat::RefOf(tip);
    // Left edges together, the tip's reference point on the item's top edge.
    plat::RectTransform* itemRect = plat::RectTransform::Of(item->object());
    // The tip shares the item's parent, so local positions can be combined. An item at x 100, 80
    // wide at scale 0.5, with a tip 200 wide gives 100 - 20 + 100 = 180, which puts both left
    // edges at 80 when their pivots are centred.
    const plat::Vec3 p = itemRect->localPosition();
    const plat::Vec3 s = itemRect->localScale();
    plat::RectTransform::Of(tip->object())
        ->SetLocalPosition(p.x - item->GetWidth() * s.x / 2 + tip->Width() / 2, p.y + item->GetHeight() * s.y / 2, p.z);
}

void SuvexUiActivity::DestroyEquipTip() {
    if (equipTip) equipTip->object()->Destroy();
    equipTip = {};
}

// The selection is released while its button still exists, and the content gets its saved size
// back so that the next build grows from there.
void SuvexUiActivity::Clear() {
    if (selectBtn) selectBtn->UnSelect();
    selectBtn = {};
    DestroyEquipTip();
    for (auto& btn : btnItemList)
        if (btn) btn->object()->Destroy();
    btnItemList.clear();
    activityPage->Clear();
    if (btnList && btnList->Content()) {
        btnList->Content()->SetLocalPosition(btnListPos);
        btnList->Content()->SetSize(btnListWidth, btnListHeight);
    }
}

// Removes the handlers without stopping the download, which belongs to the loader and can outlast
// this screen.
void SuvexUiActivity::ClearLoader() {
    LoadingUrl* loader = Loader();
    if (!loader) return;
    loader->loadingComplete.Clear();
    loader->loadingFail.Clear();
}

// Does not call RearmIndexEffects; CloseBtnClick does that itself, whereas the page's GoBtnClick
// hides the screen to open another.
void SuvexUiActivity::Hide() {
    ClearLoader();
    Clear();
    object()->SetActive(false);
}

void SuvexUiActivity::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->RearmIndexEffects();
}
