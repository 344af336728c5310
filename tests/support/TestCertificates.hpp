#pragma once

#include "support/TempDir.hpp"

#include <string>
#include <string_view>

struct x509_st;
struct evp_pkey_st;

namespace testsupport {

// Certificates made for this test run (ECDSA P-256, valid from an hour ago for a day): an
// authority that the runtimes of the tests trust through their CA file, and server identities.
class TestCertificates {
public:
    struct Identity {
        x509_st* certificate;
        evp_pkey_st* key;
    };

    // Made at the first call; the process keeps them.
    static const TestCertificates& shared();

    // The trusted authority, as a PEM file.
    const std::string& caFile() const { return caFile_; }
    // For 127.0.0.1 and localhost, signed by the trusted authority.
    Identity trusted() const { return trusted_; }
    // For another host name only, signed by the trusted authority.
    Identity wrongHost() const { return wrongHost_; }
    // For 127.0.0.1 and localhost, signed by an authority that nobody trusts.
    Identity untrusted() const { return untrusted_; }

    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

private:
    TestCertificates();
    static Identity authority(std::string_view name);
    static Identity server(std::string_view names, Identity issuer, long serial);

    TempDir folder_;
    Identity authority_;
    Identity untrustedAuthority_;
    Identity trusted_;
    Identity wrongHost_;
    Identity untrusted_;
    std::string caFile_;
};

} // namespace testsupport
