/*
 * Walks a story's steps once and sorts the media names they carry into three lists without empty
 * names or repeats, keeping the order of first use.
 */
#include "orvi/ui/story/OrviUiStroyCheck.h"

#include <algorithm>

#include "platform/core/Log.h"

bool OrviUiStroyCheck::IsHaved(const List& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void OrviUiStroyCheck::Add(List& list, const std::string& name) {
    if (!name.empty() && !IsHaved(list, name)) list.push_back(name);
}

void OrviUiStroyCheck::Check(const std::vector<Step>& steps) {
    Clear();
    for (const Step& step : steps) {
        // Written out instead of calling Add so that each distinct video is logged once, with the
        // first step that names it.
        if (!step.video.empty() && !IsHaved(videoList, step.video)) {
            plat::Log(std::to_string(step.id) + " : " + step.video);
            videoList.push_back(step.video);
        }
        Add(audioList, step.bgm);
        Add(audioList, step.voice);
        Add(audioList, step.audio);
        Add(pictureList, step.bg);
        for (const auto& face : step.face) Add(pictureList, face.name);
    }
}

// Names are unique within a list but not compared across lists, so one used as both sound and
// picture appears twice.
OrviUiStroyCheck::List OrviUiStroyCheck::GetResList() const {
    List all = videoList;
    all.insert(all.end(), audioList.begin(), audioList.end());
    all.insert(all.end(), pictureList.begin(), pictureList.end());
    return all;
}

void OrviUiStroyCheck::Clear() {
    videoList.clear();
    audioList.clear();
    pictureList.clear();
}
