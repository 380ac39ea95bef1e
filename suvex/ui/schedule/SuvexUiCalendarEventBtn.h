#pragma once

#include "platform/core/Object.h"
#include "platform/core/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataCalendarWeek.h"

class SuvexUiCalendarWeek;

// One scheduled event drawn into its day column: title, background by kind
// (meal, background, ordinary), type mark, main, video, lock, selection and
// current-event marks and a separator line. Keeps its own copy of the event,
// whose state follows the calendar cache.
class SuvexUiCalendarEventBtn : public plat::Component {
public:
    using CalendarEvent = SuvexDataCalendarWeek::CalendarEvent;

    plat::Ref<plat::Image> btnImg;
    plat::Ref<plat::Text> nameText;
    plat::Ref<plat::Text> nameTextWhite;
    plat::Ref<plat::Image> typeImg;
    plat::Ref<plat::Image> mainImg;
    plat::Ref<plat::Image> selectImg;
    plat::Ref<plat::Image> videoImg;
    plat::Ref<plat::Image> lockImg;
    plat::Ref<plat::Image> currentImg;
    plat::Ref<plat::Image> lineImg;
    plat::Ref<plat::Button> btn;
    plat::TexturePtr bgEventSprite;
    plat::TexturePtr normalEventSprite;
    plat::TexturePtr foodEventSprite;
    plat::TexturePtr jobEventTypeSprite;
    plat::TexturePtr loveEventTypeSprite;
    plat::TexturePtr lifeEventTypeSprite;
    CalendarEvent eventData;
    // The week view the touch goes to; set by the day column.
    plat::Ref<SuvexUiCalendarWeek> week;

    void Init();
    void SetData(const CalendarEvent& data);
    void UpdateUi();
    void CheckState();
    void Click();
    void Select();
    void UnSelect();
    void ShowLineImg();
    CalendarEvent GetEventData() const { return eventData; }
    // Alpha of all ten parts, hidden ones too.
    void FadeOut(float time);
    void FadeIn(float time);

private:
    void Fade(float alpha, float time);
};
