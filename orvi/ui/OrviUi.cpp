#include "orvi/ui/OrviUi.h"

std::function<void(std::string_view)>& OrviUi::Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

void OrviUi::Report(std::string_view call) {
    if (auto& observer = Observer()) observer(call);
}

void OrviUi::Init() {}

void OrviUi::Run(float time) { (void)time; }

void OrviUi::UpdateRoleInfo() { Report("OrviUi.UpdateRoleInfo"); }

void OrviUi::IndexChangeBgVideo(int bgID) {
    (void)bgID;
    Report("OrviUiIndex.ChangeBgVideo");
}

void OrviUi::CompanyWardrobeUpdateUi() { Report("OrviUiCompanyWardrobe.UpdateUi"); }

void OrviUi::WardrobeUpdateUi() { Report("OrviUiWardrobe.UpdateUi"); }

void OrviUi::IndexBottomMenuUpdateUi() { Report("OrviUiIndexBottomMenu.UpdateUi"); }

void OrviUi::GuideStartGuide() { Report("OrviUiGuide.StartGuide"); }

bool OrviUi::GuideIsGuideNow() {
    Report("OrviUiGuide.IsGuideNow");
    return false;
}

void OrviUi::ActivityOpen() { Report("OrviUiActivity.Open"); }

void OrviUi::EffectClear() { Report("OrviUiEffect.Clear"); }
