#pragma once

#include <vector>

#include "orvi/ui/gallery/OrviUiGalleryVideoListItem.h"
#include "platform/core/Object.h"
#include "platform/template/Template.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollRect.h"

class OrviUiGallery;

// The horizontal list of video cards of one category. Neighbouring cards
// overlap by OVERLAP; a selected card grows and pushes the later ones right.
class OrviUiGalleryVideoList : public plat::Component {
public:
    static constexpr float OVERLAP = 100;

    // The card template.
    plat::TemplatePtr itemObj;
    plat::Ref<plat::ScrollRect> videoScroll;
    plat::Vec3 scrollPos;
    float scrollWidth = 0;
    float scrollHeight = 0;
    float currentScrollWidth = 0;
    std::vector<plat::Ref<OrviUiGalleryVideoListItem>> itemList;
    // The gallery that holds the list (set by it).
    plat::Ref<OrviUiGallery> gallery;

    void Init();
    void Create(int videoType);
    void Clear();
    void UpdateUi();
    void SelectItem(OrviUiGalleryVideoListItem* item);
    void UnselectItem();
};
