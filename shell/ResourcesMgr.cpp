/*
 * Finds the scene registry on its own object and creates an empty resource cache.
 */
#include "shell/ResourcesMgr.h"

void ResourcesMgr::Init() {
    lab = object() ? plat::RefOf(object()->GetComponent<ResourcesLab>()) : plat::Ref<ResourcesLab>();
    load = std::make_unique<ResourcesLoad>();
}
