/*
 * Offers the remaining download and reports how it ended. Show puts the current remaining size
 * into the question, and OK hands the work to the shared overlay in SuvexUi with this dialog's two
 * callbacks attached. Either callback closes the dialog and opens a tip, so the dialog itself
 * stays active while the download runs.
 */
#include "suvex/ui/settings/SuvexUiGameSetLoading.h"

#include <string>

#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/SceneTip.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/SuvexUiLoading.h"

namespace {

LoadingRes* Res() {
    return Kelvaro::loadingMgr && Kelvaro::loadingMgr->loadingRes ? Kelvaro::loadingMgr->loadingRes.get() : nullptr;
}

void OpenTip(int text) {
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    tip->okBtnClickFun = nullptr;
    tip->OpenTip(LanguageSuvex().GameSet(text), true);
}

// The float as decimal text, without trailing zeros.
std::string Decimal(float value) {
    // std::to_string writes six decimals: 12.5 becomes "12.500000" and is cut to "12.5", while 3
    // becomes "3.000000", then "3." and finally "3".
    std::string text = std::to_string(value);
    // Zeros are cut only when there is a point; otherwise a text such as "100" would shrink to
    // "1".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

float SuvexUiGameSetLoading::ResidueSize() {
    LoadingRes* res = Res();
    return res ? res->GetResidueResSize() : 0.0f;
}

void SuvexUiGameSetLoading::Init() {
    titleText->SetText(LanguageSuvex().GameSet(22));
    tipText->SetText("");
    auto self = plat::RefOf(this);
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    okBtn->onClick.Set(self, [this] { OkBtnClick(); });
    cancelBtn->onClick.Set(self, [this] { CancelBtnClick(); });
    Hide();
}

void SuvexUiGameSetLoading::Show() {
    // Read at every Show, so the text follows what has been downloaded since.
    const LanguageSuvex::List size{Decimal(ResidueSize())};
    tipText->SetText(LanguageSuvex().GameSet(6, &size));
    object()->SetActive(true);
}

void SuvexUiGameSetLoading::Hide() { object()->SetActive(false); }

void SuvexUiGameSetLoading::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
}

void SuvexUiGameSetLoading::CancelBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
}

void SuvexUiGameSetLoading::OkBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (!ui || !ui->loading) return;
    auto self = plat::RefOf(this);
    // Both callbacks are attached before the start, so a result that arrives at once is not
    // missed.
    ui->loading->loadingComplete.Set(self, [this] { LoadingResComplete(); });
    ui->loading->loadingFail.Set(self, [this] { LoadingResFail(); });
    LoadingRes* res = Res();
    // The overlay is started with a count of 0 when there is no resource loader.
    ui->loading->StartLoadingResidueRes(res ? res->GetDownLoadCount() : 0);
}

void SuvexUiGameSetLoading::LoadingResComplete() {
    Hide();
    OpenTip(7);
}

void SuvexUiGameSetLoading::LoadingResFail() {
    Hide();
    OpenTip(8);
}
