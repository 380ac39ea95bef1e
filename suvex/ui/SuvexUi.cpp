#include "suvex/ui/SuvexUi.h"

std::function<void(std::string_view)>& SuvexUi::Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

void SuvexUi::Report(std::string_view call) {
    if (auto& observer = Observer()) observer(call);
}

void SuvexUi::Init() { Report("SuvexUi.Init"); }

void SuvexUi::Run(float time) { (void)time; }

void SuvexUi::UpdateRoleInfo() { Report("SuvexUi.UpdateRoleInfo"); }

void SuvexUi::GameSetUpdateUi() { Report("SuvexUiGameSet.UpdateUi"); }

void SuvexUi::IndexCheckFirstVideo() { Report("SuvexUiIndex.CheckFirstVideo"); }

void SuvexUi::GuideEndGuide() { Report("SuvexUiGuide.EndGuide"); }
