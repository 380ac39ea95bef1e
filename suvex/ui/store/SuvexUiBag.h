#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataEquipItem.h"

class SuvexUiBagGrid;
class SuvexUiEquipUsePage;
class SuvexUiEquipWeiXinUsePage;

// The bag: the owned items as pages of two rows of four cells that slide
// whole pages sideways; a touched cell opens its item's use page.
class SuvexUiBag : public plat::Component {
public:
    static constexpr int COL = 4;
    static constexpr int ROW = 2;
    static constexpr int GRID_NUM = 8;
    static constexpr float GRID_SPACE = 10.0f;
    // The page template, made on demand under the screen root.
    static constexpr const char* BAG_PAGE = "suvex_ui_bag";

    plat::Ref<plat::Button> nextBtn;
    plat::Ref<plat::Button> previousBtn;
    plat::Ref<plat::Button> backBtn;
    // The cells are created under it.
    plat::Ref<plat::Image> gridMask;
    plat::Ref<plat::Text> noText;
    // The cells on screen; during a slide the outgoing page comes first.
    std::vector<plat::Ref<SuvexUiBagGrid>> gridList;
    int startIndex = 0;
    float gridStartX = 0;
    float gridStartY = 0;
    bool isGridMoving = false;
    plat::Ref<SuvexUiBagGrid> currentGrid;
    plat::Ref<SuvexUiEquipUsePage> equipUsePage;
    plat::Ref<SuvexUiEquipWeiXinUsePage> equipWeiXinUsePage;

    void Init();
    void Run(float time);
    void Show();
    void Hide();
    void Clear();
    void UpdateUi();
    bool IsShow() const;
    void NextBtnClick();
    void PreviousBtnClick();
    void BackBtnClick();
    void CreateGrid(float startX);
    void GridSelect(SuvexUiBagGrid* grid);
    void CreateEquipUsePage(const SuvexDataEquipItem& item);
    void CloseEquipUsePage();
    SuvexUiEquipUsePage* GetEquipUsePage() const;
    void CreateEquipWeiXinUsePage(const SuvexDataEquipItem& item);
    void CloseEquipWeiXinUsePage();
    SuvexUiBagGrid* GetFirstGrid() const;

private:
    int EquipCount() const;
    void DestroyGrids();
    void ForgetCurrentGrid();
    void Page(int delta, float startX, bool left);

    // The cell template's size, read by Init.
    float cellWidth_ = 0;
    float cellHeight_ = 0;
};
