#pragma once

#include <string>
#include <string_view>

struct x509_st;
struct evp_pkey_st;

namespace assetserver {

// Certificates made on this machine (ECDSA P-256, SHA-256): an authority that clients are told
// to trust, and server identities it signs. Each identity is the caller's to free (free()).
class LocalCertificates {
public:
    struct Identity {
        x509_st* certificate = nullptr;
        evp_pkey_st* key = nullptr;
    };

    // An authority named `name`, valid from an hour ago for `validSeconds`.
    static Identity authority(std::string_view name, long validSeconds);
    // A server for `names` (e.g. "IP:127.0.0.1,DNS:localhost"), signed by `issuer`.
    static Identity server(std::string_view names, Identity issuer, long serial, long validSeconds);
    static void free(Identity& identity);

    // PEM texts, and identities read back from them (empty ones when they do not parse).
    static std::string certificatePem(x509_st* certificate);
    static std::string keyPem(evp_pkey_st* key);
    static x509_st* readCertificate(const std::string& pem);
    static evp_pkey_st* readKey(const std::string& pem);
};

} // namespace assetserver
