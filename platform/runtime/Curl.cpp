#include "runtime/Curl.hpp"

#include "runtime/Error.hpp"

#include <dlfcn.h>

#include <string>

namespace rt {

namespace {

// The library's name for its ABI, as the package installs it.
constexpr const char* LIBRARY = "libcurl.so.4";

template <typename Function>
void resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw Error(std::string("cannot use ") + LIBRARY + ": it has no " + name);
}

Curl open() {
    // Kept open for the process: transfers may run until it ends.
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw Error(std::string("cannot open ") + LIBRARY + ": " + dlerror());
    Curl c{};
    resolve(library, c.global_init, "curl_global_init");
    resolve(library, c.easy_init, "curl_easy_init");
    resolve(library, c.easy_cleanup, "curl_easy_cleanup");
    resolve(library, c.easy_setopt, "curl_easy_setopt");
    resolve(library, c.easy_getinfo, "curl_easy_getinfo");
    resolve(library, c.easy_strerror, "curl_easy_strerror");
    resolve(library, c.multi_init, "curl_multi_init");
    resolve(library, c.multi_cleanup, "curl_multi_cleanup");
    resolve(library, c.multi_add_handle, "curl_multi_add_handle");
    resolve(library, c.multi_remove_handle, "curl_multi_remove_handle");
    resolve(library, c.multi_perform, "curl_multi_perform");
    resolve(library, c.multi_poll, "curl_multi_poll");
    resolve(library, c.multi_wakeup, "curl_multi_wakeup");
    resolve(library, c.multi_info_read, "curl_multi_info_read");
    resolve(library, c.multi_strerror, "curl_multi_strerror");
    // Once for the process, before the first handle, as libcurl asks.
    if (const CURLcode started = c.global_init(CURL_GLOBAL_DEFAULT); started != CURLE_OK) {
        throw Error(std::string("cannot start libcurl: ") + c.easy_strerror(started));
    }
    return c;
}

} // namespace

const Curl& Curl::library() {
    static const Curl curl = open();
    return curl;
}

} // namespace rt
