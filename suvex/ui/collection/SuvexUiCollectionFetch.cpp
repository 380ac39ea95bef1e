/*
 * Checks whether videos and voices are present, asks before fetching missing ones, and starts the
 * download overlay. Decide returns at once; on ASK the caller's callback runs later from the tip's
 * OK button and is the place to call Load, which reports its end through callbacks of its own.
 */
#include "suvex/ui/collection/SuvexUiCollectionFetch.h"

#include <utility>

#include "platform/core/Log.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/LoadingMgr.h"
#include "shell/LoadingRes.h"
#include "shell/SceneTip.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiLoading.h"
#include "suvex/ui/story/SuvexUiStroy.h"

namespace {

LoadingRes* Res() {
    return Kelvaro::loadingMgr && Kelvaro::loadingMgr->loadingRes ? Kelvaro::loadingMgr->loadingRes.get() : nullptr;
}

}  // namespace

bool SuvexUiCollectionFetch::IsMissing(const List* videos, const List* audios) {
    LoadingRes* res = Res();
    return res && res->IsLoadingRes(videos, audios, nullptr);
}

SuvexUiCollectionFetch::Need SuvexUiCollectionFetch::Decide(const List* videos, const List* audios,
                                                            plat::Component& owner, std::function<void()> ok) {
    LoadingRes* res = Res();
    if (!res || !res->IsLoadingRes(videos, audios, nullptr)) return Need::PLAY;
    // The call takes no lists, so it has to follow the check of these ones. The test below also
    // stops on NaN, which is not greater than 0.
    const float size = res->GetDownloadResSize();
    // A bad size: the check has shown its own configuration tip.
    if (!(size > 0)) return Need::STOP;
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) {
        plat::Log("SuvexUiCollectionFetch : no tip to ask before downloading");
        return Need::STOP;
    }
    const std::vector<std::string> values{SuvexUiStroy::SizeText(size)};
    tip->OpenTip1(Kelvaro::language ? Kelvaro::language->General(2, &values) : std::string(), true);
    tip->okBtnClickFun.Set(plat::RefOf(&owner), std::move(ok));
    // The tip is shared, so a cancel handler left by an earlier question must not run for this
    // one.
    tip->cancelBtnClickFun = nullptr;
    return Need::ASK;
}

bool SuvexUiCollectionFetch::Load(const List* videos, const List* audios, bool wardrobe, plat::Component& owner,
                                  std::function<void()> complete, std::function<void()> fail) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiLoading* loading = ui && ui->loading ? ui->loading.get() : nullptr;
    // False means neither callback was set, so the caller has to undo any waiting state itself.
    if (!loading) return false;
    // Both callbacks are in place before the start, so a load that ends at once still reports.
    loading->loadingComplete.Set(plat::RefOf(&owner), std::move(complete));
    loading->loadingFail.Set(plat::RefOf(&owner), std::move(fail));
    if (wardrobe)
        loading->StartLoadingWardrobeRes(videos, audios);
    else
        loading->StartLoading(videos, audios, nullptr);
    return true;
}

void SuvexUiCollectionFetch::Tell(const std::string& text) {
    if (SceneTip* tip = SuvexUiLinks::Tip()) {
        // Cleared first, or OK on this plain message could run the action of an earlier question.
        tip->okBtnClickFun = nullptr;
        tip->OpenTip(text, true);
    }
}
