/*
 * Switches the company page as a whole and passes refreshes on to its panels. The heroine panel,
 * the roster and the item-use dialog are called directly, while the wardrobe and the character
 * page are reached through the screen root. Open() and Close() both run Clear(), so the page
 * starts with only the heroine panel and leaves none open.
 */
#include "orvi/ui/company/OrviUiCompany.h"

#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"

#include <string>

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/company/OrviUiCompanyCharacter.h"
#include "orvi/ui/company/OrviUiCompanyIndex.h"
#include "orvi/ui/shop/OrviUiEquipUse.h"
#include "platform/core/Log.h"

namespace {

void Hide(const plat::Ref<plat::Object>& panel) {
    if (panel) panel->SetActive(false);
}

}  // namespace

// Starts at the object itself and climbs its parents, so panels can find their page without
// holding a reference to it.
OrviUiCompany* OrviUiCompany::Of(const plat::Object* object) {
    for (const plat::Object* o = object; o; o = o->parent())
        if (auto* company = o->GetComponent<OrviUiCompany>()) return company;
    return nullptr;
}

void OrviUiCompany::Init() {
    // Built before the Init() calls below, so the new dialog gets its Init() like the other
    // panels. One that is already set is kept, and a failed build is only logged.
    if (!equipUse && equipUseObj) {
        std::string error;
        if (plat::Object* made = equipUseObj->Instantiate(object(), {0, 0, 0}, OrviUiLinks::Assets(), &error))
            equipUse = plat::RefOf(made->GetComponent<OrviUiEquipUse>());
        else
            plat::Log("OrviUiCompany: no item-use dialog: " + error);
    }
    if (index) index->Init();
    if (character) character->Init();
    if (equipUse) equipUse->Init();
    Close();
}

void OrviUiCompany::Run(float time) {
    // The wardrobe and the skins keep their selection locks themselves.
    (void)time;
}

// Closing the roster also destroys its cards, so it has to be opened again to list them.
void OrviUiCompany::Clear() {
    if (index) index->Clear();
    CloseWardrobe();
    if (character) character->Close();
    Hide(characterInfo);
    Hide(characterWardrobe);
    if (equipUse) equipUse->Close();
}

void OrviUiCompany::Open() {
    // Clear() comes first because it also clears the heroine panel that is opened next.
    Clear();
    if (index) index->Open();
    object()->SetActive(true);
}

void OrviUiCompany::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiCompany::UpdateUi() {
    if (index) index->UpdateUi();
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->CompanyWardrobeUpdateUi();
    if (character) character->UpdateUi();
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->CompanyCharacterInfoUpdateUi();
}

void OrviUiCompany::UpdateRoleInfo() {
    if (index) index->UpdateRoleInfo();
    if (character) character->UpdateRoleInfo();
}

// False as well when there is no screen root or no wardrobe panel.
bool OrviUiCompany::IsWardrobeShown() const {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui && ui->companyWardrobe && ui->companyWardrobe->IsOpen();
}

void OrviUiCompany::OpenWardrobe() {
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->CompanyWardrobeOpen();
}

void OrviUiCompany::CloseWardrobe() {
    // Hidden, it may still hold the outfit the heroine panel chose.
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->companyWardrobe) ui->CompanyWardrobeClose();
}

void OrviUiCompany::OpenCharacterInfo(int characterID) {
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->CompanyCharacterInfoOpen(characterID);
}
