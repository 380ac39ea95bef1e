#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

class SuvexUiLoadingPage;
class SuvexUiLoadingWardrobePage;

// The download overlay of the Suvex screens: opens a progress page over
// everything, downloads the missing files through the loading manager, sums
// the per-file progress into one figure and, when the run ends, removes the
// page and calls the screen that asked back.
class SuvexUiLoading : public plat::Component {
public:
    using LoadingFunction = plat::Slot<>;
    using List = std::vector<std::string>;

    // Set by the caller before each start; never cleared here.
    LoadingFunction loadingComplete;
    LoadingFunction loadingFail;
    plat::Ref<SuvexUiLoadingPage> loadingPage;
    plat::Ref<SuvexUiLoadingWardrobePage> loadingWardrobePage;
    float totalLoad = 0;
    float loadingProgress = 0;
    float loadingCount = 0;

    void Init();
    void Run(float time);
    // Any list may be null.
    void StartLoading(const List* videoList, const List* audioList, const List* pictureList);
    // Every remaining resource; the count is the progress total.
    void StartLoadingResidueRes(int count);
    void StartLoadingWardrobeRes(const List* videoList, const List* audioList);
    // Destroys both pages at once.
    void EndLoading();
    void LoadingComplete();
    void LoadingFail();

    // One frame's reading of the current file's fraction: adds what it
    // gained to the run's total and shows the total on the open pages.
    void Tally(float fraction);
    // The progress of the run from 0 to 1 (0 while nothing is counted).
    float Progress() const;

private:
    void OpenPage();
    void OpenWardrobePage();
    void Begin(float count);
};
