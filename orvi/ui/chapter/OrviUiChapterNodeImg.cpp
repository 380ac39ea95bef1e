/*
 * Handles the picture form of a map node, active only for a node whose config row names a map
 * icon. Lock and hearts come from the routine it shares with the normal node.
 */
#include "orvi/ui/chapter/OrviUiChapterNodeImg.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapterNodeNormal.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"

using P = OrviUiChapterParts;

void OrviUiChapterNodeImg::Init() {
    nodeBtn->onClick.Set(SelfRef(), [this] { NodeBtnClick(); });
    for (auto& h : heartList)
        if (h) h->SetSprite(heartNormalSprite);
    Close();
}

void OrviUiChapterNodeImg::SetData(int id) {
    nodeID = id;
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetChapter(id) : nullptr;
    // "0" means no icon, just like an empty string; the normal node takes those.
    if (row && !row->mapicon.empty() && row->mapicon != "0")
        object()->SetActive(true);
    else
        Close();
    // After Close nodeID is 0, so the refresh looks up entry 0 instead of id.
    UpdateUi();
}

void OrviUiChapterNodeImg::UpdateUi() {
    OrviUiChapterNodeNormal::ShowNodeState(nodeID, lockImg.get(), heartList, heartNormalSprite, heartGetSprite);
}

void OrviUiChapterNodeImg::NodeBtnClick() { OrviUiLinks::PlayBtnSound(); }

void OrviUiChapterNodeImg::Clear() {
    P::Show(lockImg.get(), false);
    for (auto& h : heartList) P::Show(h.get(), false);
    nodeID = 0;
}

void OrviUiChapterNodeImg::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterNodeImg::Close() {
    Clear();
    object()->SetActive(false);
}
