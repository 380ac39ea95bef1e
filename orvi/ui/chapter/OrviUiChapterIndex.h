/*
 * Declares the chapter page's state; Init has to run before Open, since it records the scroll
 * positions that Clear restores and fills the button list.
 */
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/AssetResolver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

class OrviUiChapterBtn;
class OrviUiChapterMap;
class OrviUiMyInfo;

// The chapter list, the selected chapter's map, its heart count and title
// picture, and the resource bar.
class OrviUiChapterIndex : public plat::Component {
public:
    // Instantiated once per main chapter row by CreateBtnList, under the content of btnScroll.
    plat::TemplatePtr chapterBtn;
    plat::Ref<plat::Button> backBtn;
    plat::Ref<OrviUiMyInfo> myInfo;
    plat::Ref<plat::Text> heartText;
    plat::Ref<plat::RawImage> titleImg;
    plat::Ref<OrviUiChapterMap> map;
    plat::Ref<plat::ScrollRect> btnScroll;
    plat::Ref<plat::ScrollRect> mapScroll;
    // Content position captured by Init, to which Clear returns the button list; mapScrollPos does
    // the same for the map.
    plat::Vec3 btnScrollPos{0, 0, 0};
    float btnScrollWidth = 0;
    float btnScrollHeight = 0;
    plat::Vec3 mapScrollPos{0, 0, 0};
    float mapScrollWidth = 0;
    float mapScrollHeight = 0;
    // In config order, so the front one is the chapter Open selects.
    std::vector<plat::Ref<OrviUiChapterBtn>> chapterBtnList;

    void Init();
    void CreateBtnList();
    void Clear();
    void Open();
    void Close();
    void Run(float time) { (void)time; }
    void UpdateUi();
    void UpdateRoleInfo();
    void SelectChapter(OrviUiChapterBtn* btn);
    void UpdateHeartText();
    void BackBtnClick();
};
