#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

// A button that reports the size of its image.
class MyButton : public plat::Component {
public:
    plat::Ref<plat::Image> btnImg;

    void Init() {}
    float GetWidth() const;
    float GetHeight() const;
};
