/*
 * Sets the bar to empty and the text once in Init, if the language texts are loaded; SetProgress
 * then moves the bar.
 */
#include "suvex/ui/story/SuvexUiLoadingWardrobePage.h"

#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"

void SuvexUiLoadingWardrobePage::Init() {
    progressBar->SetFillAmount(0);
    if (progressText && Kelvaro::language && Kelvaro::language->suvex)
        progressText->SetText(Kelvaro::language->suvex->Wardrobe(1));
}

void SuvexUiLoadingWardrobePage::SetProgress(float value) { progressBar->SetFillAmount(value); }
