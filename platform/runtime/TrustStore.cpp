/*
 * Reads the extra PEM certificates at construction, then joins them with OpenSSL's default
 * locations in one store, built at the first applyTo() and shared by later contexts.
 */
#include "runtime/TrustStore.hpp"

#include "runtime/Error.hpp"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>

namespace rt {

TrustStore::TrustStore(const std::string& extraPemFile) {
    if (extraPemFile.empty()) return;
    const std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_file(extraPemFile.c_str(), "r"), &BIO_free);
    if (!in) {
        ERR_clear_error();
        throw IOError("cannot read the trusted certificate file " + extraPemFile);
    }
    while (X509* certificate = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr)) extra_.push_back(certificate);
    // The end of the file leaves an error behind too.
    ERR_clear_error();
    if (extra_.empty()) throw IOError("no certificate in the trusted certificate file " + extraPemFile);
}

// The store takes its own reference to each certificate added, so those held in extra_ are
// released separately.
TrustStore::~TrustStore() {
    X509_STORE_free(store_);
    for (X509* certificate : extra_) X509_free(certificate);
}

void TrustStore::applyTo(void* sslContext) {
    if (!store_) {
        store_ = X509_STORE_new();
        X509_STORE_set_default_paths(store_);
        for (X509* certificate : extra_) X509_STORE_add_cert(store_, certificate);
        // A system without certificates, or one of ours twice, changes nothing.
        ERR_clear_error();
    }
    // SSL_CTX_set_cert_store takes over one reference, which goes with the context; the added one
    // keeps store_ alive for the next.
    X509_STORE_up_ref(store_);
    SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(sslContext), store_);
}

} // namespace rt
