/*
 * Puts the chapter screen's tutorial targets on the overlay and handles their clicks. RunTarget
 * maps a step's name to a method that finds the live widget and hands it to Clickable or Display;
 * a click then does the real button's work and calls Next. Panels are looked up again at click
 * time, so the one thing this class carries from target to target is nodeID, set by FirstNode and
 * read by later clicks. Two targets close the guide page instead when their panel is not showing.
 */
#include "orvi/ui/guide/OrviUiGuideFunChapter.h"

#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterFinish.h"
#include "orvi/ui/chapter/OrviUiChapterFinishCharacterIcon.h"
#include "orvi/ui/chapter/OrviUiChapterIndex.h"
#include "orvi/ui/chapter/OrviUiChapterMap.h"
#include "orvi/ui/chapter/OrviUiChapterNodeInfo.h"
#include "orvi/ui/chapter/OrviUiChapterNodeNormal.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "orvi/ui/chapter/OrviUiChapterSelectCharacter.h"
#include "orvi/ui/guide/OrviUiGuidePage.h"

namespace {

OrviUiChapter* Chapter() {
    OrviUi* ui = OrviUiLinks::Ui();
    return ui ? ui->chapter.get() : nullptr;
}

// Skips empty entries: {empty, A, B} gives A, and a list with nothing set gives null.
template <class T>
T* FirstOf(const std::vector<plat::Ref<T>>& list) {
    for (const auto& entry : list)
        if (entry) return entry.get();
    return nullptr;
}

// Null counts as not showing, so code that gets past this check may use the pointer.
bool Showing(const plat::Component* c) { return c && c->object()->activeSelf(); }

}  // namespace

// True means only that the name is known; the target's method may still have found no widget. A
// new target needs its own branch here.
bool OrviUiGuideFunChapter::RunTarget(const std::string& key, const Params& params) {
    if (key == "BackBtn")
        BackBtn(params);
    else if (key == "FirstNode")
        FirstNode(params);
    else if (key == "NodeEnterBtn")
        NodeEnterBtn(params);
    else if (key == "AddBtn")
        AddBtn(params);
    else if (key == "SelectChapterOkBtn")
        SelectChapterOkBtn(params);
    else if (key == "FinishCharacterExp")
        FinishCharacterExp(params);
    else if (key == "FinishCloseBtn")
        FinishCloseBtn(params);
    else
        return false;
    return true;
}

void OrviUiGuideFunChapter::BackBtn(const Params& params) {
    OrviUiChapter* chapter = Chapter();
    OrviUiChapterIndex* index = chapter ? chapter->index.get() : nullptr;
    Clickable(index ? ObjectOf(index->backBtn) : nullptr, params, [this] { BackBtnClick(); });
}

void OrviUiGuideFunChapter::FirstNode(const Params& params) {
    // Reset first, so a run that finds no node leaves 0 and not the node of an earlier run.
    nodeID = 0;
    OrviUiChapter* chapter = Chapter();
    OrviUiChapterIndex* index = chapter ? chapter->index.get() : nullptr;
    OrviUiChapterMap* map = index ? index->map.get() : nullptr;
    OrviUiChapterNodeNormal* node = map ? FirstOf(map->normaNodelList) : nullptr;
    if (!node) return;
    // Kept in the member because the clicks that need it run after this method has returned.
    nodeID = node->GetNodeID();
    Clickable(node->object(), params, [this] { FirstNodeClick(); });
}

void OrviUiGuideFunChapter::NodeEnterBtn(const Params& params) {
    OrviUiChapter* chapter = Chapter();
    OrviUiChapterNodeInfo* info = chapter ? chapter->nodeInfo.get() : nullptr;
    Clickable(info ? ObjectOf(info->enterBtn) : nullptr, params, [this] { NodeEnterBtnClick(); });
}

void OrviUiGuideFunChapter::AddBtn(const Params& params) {
    OrviUiChapter* chapter = Chapter();
    OrviUiChapterSelect* select = chapter ? chapter->selectPage.get() : nullptr;
    plat::Button* btn = select ? FirstOf(select->addBtnList) : nullptr;
    Clickable(btn ? btn->object() : nullptr, params, [this] { AddBtnClick(); });
}

void OrviUiGuideFunChapter::SelectChapterOkBtn(const Params& params) {
    OrviUiChapter* chapter = Chapter();
    OrviUiChapterSelect* select = chapter ? chapter->selectPage.get() : nullptr;
    // The panel is away while the cast list is open: the step waits for it.
    if (!Showing(select)) {
        // Close empties and hides the overlay; OrviUiGuidePage::SetData then sees the page closed
        // and reports the step as handled, not as failed.
        if (guidePage) guidePage->Close();
        return;
    }
    Clickable(ObjectOf(select->okBtn), params, [this] { SelectChapterOkBtnClick(); });
}

// Display is given no click handler, so nothing in this class moves the tutorial on from this
// target.
void OrviUiGuideFunChapter::FinishCharacterExp(const Params& params) {
    OrviUiChapter* chapter = Chapter();
    OrviUiChapterFinish* finish = chapter ? chapter->finish.get() : nullptr;
    // The result panel opens at the end of the level's animation.
    if (!Showing(finish)) {
        if (guidePage) guidePage->Close();
        return;
    }
    OrviUiChapterFinishCharacterIcon* icon = FirstOf(finish->characterIconList);
    Display(icon ? icon->object() : nullptr, params);
}

void OrviUiGuideFunChapter::FinishCloseBtn(const Params& params) {
    OrviUiChapter* chapter = Chapter();
    OrviUiChapterFinish* finish = chapter ? chapter->finish.get() : nullptr;
    Clickable(finish ? ObjectOf(finish->closeBtn) : nullptr, params, [this] { FinishCloseBtnClick(); });
}

// Next comes last in each click handler here: moving on may clear the overlay, and
// OrviUiGuidePage::Clear destroys the copy whose handler is still running.
void OrviUiGuideFunChapter::BackBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OpenPage(static_cast<int>(OrviUi::UI_PAGE::INDEX), static_cast<int>(OrviUi::UI_PAGE::CHAPTER));
    Next();
}

void OrviUiGuideFunChapter::FirstNodeClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUiChapter* chapter = Chapter();
    if (OrviUiChapterNodeInfo* info = chapter ? chapter->nodeInfo.get() : nullptr) {
        info->Open();
        info->SetData(nodeID);
    }
    Next();
}

void OrviUiGuideFunChapter::NodeEnterBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUiChapter* chapter = Chapter()) {
        if (chapter->selectPage) {
            chapter->selectPage->Open();
            // nodeID still holds what FirstNode found, so that target has to run before this
            // click; otherwise the page is given 0.
            chapter->selectPage->SetData(nodeID);
        }
        if (chapter->nodeInfo) chapter->nodeInfo->Close();
    }
    Next();
}

void OrviUiGuideFunChapter::AddBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUiChapter* chapter = Chapter();
    if (chapter && chapter->selectCharacter) chapter->selectCharacter->Open();
    // Hides the select page while the cast is picked, which is when SelectChapterOkBtn finds it
    // not showing and waits.
    if (OrviUi* ui = OrviUiLinks::Ui()) ui->ChapterSelectHide();
    Next();
}

void OrviUiGuideFunChapter::SelectChapterOkBtnClick() {
    // The panel's own handler plays the sound and checks the cast.
    OrviUiChapter* chapter = Chapter();
    if (chapter && chapter->selectPage) chapter->selectPage->OkBtnClick();
    Next();
}

void OrviUiGuideFunChapter::FinishCloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    if (OrviUiChapter* chapter = Chapter()) {
        // The one place in this class that closes the select page opened by NodeEnterBtnClick;
        // AddBtnClick only hides it.
        if (chapter->selectPage) chapter->selectPage->Close();
        if (chapter->finish) chapter->finish->Close();
    }
    Next();
}
