#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class OrviUiChapterNodeImg;
class OrviUiChapterNodeNormal;

// The node slots of a chapter: slot i holds a normal node and a picture
// node at the same place; the chapter's i-th node shows in one of them.
class OrviUiChapterMap : public plat::Component {
public:
    std::vector<plat::Ref<OrviUiChapterNodeNormal>> normaNodelList;
    std::vector<plat::Ref<OrviUiChapterNodeImg>> imgNodeList;
    int chapter = 0;

    void Init();
    void SetData(int chapterNumber);
    void UpdateUi();
    void Open();
    void Close();
    void Clear();
    void Run(float time) { (void)time; }
    int GetChapter() const { return chapter; }
};
