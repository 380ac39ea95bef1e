/*
 * Walks the tutorial through config rows keyed by guide id and step number, held in guideID and
 * skip. StartGuide picks the first guide after the saved one, NextGuide moves on a step or to the
 * next guide, and CheckGuide shows the current step again. They hand their row to CreateGuide,
 * which opens the overlay only on the step's own screen. CreateGuide calls NextGuide in turn when
 * a target is missing.
 */
#include "orvi/ui/guide/OrviUiGuide.h"

#include <string>

#include "orvi/config/ConfigOrvi.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/data/OrviData.h"
#include "orvi/data/OrviDataGuideDef.h"
#include "orvi/data/OrviDataRole.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/guide/OrviUiGuideFun.h"
#include "orvi/ui/guide/OrviUiGuidePage.h"
#include "platform/core/Log.h"

namespace {

std::string StepName(int id, int skip) {
    std::string out = "(";
    out += std::to_string(id);
    out += ", ";
    out += std::to_string(skip);
    out += ")";
    return out;
}

}  // namespace

void OrviUiGuide::Init() {
    page->Init();
    // The page comes first, as the target lookup keeps a reference to it.
    fun->Init(page.get());
    Clear();
}

void OrviUiGuide::Clear() {
    page->Close();
    isStartGuide = false;
    guideID = 0;
    skip = 0;
    isAddSkip = true;
}

const ConfigDefOrvi::OrviGuide* OrviUiGuide::Row(int id, int step) {
    const ConfigOrvi* config = OrviUiLinks::Config();
    return config ? config->GetGuide(id, step) : nullptr;
}

bool OrviUiGuide::IsSceneShowing(int scene) {
    OrviUi* ui = OrviUiLinks::Ui();
    if (!ui) return false;
    switch (scene) {
        case OrviDataGuideDef::SCENE_TYPE_INDEX:
            return ui->IsPageIndex();
        case OrviDataGuideDef::SCENE_TYPE_STROY_LINE:
            return ui->IsPageStroyLine();
        case OrviDataGuideDef::SCENE_TYPE_SETTLEMENT:
            return ui->IsOpenStroySettlement();
        case OrviDataGuideDef::SCENE_TYPE_LUCKDRAW:
            return ui->IsPageLuckDraw();
        case OrviDataGuideDef::SCENE_TYPE_COMPANY:
            return ui->IsPageCompany();
        case OrviDataGuideDef::SCENE_TYPE_CHAPTER:
            return ui->IsPageChapter();
        default:
            return false;
    }
}

void OrviUiGuide::StartGuide() {
    OrviData* data = OrviUiLinks::Data();
    // The role record holds the last finished guide: a saved 4 starts the walk at 5, and no record
    // starts it at 1.
    int n = (data && data->role ? data->role->guideID : 0) + 1;
    const ConfigDefOrvi::OrviGuide* row = nullptr;
    // A table whose passes and steps back go round in a circle starts nothing.
    for (int walked = 0;; ++walked) {
        if (walked == MAX_START_WALK) {
            plat::Log("OrviUiGuide: the start walk goes round at guide " + std::to_string(n));
            Clear();
            return;
        }
        guideID = n;
        skip = 1;
        row = Row(n, 1);
        if (!row) {
            Clear();
            return;
        }
        if (row->isnext == 1) {
            ++n;
        } else if (row->isback == 1) {
            --n;
        } else if (row->nextbackcheck.empty()) {
            break;
        } else {
            // The check is written as a name with its parameter in brackets. In "Foo(3)" the
            // bracket is at 3 and the length is 6, so the parameter is the 1 character from 4 on,
            // "3". Without a bracket the whole text is the name.
            const std::string& check = row->nextbackcheck;
            size_t open = check.find('(');
            std::string name = check.substr(0, open);
            std::string param;
            if (open != std::string::npos && check.size() > open + 1)
                param = check.substr(open + 1, check.size() - open - 2);
            bool right = fun && fun->RunFun(name, param);
            // A passed check moves on to the next guide, a failed one goes back to the guide
            // before.
            n += right ? 1 : -1;
        }
    }
    isStartGuide = true;
    if (row->starttarget.empty()) {
        isAddSkip = true;
        CreateGuide(row);
        return;
    }
    // The start step is shown ahead of step 1. With isAddSkip false, NextGuide loads step 1 itself
    // instead of step 2 and then counts normally.
    isAddSkip = false;
    startRow_ = ConfigDefOrvi::OrviGuide();
    startRow_.gid = row->gid;
    startRow_.id = row->id;
    startRow_.skip = row->skip;
    startRow_.scene = row->startscene;
    startRow_.target = row->starttarget;
    CreateGuide(&startRow_);
}

void OrviUiGuide::NextGuide() {
    if (!isStartGuide) return;
    const ConfigDefOrvi::OrviGuide* row = Row(guideID, isAddSkip ? skip + 1 : skip);
    if (row) {
        if (isAddSkip)
            ++skip;
        else
            isAddSkip = true;
        CreateGuide(row);
        return;
    }
    // The steps have run out: after step 3 of a three-step guide 5, row (5, 4) is missing, so 5 is
    // saved and (6, 1) comes next. The id must be sent before it is raised.
    if (CommandOrvi* command = OrviUiLinks::Command()) command->SaveGuide(guideID);
    ++guideID;
    skip = 1;
    row = Row(guideID, 1);
    if (row)
        CreateGuide(row);
    else
        Clear();
}

void OrviUiGuide::CheckGuide() {
    if (!isStartGuide) return;
    if (const ConfigDefOrvi::OrviGuide* row = Row(guideID, skip)) CreateGuide(row);
}

void OrviUiGuide::CreateGuide(const ConfigDefOrvi::OrviGuide* row) {
    if (!row || !page) return;
    if (!IsSceneShowing(row->scene)) {
        // A step of another screen is not passed: only the overlay closes, and guideID and skip
        // stay for CheckGuide to show it later.
        page->Close();
        return;
    }
    page->Open();
    if (page->SetData(row)) return;
    // A step that names a target the screen does not have cannot be passed
    // on the overlay: it is left out rather than keep the screen covered.
    plat::Log("OrviUiGuide: step " + StepName(guideID, skip) + " names a missing target, passed");
    // The two methods call each other until a step finds its target, belongs to a screen not
    // showing, or no row is left.
    NextGuide();
}
