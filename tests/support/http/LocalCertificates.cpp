#include "tests/support/http/LocalCertificates.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace testbench {

namespace {

struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;

[[noreturn]] void Fail(const std::string& what) {
    char reason[256] = "";
    ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
    throw std::runtime_error(what + ": " + reason);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    if (!key) Fail("cannot make a key");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) Fail("cannot make extension " + value);
    bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    if (!added) Fail("cannot add extension " + value);
}

// A certificate for key, named commonName, valid from an hour ago for a day;
// the issuer's fields come from issuer (itself when null).
Cert NewCert(EVP_PKEY* key, const std::string& commonName, long serial, X509* issuer) {
    Cert cert(X509_new());
    if (!cert || X509_set_version(cert.get(), 2) != 1) Fail("cannot make a certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    return cert;
}

void Sign(X509* cert, EVP_PKEY* issuerKey) {
    if (X509_sign(cert, issuerKey, EVP_sha256()) == 0) Fail("cannot sign the certificate");
}

void WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
    std::unique_ptr<BIO, Free> out(BIO_new_file(path.c_str(), "w"));
    if (!out) Fail("cannot write " + path);
    bool written = cert ? PEM_write_bio_X509(out.get(), cert) == 1
                        : PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (!written) Fail("cannot write " + path);
}

bool IsIpAddress(const std::string& host) {
    return !host.empty() && host.find_first_not_of("0123456789.:") == std::string::npos;
}

}  // namespace

LocalCertificates::LocalCertificates(const std::string& folder, const std::vector<std::string>& hosts)
    : caFile_(folder + "/ca.pem"), certFile_(folder + "/server.pem"), keyFile_(folder + "/server.key") {
    try {
        Key caKey = NewKey();
        Cert ca = NewCert(caKey.get(), "Kelvaro test authority", 1, nullptr);
        AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
        Sign(ca.get(), caKey.get());

        Key serverKey = NewKey();
        Cert server = NewCert(serverKey.get(), hosts.empty() ? "server" : hosts.front(), 2, ca.get());
        std::string names;
        for (const std::string& host : hosts) {
            if (!names.empty()) names.push_back(',');
            names.append(IsIpAddress(host) ? "IP:" : "DNS:").append(host);
        }
        AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
        AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
        AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
        if (!names.empty()) AddExtension(server.get(), ca.get(), NID_subject_alt_name, names);
        Sign(server.get(), caKey.get());

        WritePem(caFile_, ca.get(), nullptr);
        WritePem(certFile_, server.get(), nullptr);
        WritePem(keyFile_, nullptr, serverKey.get());
    } catch (const std::exception& e) {
        error_ = e.what();
    }
}

}  // namespace testbench
