#include "orvi/ui/chapter/OrviUiChapter.h"

#include "orvi/ui/chapter/OrviUiChapterAnimation.h"
#include "orvi/ui/chapter/OrviUiChapterFinish.h"
#include "orvi/ui/chapter/OrviUiChapterIndex.h"
#include "orvi/ui/chapter/OrviUiChapterNodeInfo.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"
#include "orvi/ui/chapter/OrviUiChapterSelectCharacter.h"

void OrviUiChapter::Init() {
    if (index) index->Init();
    if (nodeInfo) nodeInfo->Init();
    if (selectPage) selectPage->Init();
    if (selectCharacter) selectCharacter->Init();
    if (animation) animation->Init();
    if (finish) finish->Init();
    Close();
}

void OrviUiChapter::Run(float time) {
    if (animation) animation->Run(time);
}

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
    if (nodeInfo) nodeInfo->Close();
    if (selectPage) selectPage->Close();
    if (selectCharacter) selectCharacter->Close();
    if (animation) animation->Close();
    if (finish) finish->Close();
}

void OrviUiChapter::UpdateUi() {
    UpdateRoleInfo();
    if (index) index->UpdateUi();
}

void OrviUiChapter::UpdateRoleInfo() {
    if (index) index->UpdateRoleInfo();
}
