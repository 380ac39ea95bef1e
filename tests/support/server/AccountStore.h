#pragma once

#include <map>
#include <mutex>
#include <string>

namespace testbench {

// Password accounts of the login server, kept in "accounts.json" in its data
// folder. Only a salted password hash (libsodium's crypto_pwhash string,
// which carries its own salt and parameters) is stored, never a password.
class AccountStore {
public:
    // Interactive is the strength for real use; Minimum keeps tests quick.
    enum class Strength { Interactive, Minimum };
    enum class Result { Ok, Exists, WrongPassword, Invalid, Failed };

    static constexpr const char* FILE_NAME = "accounts.json";
    static constexpr size_t MAX_NAME_BYTES = 64;
    static constexpr size_t MAX_PASSWORD_BYTES = 128;

    // Reads the file when there is one; a missing file is an empty store.
    explicit AccountStore(std::string dataDir, Strength strength = Strength::Interactive);

    // False with *error set when the file exists but cannot be read.
    bool Load(std::string* error = nullptr);

    // A new account; Exists when the name is taken. The file is rewritten
    // before the call returns.
    Result Register(const std::string& username, const std::string& password);
    // Ok only for a known name with its password; an unknown name reads as
    // a wrong password, so a caller cannot tell which names exist.
    Result Check(const std::string& username, const std::string& password) const;

    bool Has(const std::string& username) const;
    std::string Path() const;

private:
    bool Save() const;

    std::string dataDir_;
    Strength strength_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> hashes_;
};

}  // namespace testbench
