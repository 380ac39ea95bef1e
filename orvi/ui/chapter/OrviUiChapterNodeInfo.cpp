/*
 * Fills the level popup from two sources: the player's entry decides whether entering is possible,
 * and the config row gives the texts, title and labels. Open clears the popup before SetData fills
 * it, and the enter button passes the node on to the select page.
 */
#include "orvi/ui/chapter/OrviUiChapterNodeInfo.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataChapter.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"
#include "orvi/ui/chapter/OrviUiChapterSelect.h"

using P = OrviUiChapterParts;

void OrviUiChapterNodeInfo::Init() {
    closeBtn->onClick.Set(SelfRef(), [this] { CloseBtnClick(); });
    enterBtn->onClick.Set(SelfRef(), [this] { EnterBtnClick(); });
    Close();
}

void OrviUiChapterNodeInfo::Clear() {
    P::Show(enterBtn.get(), false);
    P::Show(icon.get(), false);
    P::Show(titleImg.get(), false);
    chapterText->SetText("");
    descText->SetText("");
    for (auto& l : labelList) P::Show(l.get(), false);
    for (auto& t : scoreTextList)
        if (t) t->SetText("");
    nodeID = 0;
}

void OrviUiChapterNodeInfo::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterNodeInfo::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiChapterNodeInfo::SetData(int id) {
    nodeID = id;
    OrviDataChapter* data = P::ChapterData();
    const OrviDataChapterItem* item = data ? data->GetChapterItem(id) : nullptr;
    // Comes before the config check, so the button follows the player's entry even if the row is
    // absent. A node with no entry counts as locked.
    P::Show(enterBtn.get(), item && item->unlock == 1);
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetChapter(id) : nullptr;
    if (!row) return;
    // An icon takes the place of the number text; chapter 3, order 5 without one reads "3 - 5".
    if (row->chaptericon.empty() || row->chaptericon == "0") {
        P::Show(icon.get(), false);
        chapterText->SetText(std::to_string(row->chapter) + " - " + std::to_string(row->order));
    } else {
        P::Show(icon.get(), true);
        chapterText->SetText("");
    }
    const auto* main = config->GetChapterMain(row->chapter);
    if (main) titleImg->SetTexture(P::IconResource(main->chaptertitleicon));
    P::Show(titleImg.get(), main != nullptr);
    descText->SetText(row->des);
    P::FillLabels(labelList, row->labelTypeList ? &*row->labelTypeList : nullptr);
    // Thresholds beyond the available text slots are left out.
    if (row->scoreList)
        for (size_t i = 0; i < row->scoreList->size() && i < scoreTextList.size(); ++i)
            if (scoreTextList[i]) scoreTextList[i]->SetText(std::to_string((*row->scoreList)[i]));
}

void OrviUiChapterNodeInfo::CloseBtnClick() {
    OrviUiLinks::PlayBtnSound();
    Close();
}

void OrviUiChapterNodeInfo::EnterBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUiChapter* screen = P::Chapter();
    if (screen && screen->selectPage) {
        screen->selectPage->Open();
        screen->selectPage->SetData(nodeID);
    }
    // Close stays last: its Clear sets nodeID to 0, and the select page would otherwise get 0 as
    // its node.
    Close();
}
