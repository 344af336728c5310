/*
 * Makes two authorities and three server identities once per process, and writes the trusted
 * authority to a PEM file for clients to load. The OpenSSL objects are owned here through raw
 * pointers; accessors hand out copies of those pointers, which callers must not free.
 */
#include "support/TestCertificates.hpp"

#include "LocalCertificates.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

constexpr long VALID_SECONDS = 24 * 3600;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("cannot make the test certificates: ") + what);
}

TestCertificates::Identity identity(assetserver::LocalCertificates::Identity made) { return {made.certificate, made.key}; }

assetserver::LocalCertificates::Identity made(TestCertificates::Identity identity) {
    return {identity.certificate, identity.key};
}

} // namespace

const TestCertificates& TestCertificates::shared() {
    // Initialised once even when threads race to the first call, and destroyed at normal exit,
    // which also removes the folder with the PEM file.
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::Identity TestCertificates::authority(std::string_view name) {
    return identity(assetserver::LocalCertificates::authority(name, VALID_SECONDS));
}

TestCertificates::Identity TestCertificates::server(std::string_view names, Identity issuer, long serial) {
    return identity(assetserver::LocalCertificates::server(names, made(issuer), serial, VALID_SECONDS));
}

// Members initialise in declaration order, so the folder exists before the file path and each
// authority before the servers it signs. Serials must differ only within one issuer: 2 and 3 under
// the trusted authority, 2 again under the other.
TestCertificates::TestCertificates()
    : authority_(authority("Quillmarsh test authority")),
      untrustedAuthority_(authority("Quillmarsh untrusted authority")),
      trusted_(server("IP:127.0.0.1,DNS:localhost", authority_, 2)),
      wrongHost_(server("DNS:elsewhere.invalid", authority_, 3)),
      untrusted_(server("IP:127.0.0.1,DNS:localhost", untrustedAuthority_, 2)),
      caFile_((folder_ / "authority.pem").string()) {
    // Freeing the BIO at the end of the constructor closes the file.
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(caFile_.c_str(), "w"), &BIO_free);
    check(out && PEM_write_bio_X509(out.get(), authority_.certificate) == 1, "write the authority's file");
}

TestCertificates::~TestCertificates() {
    for (const Identity& identity : {authority_, untrustedAuthority_, trusted_, wrongHost_, untrusted_}) {
        X509_free(identity.certificate);
        EVP_PKEY_free(identity.key);
    }
}

} // namespace testsupport
