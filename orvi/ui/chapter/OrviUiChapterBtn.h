/*
 * Ties a button, its numeral images and its lock to one chapter number.
 */
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// One chapter button: its numeral made of sprites and its lock.
class OrviUiChapterBtn : public plat::Component {
public:
    plat::Ref<plat::Button> btn;
    plat::Ref<plat::Image> btnImg;
    plat::Ref<plat::Image> lockImg;
    // 0 until SetData gives a number; no numeral is drawn for 0 or below.
    int chapter = 0;
    std::vector<plat::Ref<plat::Image>> chapterImgList;

    void Init();
    void SetData(int chapterNumber);
    void CreateChapterImg();
    void UpdateUi();
    void BtnClick();
    int GetChapter() const { return chapter; }
    float GetWidth() const;
    float GetHeight() const;
};
