/*
 * Keeps the login kind both in memory and in the preferences. Changes made through StoreLoginType
 * reach both copies, while Init resets only the one in memory.
 */
#include "shell/DataLogin.h"

#include "platform/io/Preferences.h"
#include "shell/DataLoginDef.h"

void DataLogin::Init() {
    platformType = DataLoginDef::PLATFORM_TYPE_NORMAL;
    loginType = LoginType::NULL_;
    isBackToSceneLogin = false;
}

void DataLogin::Clear() {
    loginSessionID.clear();
    ClearLoginType();
}

void DataLogin::ClearLoginType() { StoreLoginType(LoginType::NULL_); }

void DataLogin::StoreLoginType(LoginType type) {
    loginType = type;
    prefs_.SetString(LOGIN_TYPE, LoginTypeName(type));
}

const char* DataLogin::LoginTypeName(LoginType type) {
    switch (type) {
        case LoginType::QUICK:
            return "QUICK";
        case LoginType::WEI_XIN:
            return "WEI_XIN";
        case LoginType::PHONE:
            return "PHONE";
        // Leaving out a default lets the compiler warn when a new kind has no name; a value
        // outside the enum also ends as "NULL".
        case LoginType::NULL_:
            break;
    }
    return "NULL";
}
