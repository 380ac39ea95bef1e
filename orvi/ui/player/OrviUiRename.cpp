/*
 * Runs the nickname popup: OK sends the typed name, and the popup stays open until RenameComplete
 * or RenameFail closes it and shows the outcome. Opening and closing both empty the field, so no
 * old text comes back.
 */
#include "orvi/ui/player/OrviUiRename.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiLinks.h"

void OrviUiRename::Init() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* base = config ? config->GetBase() : nullptr;
    // Without a base row the server alone judges the length.
    int limit = base && base->renameLen > 0 ? base->renameLen : 0;
    renameInput->SetCharacterLimit(static_cast<size_t>(limit));
    if (plat::Text* placeholder = renameInput->Placeholder()) placeholder->SetText(PLACEHOLDER);
    auto self = plat::RefOf(this);
    okBtn->onClick.Set(self, [this] { OkBtnClick(); });
    cancelBtn->onClick.Set(self, [this] { CancelBtnClick(); });
    Close();
}

void OrviUiRename::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiRename::Close() {
    Clear();
    object()->SetActive(false);
}

// Emptied without notifying, so change listeners do not take it for typing.
void OrviUiRename::Clear() { renameInput->SetTextWithoutNotify(""); }

// A refresh while the popup is visible discards what has been typed; while hidden there is nothing
// to discard.
void OrviUiRename::UpdateUi() {
    if (object()->activeSelf()) Clear();
}

void OrviUiRename::OkBtnClick() {
    OrviUiLinks::PlayBtnSound();
    std::string name = renameInput ? renameInput->text() : std::string();
    // Only an empty name is stopped here; one made of spaces is sent.
    if (name.empty()) {
        if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(EMPTY_TIP);
        return;
    }
    if (CommandOrvi* command = OrviUiLinks::Command()) command->Rename(name);
}

void OrviUiRename::CancelBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiRename::RenameComplete() {
    Close();
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(DONE_TIP);
}

void OrviUiRename::RenameFail(int result) {
    Close();
    if (OrviUi* ui = OrviUiLinks::Ui(); ui && ui->errorTip) ui->errorTip->RenameFail(result);
}
