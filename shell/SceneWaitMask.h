#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Text.h"

// The wait mask: covers the screen while a request is under way, with a
// message and a row of dots that grows once a second.
class SceneWaitMask : public plat::Component {
public:
    static constexpr const char* DEFAULT_TIP = "等待中";

    plat::Ref<plat::Object> root;
    float posZ = 0;
    plat::Ref<plat::Object> mask;
    plat::Ref<plat::Text> waitText;
    plat::Ref<plat::Text> tipText;
    int waitStringCount = 0;
    float startWaitTime = 0;

    void Init() {}
    void SetData(plat::Object* parent, float z);
    void Open(const std::string& tip);
    void OpenOnlyMask();
    void Run(float time);
    void Clear();

private:
    bool Build();
};
