/*
 * Holds the selected game's connection data as plain values, which the login hooks set in
 * Kelvaro.cpp fill one by one. Other code reads the id to decide which game's path to take.
 */
#pragma once

#include <string>

// The selected game: its server, the sign it expects and its id (1 Suvex, 2 Orvi).
class DataStroy {
public:
    std::string stroyIP;
    int stroyPort = 0;
    std::string sign;
    std::string stroySessionID;
    // 0 means no selection: IsSuvex() and IsOrvi() are then both false.
    int stroyID = 0;

    void Init() {}
    void Clear();

    void SaveIP(const std::string& value) { stroyIP = value; }
    const std::string& GetIP() const { return stroyIP; }
    void SavePort(int value) { stroyPort = value; }
    int GetPort() const { return stroyPort; }
    void SaveSign(const std::string& value) { sign = value; }
    const std::string& GetSign() const { return sign; }
    void SaveStroySessionID(const std::string& value) { stroySessionID = value; }
    const std::string& GetStroySessionID() const { return stroySessionID; }
    void SaveStroyID(int value) { stroyID = value; }
    int GetStroyID() const { return stroyID; }

    bool IsSuvex() const { return stroyID == 1; }
    bool IsOrvi() const { return stroyID == 2; }
    // The static overloads judge the id passed in and do not look at the stored selection.
    static bool IsSuvex(int id) { return id == 1; }
    static bool IsOrvi(int id) { return id == 2; }
};
