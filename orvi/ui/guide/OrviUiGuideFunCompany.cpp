/*
 * Puts the company screen's tutorial targets on the overlay and handles their clicks. RunTarget
 * finds the target's method in a table, and that method looks up the live widget and passes it to
 * Clickable or Display. FirstCard is the exception: it builds and fills its own copy of a roster
 * card. The click handlers repeat what the real button does, or call the page's own handler, and
 * then call Next even when a panel is missing, so a click still moves the tutorial on.
 */
#include "orvi/ui/guide/OrviUiGuideFunCompany.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/company/OrviUiCompany.h"
#include "orvi/ui/company/OrviUiCompanyCharacter.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfo.h"
#include "orvi/ui/company/OrviUiCompanyCharacterInfoEquipItem.h"
#include "orvi/ui/company/OrviUiCompanyCharacterWardrobe.h"
#include "orvi/ui/company/OrviUiCompanyIndex.h"
#include "orvi/ui/wardrobe/OrviUiCompanyWardrobe.h"
#include "platform/ui/RectTransform.h"

namespace {

OrviUi* Ui() { return OrviUiLinks::Ui(); }

OrviUiCompany* Company() {
    OrviUi* ui = Ui();
    return ui ? ui->company.get() : nullptr;
}

// The heroine panel is the company page's index; null when the UI or the company page is missing.
OrviUiCompanyIndex* Heroine() {
    OrviUiCompany* company = Company();
    return company ? company->index.get() : nullptr;
}

OrviUiCompanyCharacter* Roster() {
    OrviUiCompany* company = Company();
    return company ? company->character.get() : nullptr;
}

// The character page hangs off the UI root, not off the company page as the heroine panel and the
// roster do, so it is found even without a company page.
OrviUiCompanyCharacterInfo* Info() {
    OrviUi* ui = Ui();
    return ui ? ui->companyCharacterInfo.get() : nullptr;
}

// The first entry that exists and is showing.
template <class T>
T* FirstShown(const std::vector<plat::Ref<T>>& list) {
    // List order decides: with entries {empty, hidden, shown, shown} the third is returned.
    for (const auto& entry : list)
        if (entry && entry->object()->activeSelf()) return entry.get();
    return nullptr;
}

}  // namespace

bool OrviUiGuideFunCompany::RunTarget(const std::string& key, const Params& params) {
    using Target = void (OrviUiGuideFunCompany::*)(const Params&);
    // Built once, on the first call. A new target needs a row here as well as its method, or its
    // name is reported as unknown.
    static const std::pair<const char*, Target> targets[] = {
        {"BackBtn", &OrviUiGuideFunCompany::BackBtn},
        {"FlowerBtn", &OrviUiGuideFunCompany::FlowerBtn},
        {"AddText", &OrviUiGuideFunCompany::AddText},
        {"WardrobeBtn", &OrviUiGuideFunCompany::WardrobeBtn},
        {"WardrobeBackBtn", &OrviUiGuideFunCompany::WardrobeBackBtn},
        {"GirlBtn", &OrviUiGuideFunCompany::GirlBtn},
        {"FirstCard", &OrviUiGuideFunCompany::FirstCard},
        {"CharacterValueText", &OrviUiGuideFunCompany::CharacterValueText},
        {"CharacterLabel", &OrviUiGuideFunCompany::CharacterLabel},
        {"CharacterEquip", &OrviUiGuideFunCompany::CharacterEquip},
        {"CharacterChangeBtn", &OrviUiGuideFunCompany::CharacterChangeBtn},
        {"CharacterWardrobeCloseBtn", &OrviUiGuideFunCompany::CharacterWardrobeCloseBtn},
        {"CharacterInfoBackBtn", &OrviUiGuideFunCompany::CharacterInfoBackBtn},
    };
    for (const auto& [name, target] : targets)
        if (key == name) {
            (this->*target)(params);
            // Known name, even if the method found no widget to show.
            return true;
        }
    return false;
}

void OrviUiGuideFunCompany::BackBtn(const Params& params) {
    OrviUiCompanyIndex* heroine = Heroine();
    Clickable(heroine ? ObjectOf(heroine->backBtn) : nullptr, params, [this] { BackBtnClick(); });
}

// Only displayed, with no click handler, so this target does not call Next itself; the same goes
// for AddText, CharacterValueText, CharacterLabel and CharacterEquip.
void OrviUiGuideFunCompany::FlowerBtn(const Params& params) {
    OrviUiCompanyIndex* heroine = Heroine();
    Display(heroine ? ObjectOf(heroine->flowerBtn) : nullptr, params);
}

void OrviUiGuideFunCompany::AddText(const Params& params) {
    OrviUiCompanyIndex* heroine = Heroine();
    Display(heroine ? ObjectOf(heroine->addText) : nullptr, params);
}

void OrviUiGuideFunCompany::WardrobeBtn(const Params& params) {
    OrviUiCompanyIndex* heroine = Heroine();
    Clickable(heroine ? ObjectOf(heroine->wardrobeBtn) : nullptr, params, [this] { WardrobeBtnClick(); });
}

void OrviUiGuideFunCompany::WardrobeBackBtn(const Params& params) {
    OrviUi* ui = Ui();
    OrviUiCompanyWardrobe* wardrobe = ui ? ui->companyWardrobe.get() : nullptr;
    Clickable(wardrobe ? ObjectOf(wardrobe->closeBtn) : nullptr, params, [this] { WardrobeBackBtnClick(); });
}

void OrviUiGuideFunCompany::GirlBtn(const Params& params) {
    OrviUiCompanyIndex* heroine = Heroine();
    Clickable(heroine ? ObjectOf(heroine->girlBtn) : nullptr, params, [this] { GirlBtnClick(); });
}

// The copy needs its own setup to act as a card: Init, a click callback and the ID of the roster's
// first card. It takes the roster's card scale so that it matches the card it stands for.
void OrviUiGuideFunCompany::FirstCard(const Params& params) {
    OrviUiCompanyCharacter* roster = Roster();
    OrviUiCard* first = roster ? roster->GetFirstCard() : nullptr;
    if (!first) return;
    plat::Object* copy = CreateObj(first->object());
    if (!copy) return;
    const plat::Vec3 scale = roster->CARD_SCALE;
    plat::RectTransform::Of(copy)->SetLocalScale(scale);
    if (OrviUiCard* card = copy->GetComponent<OrviUiCard>()) {
        card->Init();
        // The callback receives the clicked card, which is this overlay copy and not the one in
        // the roster.
        card->clickFun.Set(SelfRef(), [this](OrviUiCard* clicked) { FirstCardClick(clicked); });
        card->SetData(first->GetID(), true, true, true, true, true, true);
        // Markers need two names, one for each Marker call; with fewer the card is shown without
        // them.
        if (params && params->size() >= 2) {
            plat::Vec3 at = PosOf(copy);
            // PosOf is treated as the card's top left corner with y pointing up, so the centre is
            // half the scaled width to the right and half the scaled height down. At (100, 400), a
            // 200 by 300 card at scale 0.5 has its centre at (150, 325).
            plat::Vec3 centre{at.x + card->GetWidth() * 0.5f * scale.x, at.y - card->GetHeight() * 0.5f * scale.y,
                              at.z};
            Marker((*params)[0], centre);
            Marker((*params)[1], centre);
        }
    }
    // Added by hand because this target does not go through Clickable or Display.
    guideGameObjList.push_back(copy->SelfRef());
}

void OrviUiGuideFunCompany::CharacterValueText(const Params& params) {
    (void)params;
    // The step's parameters are dropped here: Display gets nullopt whatever the step passed.
    OrviUiCompanyCharacterInfo* info = Info();
    Display(info ? ObjectOf(info->valueText) : nullptr, std::nullopt);
}

void OrviUiGuideFunCompany::CharacterLabel(const Params& params) {
    OrviUiCompanyCharacterInfo* info = Info();
    // Hidden label icons are passed over; if none is showing, nothing is displayed.
    plat::Image* label = info ? FirstShown(info->labelIconList) : nullptr;
    if (label) Display(label->object(), params);
}

void OrviUiGuideFunCompany::CharacterEquip(const Params& params) {
    OrviUiCompanyCharacterInfo* info = Info();
    // As with the labels, the first slot that is showing is used, which need not be the first in
    // the list.
    OrviUiCompanyCharacterInfoEquipItem* slot = info ? FirstShown(info->equipList) : nullptr;
    if (slot) Display(slot->object(), params);
}

void OrviUiGuideFunCompany::CharacterChangeBtn(const Params& params) {
    OrviUiCompanyCharacterInfo* info = Info();
    Clickable(info ? ObjectOf(info->changeBtn) : nullptr, params, [this] { CharacterChangeBtnClick(); });
}

void OrviUiGuideFunCompany::CharacterWardrobeCloseBtn(const Params& params) {
    OrviUi* ui = Ui();
    OrviUiCompanyCharacterWardrobe* skins = ui ? ui->companyCharacterWardrobe.get() : nullptr;
    Clickable(skins ? ObjectOf(skins->closeBtn) : nullptr, params, [this] { CharacterWardrobeCloseBtnClick(); });
}

void OrviUiGuideFunCompany::CharacterInfoBackBtn(const Params& params) {
    OrviUiCompanyCharacterInfo* info = Info();
    Clickable(info ? ObjectOf(info->backBtn) : nullptr, params, [this] { CharacterInfoBackBtnClick(); });
}

void OrviUiGuideFunCompany::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OpenPage(static_cast<int>(OrviUi::UI_PAGE::INDEX), static_cast<int>(OrviUi::UI_PAGE::COMPANY));
    Next();
}

void OrviUiGuideFunCompany::WardrobeBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = Ui()) {
        // Works as a toggle, so a click while the wardrobe is open closes it.
        if (ui->companyWardrobe && ui->companyWardrobe->IsOpen())
            ui->companyWardrobe->Close();
        else
            ui->CompanyWardrobeOpen();
    }
    Next();
}

void OrviUiGuideFunCompany::WardrobeBackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUi* ui = Ui()) ui->CompanyWardrobeClose();
    Next();
}

void OrviUiGuideFunCompany::GirlBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUiCompanyCharacter* roster = Roster()) {
        // Also a toggle. Opening the roster closes the wardrobe and the heroine panel as well,
        // while closing it touches the roster alone.
        if (roster->object()->activeSelf()) {
            roster->Close();
        } else {
            roster->Open();
            if (OrviUi* ui = Ui()) ui->CompanyWardrobeClose();
            if (OrviUiCompanyIndex* heroine = Heroine()) heroine->Close();
        }
    }
    Next();
}

// The roster's own handler gets the overlay copy; it can stand for the real card because FirstCard
// gave it the same ID.
void OrviUiGuideFunCompany::FirstCardClick(OrviUiCard* card) {
    if (OrviUiCompanyCharacter* roster = Roster()) roster->CardClick(card);
    Next();
}

void OrviUiGuideFunCompany::CharacterChangeBtnClick() {
    // The page's own handler plays the sound and checks the character.
    if (OrviUiCompanyCharacterInfo* info = Info()) info->ChangeBtnClick();
    Next();
}

void OrviUiGuideFunCompany::CharacterWardrobeCloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUi* ui = Ui();
    if (ui && ui->companyCharacterWardrobe) ui->companyCharacterWardrobe->Close();
    Next();
}

void OrviUiGuideFunCompany::CharacterInfoBackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // The roster side is brought back before the character page is closed.
    if (OrviUi* ui = Ui()) ui->CompanyCharacterShowAgain();
    if (OrviUiCompanyCharacterInfo* info = Info()) info->Close();
    Next();
}
