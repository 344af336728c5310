#pragma once

#include <string>
#include <vector>

struct x509_st;
struct x509_store_st;

namespace rt {

// The certificate authorities that secure transfers trust: the system's, and those of an
// extra PEM file. Built once, at the first secure connection, and shared by every connection
// after it: left to itself, libcurl reads the system's whole bundle again for each one.
class TrustStore {
public:
    // Reads the extra file (none when empty) at once. Throws rt::IOError naming it when it
    // cannot be read or holds no certificate.
    explicit TrustStore(const std::string& extraPemFile);
    ~TrustStore();
    TrustStore(const TrustStore&) = delete;
    TrustStore& operator=(const TrustStore&) = delete;

    // Makes an OpenSSL SSL_CTX verify against this store (libcurl's context callback). One
    // thread only.
    void applyTo(void* sslContext);

private:
    std::vector<x509_st*> extra_;
    x509_store_st* store_ = nullptr;
};

} // namespace rt
