/*
 * Lists the outfits in a grid of three columns, previews the one selected and applies the one
 * used. SelectItem and UseItem first check whether files must be fetched; if so, Download hands
 * them to the loading overlay, and DownloadComplete carries on with what the kind of fetch left to
 * do. The wanted names wait in loadWardrobeVideo and loadBgVideoID meanwhile, and Clear empties
 * them, so a download that ends after closing starts nothing. Playing, pausing and resuming go out
 * through function members.
 */
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobeItem.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/LoadingRes.h"

namespace {

using List = std::vector<std::string>;

// The names that are set: an outfit may have fewer than four voices.
List Named(List names) {
    std::erase_if(names, [](const std::string& n) { return n.empty(); });
    return names;
}

// Whether any of the files must be fetched first.
bool IsMissing(const List& videos, const List& voices) {
    // Without a loading manager nothing counts as missing, so the callers go straight on to
    // playing.
    LoadingMgr* mgr = Kelvaro::loadingMgr ? Kelvaro::loadingMgr.get() : nullptr;
    if (!mgr || !mgr->loadingRes || (videos.empty() && voices.empty())) return false;
    return mgr->loadingRes->IsLoadingRes(&videos, &voices, nullptr);
}

float SelectInterval() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    return base ? base->wardrobeSelectInterval : 0;
}

int IndexBgID() {
    OrviData* data = OrviUiLinks::Data();
    return data && data->role ? data->role->indexBgID : 0;
}

void ChangeIndexBg(int id) {
    if (CommandOrvi* command = OrviUiLinks::Command()) command->ChangeIndexBg(id);
}

}  // namespace

void OrviUiCompanyWardrobe::Init() {
    if (closeBtn) closeBtn->onClick.Set(SelfRef(), [this] { Close(); });
    // Must come before BuildItems, which places the rows by the scroll width stored here, and
    // before Close, whose Clear moves the content back to the stored position.
    RememberScroll();
    BuildItems();
    Close();
}

void OrviUiCompanyWardrobe::RememberScroll() {
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    if (!content) return;
    scrollPos = content->localPosition();
    const plat::Vec2 size = plat::RectTransform::Of(itemScroll->object())->size();
    scrollWidth = size.x;
    scrollHeight = size.y;
}

void OrviUiCompanyWardrobe::BuildItems() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr;
    // Built once; later changes only refresh the rows.
    if (!config || !itemObj || !content || !itemList.empty()) return;
    const auto rows = config->GetWardrobeList();
    if (!rows || rows->empty()) return;
    float w = 0, h = 0;
    const float W = scrollWidth;
    size_t i = 0;
    for (const auto* row : *rows) {
        std::string error;
        plat::Object* made = itemObj->Instantiate(content->object(), {0, 0, 0}, OrviUiLinks::Assets(), &error);
        Item* item = made ? made->GetComponent<Item>() : nullptr;
        // The build ends at the first row that can't be made; the rows made so far stay, and the
        // content height below counts only those.
        if (!item) {
            plat::Log("OrviUiCompanyWardrobe: no outfit row: " + error);
            if (made) made->Destroy();
            break;
        }
        // The first row's size sets the grid for all of them; the 10 added to the height is the
        // gap between lines.
        if (i == 0) {
            w = item->GetWidth();
            h = item->GetHeight() + 10;
        }
        // With W = 640 and w = 200 the three columns get x = 10, 220 and 430. With h = 310, items
        // 0 to 2 lie at y = 0 and items 3 to 5 at -310.
        const float x = W * 0.5f - w - w * 0.5f - 10 + static_cast<float>(i % 3) * (10 + w);
        const float y = -static_cast<float>(i / 3) * h;
        // Each row is found by its own name: "item_0", "item_1" ...
        made->SetName(made->name() + "_" + std::to_string(i));
        auto* rect = plat::RectTransform::Of(made);
        rect->SetLocalScale(1);
        rect->SetLocalPosition(x, y, 0);
        item->wardrobe = plat::RefOf(this);
        item->Init();
        item->SetData(row);
        itemList.push_back(plat::RefOf(item));
        ++i;
    }
    // Rounds up to whole lines: 7 items give (7 + 2) / 3 = 3 lines. The content only grows, so a
    // short list keeps the height it had.
    const float total = static_cast<float>((i + 2) / 3) * h;
    if (total > content->height()) content->SetSize(W, total);
}

void OrviUiCompanyWardrobe::Open() {
    // Clear also drops the last selection and its lock, so each opening starts at the stored
    // scroll position with nothing selected.
    Clear();
    UpdateUi();
    object()->SetActive(true);
}

void OrviUiCompanyWardrobe::Close() {
    Clear();
    object()->SetActive(false);
}

bool OrviUiCompanyWardrobe::IsOpen() const { return object()->activeSelf(); }

void OrviUiCompanyWardrobe::Clear() {
    if (plat::RectTransform* content = itemScroll ? itemScroll->Content() : nullptr)
        content->SetLocalPosition(scrollPos);
    currentSelectItem.reset();
    for (auto& item : itemList)
        if (item && item->itemImg) item->itemImg->SetSprite(normalSprite);
    startSelectTime = 0;
    selectLocked_ = false;
    // The overlay's download itself is not stopped here; only the names its completion would act
    // on are dropped.
    ForgetDownload();
}

void OrviUiCompanyWardrobe::ForgetDownload() {
    loadBgVideoID = 0;
    loadWardrobeVideo.clear();
}

void OrviUiCompanyWardrobe::Run(float time) {
    // Ends the pause that SelectItem starts. The time passed in has to be on the same clock as
    // FrameLoop's Now. Without a config the interval is 0, and the next Run unlocks.
    if (selectLocked_ && time - startSelectTime >= SelectInterval()) {
        startSelectTime = 0;
        selectLocked_ = false;
    }
}

void OrviUiCompanyWardrobe::UpdateUi() {
    for (auto& item : itemList)
        if (item) item->UpdateUi();
}

// Prefers the selected item, then the one whose video is the current background, then the first
// that exists. The second case really selects the item, with its highlight, lock and preview; the
// last only returns it.
OrviUiCompanyWardrobe::Item* OrviUiCompanyWardrobe::GetVideoItem() {
    if (currentSelectItem) return currentSelectItem.get();
    const int bg = IndexBgID();
    for (auto& item : itemList)
        if (item && item->GetVideoID() == bg) {
            SelectItem(item.get());
            return currentSelectItem.get();
        }
    for (auto& item : itemList)
        if (item) return item.get();
    return nullptr;
}

void OrviUiCompanyWardrobe::SelectItem(Item* item) {
    // While the lock holds, further selections are dropped, not queued.
    if (!item || selectLocked_) return;
    startSelectTime = plat::FrameLoop::Current().Now();
    selectLocked_ = true;
    for (auto& row : itemList)
        if (row && row->itemImg) row->itemImg->SetSprite(row.get() == item ? selectSprite : normalSprite);
    currentSelectItem = plat::RefOf(item);
    // Stored before the download starts, because DownloadComplete takes the name from here.
    loadWardrobeVideo = item->GetWardrobeVideoName();
    const List preview = Named({loadWardrobeVideo});
    if (IsMissing(preview, {}))
        Download(Fetch::PREVIEW, preview, {});
    else
        PlayWardrobeVideo(loadWardrobeVideo);
}

void OrviUiCompanyWardrobe::UseItem(Item* item) {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* bgRow = item && config ? config->GetVideo(item->GetVideoID()) : nullptr;
    if (!bgRow) return;
    const List preview = Named({item->GetWardrobeVideoName()});
    const List voices = Named({item->GetAudio0(), item->GetAudio1(), item->GetAudio2(), item->GetAudio3()});
    const List background = Named({bgRow->name});
    // Both are set before the cases below, since each path that ends in DownloadComplete reads
    // them there.
    loadWardrobeVideo = item->GetWardrobeVideoName();
    loadBgVideoID = item->GetVideoID();
    // Voices are checked together with the preview, so a false here means that both are on the
    // device.
    const bool a = IsMissing(preview, voices);
    const bool b = IsMissing(background, {});
    if (b && !a) {
        // The preview can start at once; the overlay's start callback pauses it, and the
        // BACKGROUND completion resumes it and then changes the background.
        PlayWardrobeVideo(loadWardrobeVideo);
        Download(Fetch::BACKGROUND, background, voices);
    } else if (a && !b) {
        // The background needs no download, so the change is sent now; the PREVIEW_VOICES
        // completion then only plays the preview.
        ChangeIndexBg(loadBgVideoID);
        Download(Fetch::PREVIEW_VOICES, preview, voices);
    } else if (a && b) {
        List videos = preview;
        videos.insert(videos.end(), background.begin(), background.end());
        // Neither can go ahead alone, so the preview and the background change both wait for the
        // one combined download.
        Download(Fetch::ALL, videos, voices);
    } else {
        // All on the device: no overlay, both at once.
        DownloadComplete(Fetch::ALL);
    }
}

void OrviUiCompanyWardrobe::Download(Fetch kind, const List& videos, const List& voices) {
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiLoadingRes* overlay = ui ? ui->loadingRes.get() : nullptr;
    if (!overlay) {
        plat::Log("OrviUiCompanyWardrobe: no download overlay");
        // Taken as a failed download, so the stored names are dropped and the video resumes.
        DownloadFail();
        return;
    }
    // The callbacks are set before LoadingRes so that they are in place when it starts. The kind
    // is captured by value and tells the completion which steps are still open.
    overlay->loadingStartFun.Set(SelfRef(), [this] { PauseVideo(); });
    overlay->loadingCompleteFun.Set(SelfRef(), [this, kind] { DownloadComplete(kind); });
    overlay->loadingFailFun.Set(SelfRef(), [this] { DownloadFail(); });
    overlay->LoadingRes(videos, voices, {}, true);
}

void OrviUiCompanyWardrobe::DownloadComplete(Fetch kind) {
    // Names forgotten by a Clear (the wardrobe was closed meanwhile) leave
    // nothing to play and nothing to send.
    const std::string preview = loadWardrobeVideo;
    const int bgID = loadBgVideoID;
    // Forgotten before anything plays or is sent, so a second completion for the same request
    // would find nothing to do.
    ForgetDownload();
    switch (kind) {
        case Fetch::BACKGROUND:
            // Leaves before ResumeVideo, so a wardrobe closed meanwhile does not start its video
            // again.
            if (bgID == 0) return;
            ResumeVideo();
            ChangeIndexBg(bgID);
            break;
        case Fetch::PREVIEW:
        case Fetch::PREVIEW_VOICES:
            if (!preview.empty()) PlayWardrobeVideo(preview);
            break;
        case Fetch::ALL:
            if (!preview.empty()) PlayWardrobeVideo(preview);
            if (bgID != 0) ChangeIndexBg(bgID);
            break;
    }
}

void OrviUiCompanyWardrobe::DownloadFail() {
    // The selection and its highlight stay; only the pending preview and background change are
    // given up.
    ForgetDownload();
    ResumeVideo();
}

void OrviUiCompanyWardrobe::WardrobeBuyFail(int result) {
    // The failure tip is shown only while the company page is the current one.
    if (!IsOwnPage()) return;
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->CompanyWardrobeBuyFail(result);
}

void OrviUiCompanyWardrobe::PlayWardrobeVideo(const std::string& name) { playWardrobeVideoFun(name); }

void OrviUiCompanyWardrobe::PauseVideo() { pauseVideoFun(); }

void OrviUiCompanyWardrobe::ResumeVideo() { resumeVideoFun(); }

bool OrviUiCompanyWardrobe::IsOwnPage() const {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui && ui->IsPageCompany();
}
