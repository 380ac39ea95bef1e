#pragma once

#include "orvi/config/ConfigDefOrvi.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class OrviUiGuideFun;
class OrviUiGuidePage;

// The tutorial: walks the player through the guide rows one step at a time.
// The server keeps the progress (the last finished guide of the role
// record); each finished guide is reported once.
class OrviUiGuide : public plat::Component {
public:
    // Bound on the start walk over passed and repeated guides.
    static constexpr int MAX_START_WALK = 64;

    plat::Ref<OrviUiGuideFun> fun;
    plat::Ref<OrviUiGuidePage> page;
    int guideID = 0;
    int skip = 0;
    bool isStartGuide = false;
    bool isAddSkip = true;

    void Init();
    void Clear();
    void EndGuide() { Clear(); }
    void Run(float time) { (void)time; }
    void UpdateUi() {}
    bool IsGuideNow() const { return isStartGuide; }
    void StartGuide();
    void NextGuide();
    void CheckGuide();
    void CreateGuide(const ConfigDefOrvi::OrviGuide* row);

private:
    static const ConfigDefOrvi::OrviGuide* Row(int id, int skip);
    static bool IsSceneShowing(int scene);
    // The start step of a guide: its start targets alone, on its start scene.
    ConfigDefOrvi::OrviGuide startRow_;
};
