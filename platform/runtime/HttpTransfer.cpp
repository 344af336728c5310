/*
 * Sets up one libcurl easy handle and turns what happens on it into an HttpOutcome. While the
 * transfer runs, libcurl calls the static callbacks with this object as their user pointer: they
 * collect the body, enforce the size cap, publish the byte counts and note the time of the last
 * activity, from which the stall deadline is reckoned. When it is over, finished translates
 * libcurl's result code into a body or a readable cause, and stalled does so for a transfer given
 * up at its deadline.
 */
#include "runtime/HttpTransfer.hpp"

#include "runtime/Curl.hpp"
#include "runtime/Error.hpp"
#include "runtime/TrustStore.hpp"

#include <openssl/x509.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace rt {

namespace {

std::string milliseconds(std::chrono::milliseconds ms) { return std::to_string(ms.count()) + " ms"; }

// What an HTTP status of 400 or more says.
std::string statusCause(int status) {
    const std::string code = " (HTTP " + std::to_string(status) + ")";
    // A 403 gives "refused by the server (HTTP 403)", a 503 "server error (HTTP 503)".
    if (status == 404 || status == 410) return "not found" + code;
    if (status >= 500) return "server error" + code;
    return "refused by the server" + code;
}

} // namespace

// A request can only tighten the body cap: with 1000 against a setting of 1 GiB the cap is 1000,
// with 0 it stays 1 GiB. The cap is computed from the request_ member, since the parameter has
// been moved from by then; this relies on request_ being declared before maxBody_.
HttpTransfer::HttpTransfer(std::uint64_t id, HttpRequest request, const HttpSettings& settings,
                           TrustStore& trust, std::shared_ptr<TransferProgress> progress,
                           std::function<void()> progressed)
    : id_(id), request_(std::move(request)), connectTimeout_(settings.connectTimeout),
      stallTimeout_(settings.stallTimeout),
      maxBody_(request_.maxBodyBytes ? std::min(request_.maxBodyBytes, settings.maxBodyBytes) : settings.maxBodyBytes),
      maxRedirects_(settings.maxRedirects),
      trust_(trust), progress_(std::move(progress)), progressed_(std::move(progressed)),
      curl_(Curl::library()), handle_(curl_.easy_init()) {
    if (!handle_) throw Error("cannot start a transfer: libcurl has no memory");
    // The worker gets back from a finished handle to its transfer through this pointer.
    curl_.easy_setopt(handle_, CURLOPT_PRIVATE, this);
    curl_.easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    const char* protocols = request_.secureOnly ? "https" : "http,https";
    curl_.easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects obey the same list, so an https: request with secureOnly that is sent on to http:
    // ends in CURLE_UNSUPPORTED_PROTOCOL.
    curl_.easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_.easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_.easy_setopt(handle_, CURLOPT_MAXREDIRS, static_cast<long>(maxRedirects_));
    curl_.easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_.easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_.easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
    // This turns down a too large announced length early; onBody counts the bytes for bodies that
    // announce none.
    curl_.easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody_));
    // Keeps libcurl from using signals for its time-outs, which do not suit a process with several
    // threads.
    curl_.easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_.easy_setopt(handle_, CURLOPT_ERRORBUFFER, error_);
    curl_.easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl_.easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_.easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl_.easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    curl_.easy_setopt(handle_, CURLOPT_PREREQFUNCTION, &HttpTransfer::onConnected);
    curl_.easy_setopt(handle_, CURLOPT_PREREQDATA, this);
    // The trust store stands in for libcurl's own reading of the system's authorities.
    curl_.easy_setopt(handle_, CURLOPT_CAINFO, nullptr);
    curl_.easy_setopt(handle_, CURLOPT_CAPATH, nullptr);
    curl_.easy_setopt(handle_, CURLOPT_SSL_CTX_FUNCTION, &HttpTransfer::onSslContext);
    curl_.easy_setopt(handle_, CURLOPT_SSL_CTX_DATA, this);
    if (request_.post) {
        // With an explicit size, a zero byte does not end the form body. libcurl does not copy the
        // data, so it has to stay in request_ until the handle is gone.
        curl_.easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.formBody.size()));
        curl_.easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.formBody.c_str());
    }
}

HttpTransfer::~HttpTransfer() { curl_.easy_cleanup(handle_); }

std::size_t HttpTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    t.lastActivity_ = Clock::now();
    // A body of exactly the cap passes: with a cap of 10 and 8 bytes held, 2 more are taken and 3
    // are refused. libcurl reports the refusal as a plain write error, so tooLarge_ keeps the
    // reason for finished.
    if (t.body_.size() + bytes > t.maxBody_) {
        t.tooLarge_ = true;
        return CURL_WRITEFUNC_ERROR;
    }
    // libcurl gives -1 for an unknown length, which is published as a total of 0.
    curl_off_t announced = -1;
    t.curl_.easy_getinfo(t.handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // One reservation at the first chunk spares the body repeated reallocation.
    if (t.body_.empty() && announced > 0) t.body_.reserve(static_cast<std::size_t>(announced));
    t.body_.append(data, bytes);
    t.progress_->total = announced > 0 ? static_cast<std::uint64_t>(announced) : 0;
    t.progress_->loaded = t.body_.size();
    t.progressed_();
    return bytes;
}

std::size_t HttpTransfer::onHeader(char*, std::size_t size, std::size_t count, void* self) {
    static_cast<HttpTransfer*>(self)->lastActivity_ = Clock::now();
    return size * count;
}

// Runs once a connection is ready, before the request is sent. Setting connected_ arms the stall
// deadline, so lastActivity_ must be set along with it: left at its initial value, it would make
// the transfer look stalled at once.
int HttpTransfer::onConnected(void* self, char*, char*, int, int) {
    auto& t = *static_cast<HttpTransfer*>(self);
    t.connected_ = true;
    t.lastActivity_ = Clock::now();
    return CURL_PREREQFUNC_OK;
}

int HttpTransfer::onSslContext(CURL*, void* sslContext, void* self) {
    static_cast<HttpTransfer*>(self)->trust_.applyTo(sslContext);
    return CURLE_OK;
}

HttpOutcome HttpTransfer::failure(int status, const std::string& cause) const {
    return HttpOutcome{false, status, {}, "cannot load " + request_.url + ": " + cause};
}

// An expired certificate gives "certificate not trusted (certificate has expired)".
std::string HttpTransfer::certificateCause() const {
    long verified = X509_V_OK;
    curl_.easy_getinfo(handle_, CURLINFO_SSL_VERIFYRESULT, &verified);
    // libcurl checks the host name first, leaving the chain's result unspecified when it fails.
    if (verified != X509_V_OK && verified != X509_V_ERR_UNSPECIFIED) {
        return std::string("certificate not trusted (") + X509_verify_cert_error_string(verified) + ")";
    }
    return std::string("certificate not for this host name (") + error_ + ")";
}

// Call it once: success moves the body out.
HttpOutcome HttpTransfer::finished(CURLcode code) {
    long status = 0;
    curl_.easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    const int httpStatus = static_cast<int>(status);
    switch (code) {
    case CURLE_OK:
        // For libcurl an error page is a completed transfer; here it counts as a failure and its
        // body is dropped, but the status is kept for the listener.
        if (httpStatus >= 400) return failure(httpStatus, statusCause(httpStatus));
        // The length is known now, also for a body that did not announce it.
        progress_->total = body_.size();
        return HttpOutcome{true, httpStatus, std::move(body_), {}};
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
        if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
            return failure(httpStatus, "too large (over " + std::to_string(maxBody_) + " bytes)");
        }
        break;
    case CURLE_COULDNT_CONNECT: {
        long osError = 0;
        // libcurl's code does not say why connecting failed; the system's error number does.
        curl_.easy_getinfo(handle_, CURLINFO_OS_ERRNO, &osError);
        if (osError == ECONNREFUSED) return failure(0, "connection refused");
        return failure(0, "cannot connect (" + std::error_code(static_cast<int>(osError), std::generic_category()).message() + ")");
    }
    case CURLE_COULDNT_RESOLVE_HOST:
        return failure(0, "host not found");
    case CURLE_OPERATION_TIMEDOUT:
        // The connect time-out is the only one given to libcurl. Stalls are timed by the worker
        // and worded by stalled.
        return failure(httpStatus, "timed out (no connection within " + milliseconds(connectTimeout_) + ")");
    case CURLE_PEER_FAILED_VERIFICATION:
        return failure(0, certificateCause());
    case CURLE_UNSUPPORTED_PROTOCOL:
        if (request_.secureOnly) return failure(httpStatus, "refused: only https: is allowed, redirects included");
        break;
    case CURLE_TOO_MANY_REDIRECTS:
        return failure(httpStatus, "too many redirects (over " + std::to_string(maxRedirects_) + ")");
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return failure(httpStatus, std::string("connection cut before the end of the body (") + error_ + ")");
    default:
        break;
    }
    // Codes that left the switch get libcurl's general text, followed by the details in the error
    // buffer when there are any.
    return failure(httpStatus, std::string(curl_.easy_strerror(code)) + (error_[0] ? std::string(" (") + error_ + ")" : ""));
}

// The status is asked for here too, so a transfer that stalls in mid-body after a 200 still
// reports 200.
HttpOutcome HttpTransfer::stalled() const {
    long status = 0;
    curl_.easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    return failure(static_cast<int>(status), "timed out (nothing received for " + milliseconds(stallTimeout_) + ")");
}

} // namespace rt
