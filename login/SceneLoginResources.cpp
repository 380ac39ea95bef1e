#include "login/SceneLoginResources.h"

#include "shell/SceneStartAndLoadingResources.h"

void SceneLoginResources::Init() {
    if (!bgVideo) bgVideo = SceneStartAndLoadingResources::PackedClip(bgVideoFile);
}
