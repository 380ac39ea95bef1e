#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"
#include "platform/ui/Image.h"

// A connector line of the story-line timeline, from the event it comes from
// to the item that holds it; drawn behind the items until it lights up.
class OrviUiStroyLineLine : public plat::Component {
public:
    plat::TexturePtr normalSprite;
    plat::TexturePtr lightSprite;
    plat::Ref<plat::Image> lineImg;
    int eventID = 0;

    // Moves the line to be drawn first among its siblings.
    void Init();
    void SetData(int id) { eventID = id; }
    int GetEventID() const { return eventID; }
    void SetWidth(float w);
    void SetHeight(float h);
    // The light picture, drawn last among its siblings.
    void Unlock();
    bool IsLight() const;
    void UpdateUi() {}
};
