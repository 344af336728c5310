/*
 * Checks three static functions on address strings alone: resolve joins a reference to the address
 * of its page, mayReach decides whether a page may load a target, and withoutFragment drops the #
 * and what follows. No page is loaded and no network is used. The first two run from tables, and a
 * failing row prints its inputs while the other rows still run.
 */
#include "runtime/WebAddress.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WebAddress, ResolvesReferencesAgainstThePageTheyAppearOn) {
    struct Case {
        const char* base;
        const char* reference;
        const char* resolved;
    };
    // The last segment of the base is dropped before joining, so ../updates/app.upt on
    // /site/index.html climbs from /site/ to / and gives /updates/app.upt. A query alone keeps
    // that segment, and a leading // keeps only the scheme.
    const Case cases[] = {
        {"https://127.0.0.1:8443/site/index.html", "style.css", "https://127.0.0.1:8443/site/style.css"},
        {"https://127.0.0.1:8443/site/index.html", "../updates/app.upt", "https://127.0.0.1:8443/updates/app.upt"},
        {"https://127.0.0.1:8443/site/index.html", "/about.html", "https://127.0.0.1:8443/about.html"},
        {"https://127.0.0.1:8443/site/index.html", "//example.org/x.png", "https://example.org/x.png"},
        {"https://127.0.0.1:8443/site/index.html", "http://example.org/", "http://example.org/"},
        {"https://127.0.0.1:8443/site/index.html", "?page=2", "https://127.0.0.1:8443/site/index.html?page=2"},
        {"file:///srv/site/index.html", "pictures/a.png", "file:///srv/site/pictures/a.png"},
        {"file:///srv/site/index.html", "../b.html", "file:///srv/b.html"},
        {"file:///srv/site/index.html", "file:///etc/hosts", "file:///etc/hosts"},
        {"site/index.html", "style.css", "site/style.css"},
        {"", "style.css", "style.css"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::WebAddress::resolve(c.base, c.reference), c.resolved) << c.base << " + " << c.reference;
    }
}

TEST(WebAddress, APageFromTheNetworkReachesOnlyTheNetwork) {
    struct Case {
        const char* page;
        const char* target;
        bool reaches;
    };
    const Case cases[] = {
        {"https://127.0.0.1/a.html", "https://127.0.0.1/b.html", true},
        {"https://127.0.0.1/a.html", "HTTP://example.org/", true},
        {"https://127.0.0.1/a.html", "file:///etc/passwd", false},
        {"http://127.0.0.1/a.html", "/etc/passwd", false},
        {"https://127.0.0.1/a.html", "application.xml", false},
        {"file:///srv/a.html", "file:///srv/b.html", true},
        {"file:///srv/a.html", "https://127.0.0.1/", true},
        {"site/index.html", "site/b.html", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::WebAddress::mayReach(c.page, c.target), c.reaches) << c.page << " -> " << c.target;
    }
    EXPECT_EQ(rt::WebAddress::withoutFragment("https://a/b.html#part"), "https://a/b.html");
}

} // namespace
