/*
 * Shows download progress as a text and a bar over a loading picture. Init sets the zero state and
 * may hide the progress widgets; SetProgress then updates text and bar from one value.
 */
#include "suvex/ui/story/SuvexUiLoadingPage.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/story/SuvexUiStroyTemplates.h"

namespace {

std::string LoadingText(const std::string& percent) {
    // Without the language texts the bare number is shown.
    if (!Kelvaro::language || !Kelvaro::language->suvex) return percent;
    const std::vector<std::string> values{percent};
    return Kelvaro::language->suvex->Loading(1, &values);
}

}  // namespace

// The result is cut, not rounded: 0.5 gives "50", and 0.12345 gives "12.345", which becomes
// "12.34". A value that is not finite gives "0".
std::string SuvexUiLoadingPage::Percent(float value) {
    const float percent = value * 100;
    if (!std::isfinite(percent)) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(percent));
    std::string out(buf);
    if (out == "-0") out = "0";
    return out.size() > 5 ? out.substr(0, 5) : out;
}

void SuvexUiLoadingPage::Init() {
    progressText->SetText(LoadingText("0"));
    progressBar->SetFillAmount(0);
    if (bgImg) {
        SuvexResources* r = SuvexUiLinks::Resources();
        plat::TexturePtr bg =
            SuvexUiStroyTemplates::Found(r ? r->GetLoadingBgTexture() : nullptr, "loading background");
        bgImg->SetTexture(bg);
        // The native size comes from the texture, so it is applied only when one was found.
        if (bg) bgImg->SetNativeSize();
    }
    const ConfigSuvex* config = SuvexUiLinks::Config();
    const auto* base = config ? config->GetSuvexBase() : nullptr;
    // The widgets are only hidden, so SetProgress can go on writing to them.
    if (base && base->isCloseGameLoadingBar == 1) {
        progressBarBg->object()->SetActive(false);
        progressBar->object()->SetActive(false);
        progressText->object()->SetActive(false);
    }
}

void SuvexUiLoadingPage::SetProgress(float value) {
    progressText->SetText(LoadingText(Percent(value)));
    progressBar->SetFillAmount(value);
}
