/*
 * Shows a rules text until the close button is clicked; Open and Close both blank the old text
 * first, and Init ends in Close, so the popup starts hidden.
 */
#include "orvi/ui/OrviUiRulePage.h"

#include "orvi/ui/OrviUiLinks.h"

void OrviUiRulePage::Init() {
    closeBtn->onClick.Set(plat::RefOf(this), [this] { CloseBtnClick(); });
    Close();
}

void OrviUiRulePage::Open(const std::string& text) {
    Clear();
    ruleText->SetText(text);
    object()->SetActive(true);
}

void OrviUiRulePage::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiRulePage::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiRulePage::Clear() { ruleText->SetText(""); }
