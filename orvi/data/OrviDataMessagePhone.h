#pragma once

// One recorded call.
struct OrviDataMessagePhone {
    int eventID = 0;
    int stroyID = 0;
    int state = 0;
};
