/*
 * Handles the numbered form of a map node and the lock and heart display of both forms. Init
 * leaves the node hidden, SetData shows it when the config row has no map icon, and a click opens
 * the info popup for the stored id.
 */
#include "orvi/ui/chapter/OrviUiChapterNodeNormal.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/data/OrviDataChapter.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/chapter/OrviUiChapter.h"
#include "orvi/ui/chapter/OrviUiChapterNodeInfo.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"

using P = OrviUiChapterParts;

void OrviUiChapterNodeNormal::Init() {
    nodeBtn->onClick.Set(SelfRef(), [this] { NodeBtnClick(); });
    for (auto& h : heartList)
        if (h) h->SetSprite(heartNormalSprite);
    Close();
}

void OrviUiChapterNodeNormal::SetData(int id) {
    nodeID = id;
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetChapter(id) : nullptr;
    // The exact opposite of the picture node's test, so a slot never shows both.
    if (row && (row->mapicon.empty() || row->mapicon == "0")) {
        object()->SetActive(true);
        chapterText->SetText(std::to_string(row->chapter));
        nodeText->SetText(std::to_string(row->order));
    } else {
        Close();
    }
    UpdateUi();
}

void OrviUiChapterNodeNormal::ShowNodeState(int nodeID, plat::Image* lockImg,
                                            const std::vector<plat::Ref<plat::Image>>& hearts,
                                            const plat::TexturePtr& normal, const plat::TexturePtr& got) {
    OrviDataChapter* data = P::ChapterData();
    const OrviDataChapterItem* item = data ? data->GetChapterItem(nodeID) : nullptr;
    if (item) {
        // Only unlock 1 opens the node; any other value shows the lock.
        P::Show(lockImg, item->unlock != 1);
        for (size_t i = 0; i < hearts.size(); ++i) {
            if (!hearts[i]) continue;
            // Star 2 lights hearts 0 and 1; a count above the number of hearts simply lights them
            // all.
            hearts[i]->SetSprite(static_cast<int>(i) < item->star ? got : normal);
            P::Show(hearts[i].get(), true);
        }
    } else {
        // Without an entry the node shows as locked, and the hearts get the normal sprite but are
        // not switched on here.
        P::Show(lockImg, true);
        for (auto& h : hearts)
            if (h) h->SetSprite(normal);
    }
}

void OrviUiChapterNodeNormal::UpdateUi() {
    ShowNodeState(nodeID, lockImg.get(), heartList, heartNormalSprite, heartGetSprite);
}

void OrviUiChapterNodeNormal::NodeBtnClick() {
    OrviUiLinks::PlayBtnSound();
    OrviUiChapter* screen = P::Chapter();
    if (!screen || !screen->nodeInfo) return;
    // Open clears the popup and its nodeID, so SetData must come second.
    screen->nodeInfo->Open();
    screen->nodeInfo->SetData(nodeID);
}

void OrviUiChapterNodeNormal::Clear() {
    chapterText->SetText("");
    nodeText->SetText("");
    P::Show(lockImg.get(), false);
    for (auto& h : heartList) P::Show(h.get(), false);
    nodeID = 0;
}

void OrviUiChapterNodeNormal::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterNodeNormal::Close() {
    Clear();
    object()->SetActive(false);
}
