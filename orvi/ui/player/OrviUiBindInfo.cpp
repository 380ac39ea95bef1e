/*
 * Binds an account once and remembers the result on the device. Init moves an old plain password
 * over, then fills the fields from the stores; a click sends the typed pair, and BindOK stores
 * that pair when the binding succeeds. The presence of the state key, not its value, marks the
 * device as bound.
 */
#include "orvi/ui/player/OrviUiBindInfo.h"

#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/player/OrviUiPlayerStore.h"
#include "platform/core/Log.h"
#include "platform/io/CredentialStore.h"
#include "platform/io/Preferences.h"

void OrviUiBindInfo::MovePlainPassword() {
    plat::Preferences& prefs = OrviUiPlayerStore::Prefs();
    std::optional<std::string> plain = prefs.FindString(BIND_PASS);
    // No key at all means nothing to move. A key that yields no string skips the copy below and is
    // simply deleted.
    if (!plain && !prefs.HasKey(BIND_PASS)) return;
    if (plain && !OrviUiPlayerStore::Secrets().Set(BIND_PASS, *plain)) {
        plat::Log("OrviUiBindInfo: the protected store is not usable; the stored password stays where it was");
        return;
    }
    prefs.DeleteKey(BIND_PASS);
    if (!prefs.Flush()) plat::Log("OrviUiBindInfo: the preference store could not be saved");
}

void OrviUiBindInfo::Init() {
    auto self = plat::RefOf(this);
    bindBtn->onClick.Set(self, [this] { BindBtnClick(); });
    // Closing makes no sound.
    closeBtn->onClick.Set(self, [this] { Close(); });
    passwordText->SetContentType(plat::InputField::ContentType::Password);
    // Runs before the fields are filled, because the password is read from the protected store
    // only.
    MovePlainPassword();
    plat::Preferences& prefs = OrviUiPlayerStore::Prefs();
    std::string account;
    std::string password;
    if (prefs.HasKey(BIND_ACC_STATE)) {
        account = prefs.GetString(BIND_ACCOUNT);
        // A password missing from the protected store leaves the field empty while the account
        // still shows.
        password = OrviUiPlayerStore::Secrets().Get(BIND_PASS).value_or("");
    }
    userNameText->SetTextWithoutNotify(account);
    passwordText->SetTextWithoutNotify(password);
    Close();
}

void OrviUiBindInfo::Open() { object()->SetActive(true); }

void OrviUiBindInfo::Close() { object()->SetActive(false); }

void OrviUiBindInfo::BindBtnClick() {
    OrviUi* ui = OrviUiLinks::Ui();
    // Once bound, a click only shows a tip and nothing is sent.
    if (OrviUiPlayerStore::Prefs().HasKey(BIND_ACC_STATE)) {
        if (ui) ui->TipOpen1(REBIND_TIP);
        return;
    }
    std::string account = userNameText ? userNameText->text() : std::string();
    std::string password = passwordText ? passwordText->text() : std::string();
    if (account.empty() || password.empty()) return;
    // Recorded before the command goes out, so a reply during the call already finds the pair.
    sentAccount_ = account;
    sentPassword_ = password;
    sent_ = true;
    if (CommandOrvi* command = OrviUiLinks::Command()) command->BindLinkWechat(account, password);
}

void OrviUiBindInfo::BindOK() {
    // The pair the server accepted, not what the fields hold by now.
    std::string account = sent_ ? sentAccount_ : (userNameText ? userNameText->text() : std::string());
    std::string password = sent_ ? sentPassword_ : (passwordText ? passwordText->text() : std::string());
    sent_ = false;
    sentPassword_.clear();
    plat::Preferences& prefs = OrviUiPlayerStore::Prefs();
    prefs.SetString(BIND_ACCOUNT, account);
    // A failure here is only logged: the account and the bound state are still saved.
    if (!OrviUiPlayerStore::Secrets().Set(BIND_PASS, password))
        plat::Log("OrviUiBindInfo: the bound password could not be kept in the protected store");
    prefs.SetInt(BIND_ACC_STATE, 1);
    if (!prefs.Flush()) plat::Log("OrviUiBindInfo: the preference store could not be saved");
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1(DONE_TIP);
}
