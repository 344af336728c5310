#pragma once

#include "LocalCertificates.hpp"

#include <filesystem>

namespace assetserver {

// The server's certificate, made on its first start and kept in a folder of its own (in the
// cache directory; opened to its owner only) with the authority that signed it, for clients
// to trust: "authority.pem", "server.pem", "server-key.pem". They are made anew when one is
// missing or unreadable, when they do not belong together, or when the certificate ends
// within a day.
class ServerIdentity {
public:
    // The certificate lasts a year; the authority a little longer.
    static constexpr long VALID_SECONDS = 365L * 24 * 3600;

    explicit ServerIdentity(const std::filesystem::path& folder);
    ~ServerIdentity();
    ServerIdentity(const ServerIdentity&) = delete;
    ServerIdentity& operator=(const ServerIdentity&) = delete;

    const std::filesystem::path& authorityFile() const { return authorityFile_; }
    const std::filesystem::path& certificateFile() const { return certificateFile_; }
    const std::filesystem::path& keyFile() const { return keyFile_; }
    x509_st* certificate() const { return server_.certificate; }
    evp_pkey_st* key() const { return server_.key; }
    // Whether this start made them (none were kept, or those kept were of no use).
    bool madeNow() const { return madeNow_; }

private:
    bool readKept();
    void make();

    std::filesystem::path authorityFile_;
    std::filesystem::path certificateFile_;
    std::filesystem::path keyFile_;
    LocalCertificates::Identity server_;
    bool madeNow_ = false;
};

} // namespace assetserver
