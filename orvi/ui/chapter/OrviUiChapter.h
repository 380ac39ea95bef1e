#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class OrviUiChapterAnimation;
class OrviUiChapterFinish;
class OrviUiChapterIndex;
class OrviUiChapterNodeInfo;
class OrviUiChapterSelect;
class OrviUiChapterSelectCharacter;

// The chapter screen, page CHAPTER of the screen root: the chapter index
// with its map, the node-info popup, the cast selection with its character
// grid, the level-result animation and the finish panel.
class OrviUiChapter : public plat::Component {
public:
    plat::Ref<OrviUiChapterIndex> index;
    plat::Ref<OrviUiChapterNodeInfo> nodeInfo;
    plat::Ref<OrviUiChapterSelect> selectPage;
    plat::Ref<OrviUiChapterSelectCharacter> selectCharacter;
    plat::Ref<OrviUiChapterAnimation> animation;
    plat::Ref<OrviUiChapterFinish> finish;

    void Init();
    void Run(float time);
    void Open();
    void Close();
    void Clear();
    // Refreshes locks, hearts and counts, shown or not.
    void UpdateUi();
    void UpdateRoleInfo();
};
