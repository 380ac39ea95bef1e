#pragma once

// Scene types the scene manager opens.
struct SceneDef {
    enum SceneType { NULL_ = 0, LOGIN = 1, START_AND_LOADING = 2, STROY_LIST = 3, STROY = 4 };

    // "LOGIN", "START_AND_LOADING", ... ("NULL" for any other value), for automation.
    static constexpr const char* Name(int type) {
        switch (type) {
            case LOGIN:
                return "LOGIN";
            case START_AND_LOADING:
                return "START_AND_LOADING";
            case STROY_LIST:
                return "STROY_LIST";
            case STROY:
                return "STROY";
            default:
                return "NULL";
        }
    }
};
