#include "framework/ide/BrowserAddress.hpp"

#include <gtest/gtest.h>

namespace {

using kavelin::BrowserAddress;

TEST(BrowserAddress, ATypedSchemeIsKeptAndOnlyAnAddressWithoutOneGetsHttp) {
    struct Case {
        const char* typed;
        const char* loaded;
    };
    const Case cases[] = {
        {"https://example.org", "https://example.org"},
        {"http://example.org/a?b=http://c", "http://example.org/a?b=http://c"},
        {"HTTPS://Example.org", "HTTPS://Example.org"},
        {"file:///tmp/page.html", "file:///tmp/page.html"},
        {"example.org", "http://example.org"},
        {"example.org/path?next=https://other.org", "http://example.org/path?next=https://other.org"},
        {"localhost:8080/index.html", "http://localhost:8080/index.html"},
        {"127.0.0.1:8443", "http://127.0.0.1:8443"},
        {"  example.org \t", "http://example.org"},
        {"://example.org", "http://://example.org"},
        {"1http://example.org", "http://1http://example.org"},
        {"", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BrowserAddress::typed(c.typed), c.loaded) << '"' << c.typed << '"';
}

} // namespace
