/*
 * Builds X.509 certificates on P-256 keys through OpenSSL and converts them and their keys to and
 * from PEM text. Both makers take the same path: a fresh key, an unsigned certificate from the
 * shared helper, any further extensions, and the signature last, because it covers everything set
 * before it. An authority signs with its own key, a server certificate with its issuer's, so the
 * issuer passed in must hold a certificate and a key. A failed check while making or writing
 * throws std::runtime_error, whereas PEM that does not parse comes back as null.
 */
#include "LocalCertificates.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace assetserver {

namespace {

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("cannot make a certificate: ") + what);
}

// The context hands OpenSSL both certificates, from which it computes values such as "hash" (the
// subject's public key) or "keyid" (the issuer's key identifier). Whatever a value is derived from
// must therefore be set before the call.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    // The context starts uninitialised on the stack; this marks it as having no configuration
    // database, which the next call does not do.
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, value);
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

// A certificate for `subject`'s common name and `key`, signed by `issuer` (itself when null).
X509* certificate(std::string_view subject, EVP_PKEY* key, X509* issuer, long serial, long validSeconds) {
    X509* c = X509_new();
    check(c != nullptr, "X509_new");
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    // Starting an hour back lets a client whose clock runs slightly behind accept the certificate
    // at once. Both offsets count from now, so the whole span is validSeconds plus 3600.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), validSeconds);
    X509_set_pubkey(c, key);
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(subject.data()),
                               static_cast<int>(subject.size()), -1, 0);
    // The name is copied, so the common name has to be in place first for a self-issued
    // certificate to carry it as issuer too.
    X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name);
    // Needs the public key set above, and gives an authority the identifier that server
    // certificates later refer to.
    addExtension(c, issuer ? issuer : c, NID_subject_key_identifier, "hash");
    if (!issuer) {
        addExtension(c, c, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(c, c, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    return c;
}

EVP_PKEY* newKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    check(key != nullptr, "EVP_EC_gen");
    return key;
}

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

// BIO_get_mem_data only points into the BIO's own buffer, so the bytes are copied out before the
// caller releases it.
std::string drained(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// The BIO reads straight from `pem` without copying it, so the string must outlive the result.
Bio reading(const std::string& pem) { return Bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free); }

} // namespace

LocalCertificates::Identity LocalCertificates::authority(std::string_view name, long validSeconds) {
    EVP_PKEY* key = newKey();
    X509* c = certificate(name, key, nullptr, 1, validSeconds);
    // X509_sign returns the signature's length, or 0 on failure, hence the comparison with zero.
    check(X509_sign(c, key, EVP_sha256()) > 0, "X509_sign");
    return {c, key};
}

LocalCertificates::Identity LocalCertificates::server(std::string_view names, Identity issuer, long serial,
                                                      long validSeconds) {
    EVP_PKEY* key = newKey();
    X509* c = certificate("Quillmarsh local server", key, issuer.certificate, serial, validSeconds);
    addExtension(c, issuer.certificate, NID_basic_constraints, "critical,CA:FALSE");
    // With "always", this fails if the issuer has no subject key identifier; those made by
    // authority() have one.
    addExtension(c, issuer.certificate, NID_authority_key_identifier, "keyid:always");
    addExtension(c, issuer.certificate, NID_ext_key_usage, "serverAuth");
    // Clients match the address they connect to against these names, not the common name. The copy
    // supplies the terminating null that a string_view need not have.
    addExtension(c, issuer.certificate, NID_subject_alt_name, std::string(names).c_str());
    check(X509_sign(c, issuer.key, EVP_sha256()) > 0, "X509_sign");
    return {c, key};
}

// Either pointer may be null, as OpenSSL's free functions accept that. Clearing the identity makes
// a second call harmless.
void LocalCertificates::free(Identity& identity) {
    X509_free(identity.certificate);
    EVP_PKEY_free(identity.key);
    identity = {};
}

std::string LocalCertificates::certificatePem(X509* c) {
    const Bio out(BIO_new(BIO_s_mem()), &BIO_free);
    check(out && PEM_write_bio_X509(out.get(), c) == 1, "PEM_write_bio_X509");
    return drained(out.get());
}

std::string LocalCertificates::keyPem(EVP_PKEY* key) {
    const Bio out(BIO_new(BIO_s_mem()), &BIO_free);
    check(out && PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "PEM_write_bio_PrivateKey");
    return drained(out.get());
}

X509* LocalCertificates::readCertificate(const std::string& pem) {
    const Bio in = reading(pem);
    return in ? PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr) : nullptr;
}

EVP_PKEY* LocalCertificates::readKey(const std::string& pem) {
    const Bio in = reading(pem);
    return in ? PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr) : nullptr;
}

} // namespace assetserver
