/*
 * Handles the gift code as a request with two possible replies. A click raises the wait mask and
 * sends the text through PlayerKey; ExchangeComplete or ExchangeFail later takes the mask down.
 * Success closes the dialog, while failure leaves it open with an empty field for another try.
 */
#include "suvex/ui/settings/SuvexUiGameSetExchange.h"

#include "shell/SceneWaitMask.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"

void SuvexUiGameSetExchange::Init() {
    titleText->SetText("");
    tipText->SetText("");
    if (input && input->placeholder) input->placeholder->SetText(LanguageSuvex().GameSet(5));
    auto self = plat::RefOf(this);
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    exchengeBtn->onClick.Set(self, [this] { ExchangeBtnClick(); });
    Hide();
}

// Shared by Show and ExchangeFail, so no earlier code is left in the field. The text is set
// without notifying, which keeps the field's change handlers quiet.
void SuvexUiGameSetExchange::Reset() {
    titleText->SetText(LanguageSuvex().GameSet(5));
    tipText->SetText("");
    input->SetTextWithoutNotify("");
}

void SuvexUiGameSetExchange::Show() {
    Reset();
    object()->SetActive(true);
}

void SuvexUiGameSetExchange::Hide() { object()->SetActive(false); }

void SuvexUiGameSetExchange::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
}

void SuvexUiGameSetExchange::ExchangeBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    // Raised before the command goes out, so a reply cannot clear the mask before it is open.
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Open("");
    // An empty code goes too; the server words the refusal.
    if (CommandSuvex* command = SuvexUiLinks::Command()) command->PlayerKey(input ? input->text() : std::string());
}

void SuvexUiGameSetExchange::ExchangeComplete() {
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    Hide();
}

void SuvexUiGameSetExchange::ExchangeFail(int8_t result) {
    Reset();
    if (SceneWaitMask* mask = SuvexUiLinks::WaitMask()) mask->Clear();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->ExchangeFail(result);
}
