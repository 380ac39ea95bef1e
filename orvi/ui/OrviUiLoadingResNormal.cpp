/*
 * Draws the state of a download as a text and a bar, over a background chosen by the selected
 * game. Open does not reset the progress, so a new run calls Clear first, as OrviUiLoadingRes
 * does.
 */
#include "orvi/ui/OrviUiLoadingResNormal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"

std::string OrviUiLoadingResNormal::PlainDecimal(float value) {
    if (!std::isfinite(value)) return "0";
    // Seven significant digits, as a float prints: a sum of sizes such as
    // 0.005 + 0.005 shows as 0.01, not 0.010000001.
    char digits[32];
    // %g may give an exponent, which the next two steps undo: 12345678 prints as 1.234568e+07,
    // reads back as 12345680 and is written out in full.
    std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(value));
    const double rounded = std::strtod(digits, nullptr);
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string out(buf, end);
    return out == "-0" ? "0" : out;
}

// The cut drops digits without rounding, so 0.99999 shows as 99.99% and 100% appears only when the
// rounded number reaches it.
std::string OrviUiLoadingResNormal::ProgressText(float p) {
    return std::string(PROGRESS_PREFIX) + PlainDecimal(p * 100).substr(0, 5) + "%";
}

void OrviUiLoadingResNormal::Init() {
    Clear();
    Close();
}

void OrviUiLoadingResNormal::Clear() { SetProgress(0); }

void OrviUiLoadingResNormal::Open() {
    Orvi* orvi = Orvi::Current();
    const OrviResources* resources = orvi && orvi->resources ? orvi->resources.get() : nullptr;
    plat::TexturePtr bg;
    if (OrviUiLinks::IsOrviGame())
        bg = OrviUiIcons::Found(resources ? resources->GetLoadingResBg() : nullptr, "loading background");
    else if (OrviUiLinks::IsSuvexGame())
        bg = OrviUiIcons::Found(resources ? resources->GetLoadingResSuvexBg() : nullptr, "loading background (Suvex)");
    // Set even when empty, so that a picture from an earlier Open does not stay.
    bgImg->SetTexture(bg);
    if (bg) bgImg->SetNativeSize();
    object()->SetActive(true);
}

void OrviUiLoadingResNormal::Close() { object()->SetActive(false); }

bool OrviUiLoadingResNormal::IsOpen() const { return object()->activeSelf(); }

// p is not clamped here; OrviUiLoadingRes::Run clamps it before the call.
void OrviUiLoadingResNormal::SetProgress(float p) {
    progressText->SetText(ProgressText(p));
    progressBar->SetFillAmount(p);
}
