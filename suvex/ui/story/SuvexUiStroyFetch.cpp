/*
 * Getting a story's files takes two steps. Decide compares the check's three lists with what is
 * already loaded and answers whether to play, download, ask or stop; Load then runs the loading
 * page over the same lists. Both leave their callbacks with the page or tip that will call them,
 * bound to the owner. ShowFailTip reuses the tip that Decide asks with.
 */
#include "suvex/ui/story/SuvexUiStroyFetch.h"

#include <string>
#include <vector>

#include "hux/Hux_UtilNet.h"
#include "platform/core/Log.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/LoadingMgr.h"
#include "shell/SceneTip.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiLoading.h"
#include "suvex/ui/story/SuvexUiStroy.h"
#include "suvex/ui/story/SuvexUiStroyCheck.h"

namespace {

constexpr int kLocalNetwork = 2;

std::string General(int index, const std::vector<std::string>* values = nullptr) {
    return Kelvaro::language ? Kelvaro::language->General(index, values) : std::string();
}

}  // namespace

// `ok` and `stop` are kept only for the ASK result; for the other results neither is called, and
// the caller acts on the returned value alone.
SuvexUiStroyFetch::Need SuvexUiStroyFetch::Decide(const SuvexUiStroyCheck& check, plat::Component& owner,
                                                  std::string_view who, std::function<void()> ok,
                                                  std::function<void()> stop) {
    ::LoadingRes* res =
        Kelvaro::loadingMgr && Kelvaro::loadingMgr->loadingRes ? Kelvaro::loadingMgr->loadingRes.get() : nullptr;
    // Without a resource loader there is nothing to compare the lists with, so the story plays at
    // once.
    if (!res || !res->IsLoadingRes(&check.GetVideoList(), &check.GetAudioList(), &check.GetPictureList()))
        return Need::PLAY;
    SuvexUi* ui = SuvexUiLinks::Ui();
    // Comes before the size is read, so on a local network or during the guide a bad size does not
    // stop the start.
    if (Hux_UtilNet::GetState() == kLocalNetwork || (ui && ui->GuideIsGuideNow())) return Need::DOWNLOAD;
    // Written as a negated comparison so that NaN stops here as well as zero and negative sizes.
    const float size = res->GetDownloadResSize();
    // A bad size: the check has shown its own configuration tip.
    if (!(size > 0)) return Need::STOP;
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) {
        // Never spend mobile data without asking.
        plat::Log(std::string(who) + " : no tip to ask before downloading");
        return Need::STOP;
    }
    const std::vector<std::string> values{SuvexUiStroy::SizeText(size)};
    tip->OpenTip1(General(2, &values), true);
    tip->okBtnClickFun.Set(plat::RefOf(&owner), std::move(ok));
    tip->cancelBtnClickFun.Set(plat::RefOf(&owner), std::move(stop));
    return Need::ASK;
}

bool SuvexUiStroyFetch::Load(const SuvexUiStroyCheck& check, plat::Component& owner, std::function<void()> complete,
                             std::function<void()> fail) {
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiLoading* loading = ui && ui->loading ? ui->loading.get() : nullptr;
    // On false neither callback has been stored, so the caller must go on by itself.
    if (!loading) return false;
    // Both handlers are in place before the loading starts, so a load that ends at once still
    // reaches this owner.
    loading->loadingComplete.Set(plat::RefOf(&owner), std::move(complete));
    loading->loadingFail.Set(plat::RefOf(&owner), std::move(fail));
    loading->StartLoading(&check.GetVideoList(), &check.GetAudioList(), &check.GetPictureList());
    return true;
}

void SuvexUiStroyFetch::ShowFailTip() {
    if (SceneTip* tip = SuvexUiLinks::Tip()) {
        // Drops the OK handler left from the size question, so that pressing OK on this tip does
        // not run it again.
        tip->okBtnClickFun = nullptr;
        tip->OpenTip(General(15), true);
    }
}
