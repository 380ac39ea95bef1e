/*
 * Offers to compose a locked character and turns a press into a command in two steps. SetData
 * stores the ids and sets the visibility; a press looks up the recipe and opens the shared tip
 * with its gold cost. The command goes out from the tip's confirm handler, not from the press
 * itself.
 */
#include "orvi/ui/company/OrviUiCompanyCharacterComposeBtn.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiTip.h"
#include "platform/ui/RectTransform.h"

void OrviUiCompanyCharacterComposeBtn::Init() {
    btn->onClick.Set(plat::RefOf(this), [this] { BtnClick(); });
    btn->object()->SetActive(true);
}

void OrviUiCompanyCharacterComposeBtn::SetData(int characterID, int recipeID, int pieceID, int pieceCount) {
    ID = characterID;
    composeID = recipeID;
    equipID = pieceID;
    equipNum = pieceCount;
    UpdateUi();
}

void OrviUiCompanyCharacterComposeBtn::UpdateUi() {
    OrviData* data = OrviUiLinks::Data();
    // Missing player data counts as locked, so the button shows until the data reports the
    // character unlocked.
    bool locked = !(data && data->character && data->character->IsUnlockCharacter(ID));
    object()->SetActive(locked);
}

float OrviUiCompanyCharacterComposeBtn::GetWidth() const {
    // Measured on the image, not on the button; without an image or a rect the size is 0.
    plat::RectTransform* rect = btnImg ? plat::RectTransform::Of(btnImg->object()) : nullptr;
    return rect ? rect->width() : 0;
}

float OrviUiCompanyCharacterComposeBtn::GetHeight() const {
    plat::RectTransform* rect = btnImg ? plat::RectTransform::Of(btnImg->object()) : nullptr;
    return rect ? rect->height() : 0;
}

void OrviUiCompanyCharacterComposeBtn::BtnClick() {
    OrviUiLinks::PlayBtnSound();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* recipe = config ? config->GetCompose(composeID) : nullptr;
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiTip* tip = ui ? ui->tip.get() : nullptr;
    if (!recipe || !tip) return;
    tip->Open2(std::string("妳確定花費") + std::to_string(recipe->composeCost) + "金幣合成嗎？", true, true);
    // The handler reads composeID when OK is pressed, so a SetData in between changes which recipe
    // is sent.
    tip->okBtnClickFun.Set(plat::RefOf(this), [this] { ComposeOkBtnClick(); });
}

void OrviUiCompanyCharacterComposeBtn::ComposeOkBtnClick() {
    // The server checks the gold and the pieces.
    if (CommandOrvi* command = OrviUiLinks::Command()) command->Compose(composeID);
}
