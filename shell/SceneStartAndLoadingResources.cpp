#include "shell/SceneStartAndLoadingResources.h"

#include <filesystem>

#include "platform/io/Files.h"

plat::VideoClipPtr SceneStartAndLoadingResources::PackedClip(const std::string& file) {
    if (file.empty() || file.find("..") != std::string::npos) return nullptr;
    std::string path = plat::Files::Join(plat::Files::PackedDir(), file);
    if (!plat::Files::Exists(path)) return nullptr;
    auto clip = std::make_shared<plat::VideoClip>();
    clip->name = std::filesystem::path(file).stem().string();
    clip->path = path;
    return clip;
}

void SceneStartAndLoadingResources::Init() {
    if (!orviBgVideo) orviBgVideo = PackedClip(orviBgVideoFile);
    if (!suvexBgVideo) suvexBgVideo = PackedClip(suvexBgVideoFile);
}
