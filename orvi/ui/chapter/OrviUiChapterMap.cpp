/*
 * Spreads a chapter's nodes over a fixed set of slots. SetData hands the same node id to both
 * nodes of a slot; they test the map icon in opposite ways, so at most one of them stays active.
 * Clear closes the nodes and sets the chapter to 0, so where Open is used it must come before
 * SetData, not after.
 */
#include "orvi/ui/chapter/OrviUiChapterMap.h"

#include "orvi/config/ConfigOrvi.h"
#include "orvi/ui/chapter/OrviUiChapterNodeImg.h"
#include "orvi/ui/chapter/OrviUiChapterNodeNormal.h"
#include "orvi/ui/chapter/OrviUiChapterParts.h"

using P = OrviUiChapterParts;

void OrviUiChapterMap::Init() {
    for (auto& n : normaNodelList)
        if (n) n->Init();
    for (auto& n : imgNodeList)
        if (n) n->Init();
    chapter = 0;
}

void OrviUiChapterMap::SetData(int chapterNumber) {
    chapter = chapterNumber;
    const ConfigOrvi* config = P::Config();
    const auto* row = config ? config->GetChapterMain(chapter) : nullptr;
    // One index and one bound serve both lists, hence the check that their sizes match.
    if (!normaNodelList.empty() && normaNodelList.size() == imgNodeList.size() && row && row->nodeList) {
        const std::vector<int>& ids = *row->nodeList;
        // Nodes beyond the last slot are not shown.
        for (size_t i = 0; i < ids.size() && i < normaNodelList.size(); ++i) {
            if (normaNodelList[i]) normaNodelList[i]->SetData(ids[i]);
            if (imgNodeList[i]) imgNodeList[i]->SetData(ids[i]);
        }
        // Slots past the chapter's nodes would keep the last chapter's nodes.
        for (size_t i = ids.size(); i < normaNodelList.size(); ++i) {
            if (normaNodelList[i]) normaNodelList[i]->Close();
            if (imgNodeList[i]) imgNodeList[i]->Close();
        }
    }
    UpdateUi();
}

void OrviUiChapterMap::UpdateUi() {
    for (auto& n : normaNodelList)
        if (n) n->UpdateUi();
    for (auto& n : imgNodeList)
        if (n) n->UpdateUi();
}

void OrviUiChapterMap::Open() {
    Clear();
    object()->SetActive(true);
}

void OrviUiChapterMap::Close() {
    Clear();
    object()->SetActive(false);
}

void OrviUiChapterMap::Clear() {
    for (auto& n : normaNodelList)
        if (n) n->Close();
    for (auto& n : imgNodeList)
        if (n) n->Close();
    chapter = 0;
}
