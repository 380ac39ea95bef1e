#pragma once

#include <cstdint>
#include <string>

// The launcher's connection record (DataMgr.net).
class DataNet {
public:
    // The login server's address (a setting; a numeric address) and port.
    std::string loginIP = "127.0.0.1";
    int loginPort = 22000;
    bool isConnect = false;
    bool isCanLogin = false;
    // Type of the last game session close: 1 by the server, 2 replaced by a
    // login of the same account, 0 none.
    int8_t sessionCloseType = 0;

    void Init() { sessionCloseType = 0; }
    void Clear() { isConnect = false; }

    void SetIsConnect(bool value) { isConnect = value; }
    bool IsConnect() const { return isConnect; }
    void SetIsCanLogin(bool value) { isCanLogin = value; }
    bool IsCanLogin() const { return isCanLogin; }
    void SaveSessionCloseType(int8_t type) { sessionCloseType = type; }
    int8_t GetSessionCloseType() const { return sessionCloseType; }
};
