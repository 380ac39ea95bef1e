#pragma once

#include <vector>

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/template/Template.h"

class OrviUiStroy;
class OrviUiStroyPlotSelectListBtn;

// The choices of a story step as a column of buttons, or as a row turned by
// 90 degrees in a landscape scene (scene type 2).
class OrviUiStroyPlotSelectList : public plat::Component {
public:
    // The button template.
    plat::TemplatePtr btnObj;
    std::vector<plat::Ref<OrviUiStroyPlotSelectListBtn>> btnList;
    // The story the buttons move on; set by the plot player.
    plat::Ref<OrviUiStroy> stroy;

    void Init();
    void Open();
    void Close(bool isClear);
    // Destroys the buttons.
    void Clear();
    void CreateList(const ConfigDefOrvi::OrviStory* step);
    void SetData(const ConfigDefOrvi::OrviStory* step) { CreateList(step); }
    bool IsOpen() const;
    bool Holds(const OrviUiStroyPlotSelectListBtn* btn) const;
};
