/*
 * Drives two separate views: the notice widget on the home screen, which CheckData sets from the
 * current live type, and a popup that OpenTip clones and CloseTip destroys. The home's index
 * effects are disarmed when the popup opens and rearmed when it closes.
 */
#include "suvex/ui/SuvexUiLive.h"

#include "platform/template/Template.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "suvex/core/SuvexResources.h"
#include "suvex/data/SuvexData.h"
#include "suvex/ui/SuvexUi.h"
#include "suvex/ui/SuvexUiLinks.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiLiveTip.h"

void SuvexUiLive::CheckData() {
    // Reported before the early return, so the observer hears of the call even when there is no
    // widget.
    if (auto& observer = SuvexUi::Observer()) observer("SuvexUiLive.CheckData");
    SuvexUi* ui = SuvexUiLinks::Ui();
    SuvexUiIndexLive* widget = ui ? ui->indexLive.get() : nullptr;
    if (!widget) return;
    SuvexData* data = SuvexUiLinks::Data();
    // Missing live data counts as type 0, which hides the widget.
    const int type = data && data->live ? data->live->GetLiveType() : 0;
    if (type == 2) {
        widget->Show();
        widget->ShowTip();
    } else if (type == 1) {
        widget->Show();
        widget->HideTip(true);
    } else {
        widget->Hide();
    }
}

void SuvexUiLive::OpenTip() {
    if (tip) return;
    SuvexUi* ui = SuvexUiLinks::Ui();
    if (ui) ui->DisarmIndexEffects();
    SuvexResources* resources = SuvexUiLinks::Resources();
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    plat::Object* canvas = lab ? lab->canvasRoot.get() : nullptr;
    if (!resources || !resources->liveTip || !canvas) return;
    plat::Object* obj = resources->liveTip->Instantiate(canvas, {0, 0, 0}, SuvexUiLinks::Assets());
    if (!obj) return;
    SuvexUiLiveTip* made = obj->GetComponent<SuvexUiLiveTip>();
    if (!made) {
        // A clone without the component could not be tracked by tip, so it is removed from the
        // canvas at once.
        obj->Destroy();
        return;
    }
    // Stored before Init, so an OpenTip call made during Init returns immediately.
    tip = plat::RefOf(made);
    made->Init();
}

void SuvexUiLive::CloseTip() {
    if (tip) tip->object()->Destroy();
    tip = {};
    if (SuvexUi* ui = SuvexUiLinks::Ui()) ui->RearmIndexEffects();
}
