/*
 * Fills the invitation pop-up, takes the player's choices and sends the invitation. Init copies
 * the current event row into the widgets and cells and leaves the pop-up closed; Open then passes
 * through LoadComplete or, once the media is there, straight to AskInfo. GetInfoComplete lifts the
 * wait mask and calls UpdateUi, which is where the cells read the player's data. The cells reach
 * the pop-up through Of and hand a pick to SelectChothe. The chosen outfit and duration live in
 * selectChotherID and selectTime, which Clear resets on opening and on closing.
 */
#include "orvi/ui/invitation/OrviUiInvitation.h"

#include <algorithm>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiCard.h"
#include "orvi/ui/OrviUiErrorTip.h"
#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/OrviUiRulePage.h"
#include "orvi/ui/OrviUiTip.h"
#include "orvi/ui/invitation/OrviUiInvitationChotheItem.h"
#include "orvi/ui/invitation/OrviUiInvitationLabelItem.h"
#include "orvi/ui/invitation/OrviUiInvitationRankItem.h"
#include "platform/content/Bundle.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/SceneWaitMask.h"

namespace {

// Looked up anew at each call and null without a config, so callers test it. Init copies the price
// and time limits out of the row, while Open and UpdateCard look the row up again for the media
// names.
const ConfigDefOrvi::OrviInvitation* EventRow() {
    const ConfigOrvi* config = OrviUiLinks::Config();
    return config ? config->GetInvitationCurrent() : nullptr;
}

SceneWaitMask* WaitMask() { return Kelvaro::sceneMgr ? Kelvaro::sceneMgr->waitMask.get() : nullptr; }

}  // namespace

// The walk starts at the object itself and goes up to the root; a null object gives null.
OrviUiInvitation* OrviUiInvitation::Of(const plat::Object* object) {
    for (const plat::Object* o = object; o; o = o->parent())
        if (auto* invitation = o->GetComponent<OrviUiInvitation>()) return invitation;
    return nullptr;
}

// With an icon source set, the name goes to GetIcon alone and the bundles are not asked. Otherwise
// a missing manager, loader or bundle ends as a null texture passed to Found with the text that
// names the picture.
plat::TexturePtr OrviUiInvitation::OutfitTexture(const std::string& name) {
    if (OrviUiIcons::Current().icon) return OrviUiIcons::GetIcon(name);
    ResourcesLoad* load = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->load.get() : nullptr;
    plat::BundlePtr bundle = load ? load->GetResources(name) : nullptr;
    return OrviUiIcons::Found(bundle ? bundle->GetTexture(name) : nullptr, "outfit picture " + name);
}

void OrviUiInvitation::Init() {
    auto self = plat::RefOf(this);
    closeBtn->onClick.Set(self, [this] { CloseBtnClick(); });
    helpBtn->onClick.Set(self, [this] { HelpBtnClick(); });
    invitationBtn->onClick.Set(self, [this] { InvitationBtnClick(); });
    timeReduceBtn->onClick.Set(self, [this] { TimeReduceBtn(); });
    timeAddBtn->onClick.Set(self, [this] { TimeAddBtn(); });
    for (plat::Text* text : {myValueText.get(), timeText.get(), priceText.get()})
        if (text) text->SetText("0");
    rulePage->Init();
    // Despite its name, isLoadingRes means that the media has been loaded. Resetting both flags
    // makes the next Open fetch again and UpdateCard apply the skins again.
    isLoadingRes = false;
    isInitCard = false;
    static const std::vector<ConfigDefOrvi::OrviInvitationClothe> noOutfits;
    static const std::vector<ConfigDefOrvi::OrviInvitationLabel> noLabels;
    if (const auto* row = EventRow()) {
        characterID = row->cid;
        descText->SetText(row->desc);
        configEveryTime = row->everytime;
        configMaxTime = row->maxtime;
        configPrice = row->price;
        InitCard(row->cid);
        InitClotheList(row->cid, row->clotheList);
        InitLabelList(row->cid, row->labelList);
    } else {
        // Without an event the lists are passed empty, so the cells are still initialised and
        // hidden. A maximum of 0 makes the first tap on the add button answer with the limit tip,
        // since 0 >= 0.
        characterID = 0;
        descText->SetText("");
        configEveryTime = configMaxTime = configPrice = 0;
        card->Init();
        card->object()->SetActive(false);
        InitClotheList(0, noOutfits);
        InitLabelList(0, noLabels);
    }
    InitRankList();
    // Comes last because Clear, which it calls, works on the card, the outfit cells and the rule
    // page initialised above.
    Close();
}

void OrviUiInvitation::InitCard(int character) {
    if (!card) return;
    card->Init();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* row = config ? config->GetCharacter(character) : nullptr;
    card->object()->SetActive(row != nullptr);
    if (row) card->SetData(row, false, false, false, false, false, false);
}

// Each cell is emptied and hidden first, then one is opened per row. With three cells and two rows
// the third stays hidden; with five rows the last two are not shown. SetData has to follow Init,
// which resets the ID.
void OrviUiInvitation::InitClotheList(int character, const std::vector<ConfigDefOrvi::OrviInvitationClothe>& rows) {
    for (auto& item : chotheList)
        if (item) item->Init();
    for (size_t i = 0; i < chotheList.size() && i < rows.size(); ++i) {
        if (!chotheList[i]) continue;
        chotheList[i]->SetData(character, rows[i].id, rows[i].icon, rows[i].price);
        chotheList[i]->Open();
    }
}

void OrviUiInvitation::InitLabelList(int character, const std::vector<ConfigDefOrvi::OrviInvitationLabel>& rows) {
    for (auto& item : labelList)
        if (item) item->Init();
    for (size_t i = 0; i < labelList.size() && i < rows.size(); ++i) {
        if (!labelList[i]) continue;
        labelList[i]->SetData(character, rows[i].id, rows[i].label);
        labelList[i]->Open();
    }
}

void OrviUiInvitation::InitRankList() {
    // Places count from 1, so index 0 is place 1. A null entry still uses up its place.
    for (size_t i = 0; i < rankList.size(); ++i)
        if (rankList[i]) rankList[i]->Init(static_cast<int>(i) + 1);
}

void OrviUiInvitation::UpdateCard() {
    // Runs its body once per Init. It waits for LoadComplete because the video skin names media
    // that Open has fetched; the flag is set before the row is tested, so a missing event also
    // counts as done.
    if (isInitCard) return;
    isInitCard = true;
    const auto* row = EventRow();
    if (!row || !card) return;
    card->UpdateUi();
    card->SetSkin(row->cicon);
    card->SetVideoSkin(row->video);
}

void OrviUiInvitation::Open() {
    Clear();
    if (isLoadingRes) {
        object()->SetActive(true);
        AskInfo();
        return;
    }
    OrviUi* ui = OrviUiLinks::Ui();
    OrviUiLoadingRes* loading = ui ? ui->loadingRes.get() : nullptr;
    if (!loading) {
        // Nothing can fetch the media: show what is cached.
        LoadComplete();
        return;
    }
    // The lists hold the event's video and the non-empty outfit pictures. Without an event both
    // stay empty and the completion callback still decides when the pop-up appears.
    OrviUiLoadingRes::List videos, pictures;
    if (const auto* row = EventRow()) {
        if (!row->video.empty()) videos.push_back(row->video);
        for (const auto& outfit : row->clotheList)
            if (!outfit.icon.empty()) pictures.push_back(outfit.icon);
    }
    // The callbacks are set before the load starts, so one that finishes within the call still
    // reaches them. The pop-up stays hidden until LoadComplete activates it.
    auto self = plat::RefOf(this);
    loading->loadingCompleteFun.Set(self, [this] { LoadComplete(); });
    loading->loadingFailFun.Set(self, [this] { LoadFail(); });
    loading->LoadingRes(videos, {}, pictures, true);
}

// Also called directly when there is no loading page. The callbacks are dropped because that page
// belongs to OrviUi: left in place, they could answer a later load and open this pop-up.
void OrviUiInvitation::LoadComplete() {
    isLoadingRes = true;
    if (OrviUi* ui = OrviUiLinks::Ui(); ui && ui->loadingRes) {
        ui->loadingRes->loadingCompleteFun = nullptr;
        ui->loadingRes->loadingFailFun = nullptr;
    }
    object()->SetActive(true);
    UpdateCard();
    AskInfo();
}

// isLoadingRes stays false and the pop-up is not activated, so the next Open tries the download
// again.
void OrviUiInvitation::LoadFail() {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->loadingRes) {
        ui->loadingRes->loadingCompleteFun = nullptr;
        ui->loadingRes->loadingFailFun = nullptr;
    }
    if (ui) ui->TipOpen1("资源下載失敗");
}

void OrviUiInvitation::AskInfo() {
    Orvi* orvi = Orvi::Current();
    // The mask goes up before the request, so that a reply always finds it open and can lift it.
    if (SceneWaitMask* mask = WaitMask()) {
        mask->SetData(orvi && orvi->resources ? orvi->resources->GetOrviRoot() : nullptr, 0);
        mask->Open(WAIT_TIP);
    }
    if (CommandOrvi* command = OrviUiLinks::Command()) command->GetInvitationInfo();
}

void OrviUiInvitation::ClearWaitMask() {
    // The start-up sends the same request; its mask stays until its last reply.
    Orvi* orvi = Orvi::Current();
    if (orvi && orvi->isInitData) return;
    if (SceneWaitMask* mask = WaitMask()) mask->Clear();
}

void OrviUiInvitation::GetInfoComplete() {
    ClearWaitMask();
    UpdateUi();
}

// Only lifts the mask: the cells keep what they showed, and the card's video stays paused as Clear
// left it.
void OrviUiInvitation::GetInfoFail(int result) {
    (void)result;
    ClearWaitMask();
}

void OrviUiInvitation::Close() {
    Clear();
    object()->SetActive(false);
}

// Resets the player's input only. The label counts, the ranking and the player's value keep their
// last content until the next UpdateUi.
void OrviUiInvitation::Clear() {
    lineInput->SetTextWithoutNotify("");
    selectTime = 0;
    selectChotherID = 0;
    ShowTime();
    card->VideoIconPause();
    // Goes together with selectChotherID = 0 above, so that no cell looks picked while the stored
    // pick is none.
    for (auto& item : chotheList)
        if (item) item->ClearSelect();
    rulePage->Close();
}

// Restarts the video that Clear paused at opening, then lets the cells pull their state from
// OrviData. Without invitation data the player's value shows as 0.
void OrviUiInvitation::UpdateUi() {
    card->VideoIconPlay();
    for (auto& item : chotheList)
        if (item) item->UpdateUi();
    for (auto& item : labelList)
        if (item) item->UpdateUi();
    for (auto& item : rankList)
        if (item) item->UpdateUi();
    OrviData* data = OrviUiLinks::Data();
    myValueText->SetText(std::to_string(data && data->invitation ? data->invitation->GetMyValue() : 0));
}

void OrviUiInvitation::ShowTime() {
    timeText->SetText(std::to_string(selectTime));
    // The cast comes before the product, which may not fit an int: a price of 50000 times a
    // duration of 100000 is 5000000000.
    priceText->SetText(std::to_string(static_cast<long long>(configPrice) * selectTime));
}

void OrviUiInvitation::TimeReduceBtn() {
    OrviUiLinks::PlayBtnSound();
    // Stops at 0: with a step of 30, a duration of 20 would become -10 and is set to 0.
    selectTime = std::max(0, selectTime - configEveryTime);
    ShowTime();
}

void OrviUiInvitation::TimeAddBtn() {
    OrviUiLinks::PlayBtnSound();
    // The last step is cut to the maximum. With a step of 30 and a maximum of 100 the taps give
    // 30, 60, 90 and 100, and the next one only shows the tip. Going down from 100 then gives 70,
    // 40, 10 and 0.
    if (selectTime >= configMaxTime) {
        if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1("已達最大上限");
        return;
    }
    selectTime = std::min(configMaxTime, selectTime + configEveryTime);
    ShowTime();
}

void OrviUiInvitation::SelectChothe(OrviUiInvitationChotheItem* item) {
    // A second tap on the picked outfit changes nothing, so tapping cannot undo a pick. An item
    // with ID 0 is ignored while nothing is picked, since 0 stands for no outfit.
    if (!item || item->GetID() == selectChotherID) return;
    selectChotherID = item->GetID();
    // All cells are told, so the one picked before loses its mark.
    for (auto& cell : chotheList)
        if (cell) cell->CheckSelect(selectChotherID);
}

// Sends the choices as they stand, including outfit 0 or duration 0 when nothing was chosen.
void OrviUiInvitation::InvitationBtnClick() {
    OrviUiLinks::PlayBtnSound();
    // The server checks the line, the outfit, the duration and the diamonds.
    if (CommandOrvi* command = OrviUiLinks::Command())
        command->Invitation(characterID, selectChotherID, lineInput ? lineInput->text() : std::string(), selectTime);
}

// Clears the line and the duration but keeps the picked outfit and its mark, so the next
// invitation starts with the same outfit.
void OrviUiInvitation::InvitationComplete() {
    lineInput->SetTextWithoutNotify("");
    selectTime = 0;
    ShowTime();
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->TipOpen1("邀請成功");
}

void OrviUiInvitation::InvitationFail(int result) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->InvitationFail(result);
}

void OrviUiInvitation::AddLabelFail(int result) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (ui && ui->errorTip) ui->errorTip->InvitationLabelFail(result);
}

void OrviUiInvitation::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiInvitation::HelpBtnClick() {
    OrviUiLinks::PlayBtnSound();
    const ConfigOrvi* config = OrviUiLinks::Config();
    const auto* tip = config ? config->GetTipInfo() : nullptr;
    // Without a config or tip row the page opens with an empty text.
    rulePage->Open(tip ? tip->invitationrule : std::string());
}
