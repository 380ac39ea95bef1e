/*
 * Gathers the file names a story needs so that they can be checked or downloaded before it starts.
 * CheckResList rebuilds the three lists through Add, and GetResList joins them into a new list.
 */
#include "suvex/ui/story/SuvexUiStroyCheck.h"

#include <algorithm>

bool SuvexUiStroyCheck::IsHaved(const List& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void SuvexUiStroyCheck::Add(List& list, const std::string& name) {
    // A line with bgm "a", no voice and audio "a" adds just one "a".
    if (!name.empty() && !IsHaved(list, name)) list.push_back(name);
}

void SuvexUiStroyCheck::CheckResList(const std::vector<Line>& lines) {
    videoList.clear();
    audioList.clear();
    pictureList.clear();
    for (const Line& line : lines) {
        Add(videoList, line.video);
        Add(audioList, line.bgm);
        Add(audioList, line.voice);
        Add(audioList, line.audio);
        Add(pictureList, line.bg);
        for (const auto& face : line.face) Add(pictureList, face.name);
    }
}

SuvexUiStroyCheck::List SuvexUiStroyCheck::GetResList() const {
    // Repeats are dropped within a list only, so a name used as both sound and picture appears
    // twice here.
    List all = videoList;
    all.insert(all.end(), audioList.begin(), audioList.end());
    all.insert(all.end(), pictureList.begin(), pictureList.end());
    return all;
}
