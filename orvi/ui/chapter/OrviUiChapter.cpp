/*
 * Passes the screen's calls on to its parts. Opening first closes every part and then opens the
 * index alone, so a popup or result left from an earlier visit does not show again. Only index may
 * be missing; the other parts are used unchecked.
 */
#include "orvi/ui/chapter/OrviUiChapter.h"

#include "orvi/ui/chapter/OrviUiChapterAnimation.h"
#include "orvi/ui/chapter/OrviUiChapterFinish.h"
#include "orvi/ui/chapter/OrviUiChapterIndex.h"
#include "orvi/ui/chapter/OrviUiChapterNodeInfo.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "orvi/ui/chapter/OrviUiChapterSelectCharacter.h"

void OrviUiChapter::Init() {
    if (index) index->Init();
    nodeInfo->Init();
    selectPage->Init();
    selectCharacter->Init();
    animation->Init();
    finish->Init();
    // Comes after the parts' Init, because closing the animation puts back the position and bar
    // height its Init records.
    Close();
}

void OrviUiChapter::Run(float time) { animation->Run(time); }

void OrviUiChapter::Open() {
    Clear();
    if (index) index->Open();
    object()->SetActive(true);
}

void OrviUiChapter::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiChapter::Clear() {
    if (index) index->Close();
    nodeInfo->Close();
    selectPage->Close();
    selectCharacter->Close();
    animation->Close();
    finish->Close();
}

void OrviUiChapter::UpdateUi() {
    UpdateRoleInfo();
    if (index) index->UpdateUi();
}

void OrviUiChapter::UpdateRoleInfo() {
    if (index) index->UpdateRoleInfo();
}
