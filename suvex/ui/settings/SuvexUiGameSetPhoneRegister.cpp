/*
 * Collects a phone number, code and password, checks them locally and asks the server to link them
 * to the account. LinkBtnClick keeps a copy of what it sends, because the reply comes later and
 * the fields may have changed by then. LinkPhoneComplete stores that copy and closes the dialog;
 * LinkPhoneFail empties the fields and leaves it open. Both drop the kept password.
 */
#include "suvex/ui/settings/SuvexUiGameSetPhoneRegister.h"

#include "platform/ui/Utf8.h"
#include "shell/SceneTip.h"
#include "suvex/config/LanguageSuvex.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiErrorTip.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/settings/SuvexUiGameSetStore.h"

namespace {

void OpenTip(int text) {
    SceneTip* tip = SuvexUiLinks::Tip();
    if (!tip) return;
    tip->okBtnClickFun = nullptr;
    tip->OpenTip(LanguageSuvex().GameSet(text), true);
}

void Placeholder(plat::InputField* field, int text) {
    if (field && field->placeholder) field->placeholder->SetText(SuvexUiLinks::General(text));
}

// A missing field reads as empty, so CheckEntries reports it like one left blank.
std::string Typed(const plat::Ref<plat::InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

void SuvexUiGameSetPhoneRegister::Init() {
    bgTitleText->SetText(SuvexUiLinks::General(9));
    bgPhoneText->SetText(SuvexUiLinks::General(5));
    bgVerificationCodeText->SetText(SuvexUiLinks::General(8));
    bgPasswordText->SetText(SuvexUiLinks::General(6));
    bgPasswordAgainText->SetText(SuvexUiLinks::General(7));
    Placeholder(phoneText.get(), 10);
    Placeholder(verificationCodeText.get(), 11);
    Placeholder(passwordText.get(), 12);
    Placeholder(passwordAgainText.get(), 13);
    auto self = plat::RefOf(this);
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    linkBtn->onClick.Set(self, [this] { LinkBtnClick(); });
    verificationCodeBtn->onClick.Set(self, [this] { VerificationCodeBtnClick(); });
    Hide();
}

// Runs at each Show and after a refusal, so no password from an earlier try stays in the fields.
void SuvexUiGameSetPhoneRegister::ClearInputs() {
    for (plat::InputField* field :
         {phoneText.get(), verificationCodeText.get(), passwordText.get(), passwordAgainText.get()})
        if (field) field->SetTextWithoutNotify("");
}

void SuvexUiGameSetPhoneRegister::Show() {
    ClearInputs();
    object()->SetActive(true);
}

void SuvexUiGameSetPhoneRegister::Hide() { object()->SetActive(false); }

void SuvexUiGameSetPhoneRegister::CloseBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    Hide();
}

void SuvexUiGameSetPhoneRegister::VerificationCodeBtnClick() { SuvexUiLinks::PlayBtnSound(); }

// Returns the language index of the first rule broken, or 0 when all hold, so the order decides
// which single tip the player sees. Blank entries are reported from top to bottom before the
// password's length and the repeat are looked at.
int SuvexUiGameSetPhoneRegister::CheckEntries(const std::string& phone, const std::string& code,
                                              const std::string& password, const std::string& passwordAgain) {
    // Lengths count characters, not bytes: one Chinese character counts as 1 although it takes
    // three bytes in UTF-8.
    const size_t phoneLength = plat::Utf8Length(phone);
    const size_t passwordLength = plat::Utf8Length(password);
    // An empty number is left out of the length tests; otherwise it would be reported as too short
    // (9) instead of missing (11).
    if (!phone.empty() && phoneLength < PHONE_LENGTH) return 9;
    if (!phone.empty() && phoneLength > PHONE_LENGTH) return 10;
    if (phone.empty()) return 11;
    if (code.empty()) return 12;
    if (password.empty()) return 13;
    if (passwordAgain.empty()) return 14;
    if (passwordLength < PASSWORD_MIN) return 15;
    if (passwordLength > PASSWORD_MAX) return 16;
    // Compared last, so two equal passwords that are too short give 15, and 17 means that only the
    // repeat differs.
    if (password != passwordAgain) return 17;
    return 0;
}

void SuvexUiGameSetPhoneRegister::LinkBtnClick() {
    SuvexUiLinks::PlayBtnSound();
    const std::string phone = Typed(phoneText);
    const std::string code = Typed(verificationCodeText);
    const std::string password = Typed(passwordText);
    // Any nonzero result is the tip to show, and nothing is sent. The repeated password serves
    // this check alone and is not kept.
    if (const int tip = CheckEntries(phone, code, password, Typed(passwordAgainText))) {
        OpenTip(tip);
        return;
    }
    CommandSuvex* command = SuvexUiLinks::Command();
    if (!command) return;
    // Kept before the command is sent, so the reply finds them, and after the null check, so an
    // attempt that was never sent leaves no copy.
    sentPhone_ = phone;
    sentPassword_ = password;
    command->LinkPhone(code, phone, password);
}

void SuvexUiGameSetPhoneRegister::LinkPhoneComplete() {
    // The entries of the link the server accepted, even if retyped since.
    if (sentPhone_.empty()) {
        // With no number kept from a click, the fields' present contents are used instead.
        sentPhone_ = Typed(phoneText);
        sentPassword_ = Typed(passwordText);
    }
    // Saved first, since PhoneLogin takes no arguments and so is not given the number or password
    // here.
    SuvexUiGameSetStore::SavePhone(sentPhone_, sentPassword_);
    SuvexUiGameSetStore::PhoneLogin();
    sentPassword_.clear();
    OpenTip(18);
    Hide();
}

void SuvexUiGameSetPhoneRegister::LinkPhoneFail(int result) {
    // All four entries go, the number included, so the next try starts from a blank form.
    ClearInputs();
    sentPassword_.clear();
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->LinkPhoneFail(result);
}
