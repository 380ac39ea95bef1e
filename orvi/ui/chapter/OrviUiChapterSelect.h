#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OrviUiCard;
class OrviUiChapterSelectItem;

// The cast selection of a level: three characters chosen from the grid or by
// the quick pick, then OK sends the level.
class OrviUiChapterSelect : public plat::Component {
public:
    static constexpr int SELECT_CHARACTER_MAX = 3;

    struct QuiclSelectCharacterData {
        int ID = 0;
        int quality = 0;
        int level = 0;
    };

    plat::Ref<plat::Text> titleText;
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> okBtn;
    plat::Ref<plat::Button> quickBtn;
    std::vector<plat::Ref<plat::Button>> addBtnList;
    std::vector<plat::Ref<plat::Image>> labelList;
    std::vector<plat::Ref<OrviUiChapterSelectItem>> selectItemList;
    std::vector<int> selectCharacterIDList;
    int nodeID = 0;

    void Init();
    void Open();
    void Close();
    void Clear();
    void Run(float time) { (void)time; }
    void SetData(int id);
    void UpdateUi();
    void SelectCharacter(int characterID, bool isPlaySound);
    void AddBtnClick();
    void SelectItemClick(OrviUiCard* card);
    void OkBtnClick();
    void QuickBtnClick();
    void CloseBtnClick();
    void Again();
    // Hides the panel; the cast and the node stay.
    void Hide();
    void ChapterFinishFail(int result);
    const std::vector<int>& GetSelectCharacterIDList() const { return selectCharacterIDList; }
    int GetSelectCharacterMax() const { return SELECT_CHARACTER_MAX; }

    // The cast the quick pick chooses from these candidates, in choice order
    // (empty without candidates).
    static std::vector<int> QuickPick(std::vector<QuiclSelectCharacterData> candidates);

private:
    void OpenGrid();
};
