#pragma once

#include <string>
#include <vector>

namespace testbench {

// A certificate authority made for one test and a server certificate it
// signs, written as PEM files into a folder: ca.pem (the authority, to trust),
// server.pem and server.key (for the TLS server). The server certificate names
// the given hosts, each an IP address or a DNS name.
class LocalCertificates {
public:
    LocalCertificates(const std::string& folder, const std::vector<std::string>& hosts);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& caFile() const { return caFile_; }
    const std::string& certFile() const { return certFile_; }
    const std::string& keyFile() const { return keyFile_; }

private:
    std::string caFile_;
    std::string certFile_;
    std::string keyFile_;
    std::string error_;
};

}  // namespace testbench
