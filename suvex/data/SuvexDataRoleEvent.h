#pragma once

// One passed story event: the story and the step within it.
class SuvexDataRoleEvent {
public:
    int stroyID = 0;
    int skipID = 0;
};
