/*
 * Loads the kept identity from its PEM files or replaces all of them. The constructor tries
 * readKept() first and calls make() only when that returns false, so a constructed object holds
 * both a certificate and its key in server_, which the destructor frees. The authority's private
 * key is never written to disk and is freed at the end of make(); each renewal therefore brings a
 * new authority, and clients must read authority.pem again.
 */
#include "ServerIdentity.hpp"

#include "runtime/Error.hpp"
#include "runtime/File.hpp"

#include <openssl/x509.h>

#include <ctime>
#include <optional>
#include <stdexcept>

namespace assetserver {

namespace {

constexpr long RENEW_BEFORE_SECONDS = 24 * 3600;
constexpr const char* SERVER_NAMES = "IP:127.0.0.1,DNS:localhost";

// An unreadable file becomes an empty optional, so readKept() treats it like a missing one and the
// set is made anew.
std::optional<std::string> contents(const std::filesystem::path& path) {
    try {
        return rt::File(path).readContents();
    } catch (const rt::IOError&) {
        return std::nullopt;
    }
}

} // namespace

ServerIdentity::ServerIdentity(const std::filesystem::path& folder)
    : authorityFile_(folder / "authority.pem"),
      certificateFile_(folder / "server.pem"),
      keyFile_(folder / "server-key.pem") {
    // A folder that already exists is no error, and its permissions are then reset as well, before
    // any key is written.
    std::filesystem::create_directories(folder);
    // The key is a secret: the folder that holds it is its owner's alone.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    if (!readKept()) make();
}

ServerIdentity::~ServerIdentity() { LocalCertificates::free(server_); }

bool ServerIdentity::readKept() {
    const auto authorityPem = contents(authorityFile_);
    const auto certificatePem = contents(certificateFile_);
    const auto keyPem = contents(keyFile_);
    if (!authorityPem || !certificatePem || !keyPem) return false;
    LocalCertificates::Identity authority{LocalCertificates::readCertificate(*authorityPem), nullptr};
    LocalCertificates::Identity server{LocalCertificates::readCertificate(*certificatePem),
                                       LocalCertificates::readKey(*keyPem)};
    // A certificate with 20 hours left ends before this moment and is replaced; one with 30 hours
    // left is kept.
    std::time_t renewAt = std::time(nullptr) + RENEW_BEFORE_SECONDS;
    // The order matters: the null checks come first and keep the OpenSSL calls from receiving
    // null. X509_cmp_time returns 0 on an error, so an unreadable end date also counts as
    // unusable.
    const bool usable = authority.certificate && server.certificate && server.key &&
                        X509_check_private_key(server.certificate, server.key) == 1 &&
                        X509_verify(server.certificate, X509_get0_pubkey(authority.certificate)) == 1 &&
                        X509_cmp_time(X509_get0_notAfter(server.certificate), &renewAt) > 0;
    LocalCertificates::free(authority);
    if (!usable) {
        LocalCertificates::free(server);
        return false;
    }
    // Ownership passes to the member here, so the local copy must not be freed on this path.
    server_ = server;
    return true;
}

void ServerIdentity::make() {
    // The authority gets 366 days against the server's 365, so it outlives the certificate and
    // readKept() need only look at the certificate's end.
    LocalCertificates::Identity authority =
        LocalCertificates::authority("Quillmarsh local authority", VALID_SECONDS + RENEW_BEFORE_SECONDS);
    // The current time as serial number gives certificates made in different seconds different
    // serials.
    server_ = LocalCertificates::server(SERVER_NAMES, authority, static_cast<long>(std::time(nullptr)), VALID_SECONDS);
    // The key and the certificate first: a client never trusts an authority whose server is not there yet.
    rt::File(keyFile_).replaceContents(LocalCertificates::keyPem(server_.key));
    rt::File(certificateFile_).replaceContents(LocalCertificates::certificatePem(server_.certificate));
    rt::File(authorityFile_).replaceContents(LocalCertificates::certificatePem(authority.certificate));
    LocalCertificates::free(authority);
    madeNow_ = true;
}

} // namespace assetserver
