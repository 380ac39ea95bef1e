#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"

// Holds the scene registry and the resource cache.
class ResourcesMgr : public plat::Component {
public:
    plat::Ref<ResourcesLab> lab;
    std::unique_ptr<ResourcesLoad> load;

    void Init();
    void Run(float time) { (void)time; }
};
