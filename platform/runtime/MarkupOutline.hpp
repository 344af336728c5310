#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// What a web page's markup is, read once as an HTML parser builds it (gumbo, the parser under
// litehtml) before the page is laid out: how deeply its elements nest (litehtml's cost and
// memory grow far faster than the depth, so a page nested thousands deep would exhaust it),
// and the style sheets and pictures its elements name, so that they are fetched before the
// page is built rather than found by building it.
struct MarkupOutline {
    // The depth of the deepest element, `limit` + 1 at most (reading stops there, and then
    // names nothing).
    int depth = 0;
    // The first <base> element's address, or empty; references resolve against it.
    std::string base;
    // The addresses of the <link rel="stylesheet"> elements and of the <img> elements, as
    // written, in the page's order.
    std::vector<std::string> styleSheets;
    std::vector<std::string> pictures;

    static MarkupOutline of(std::string_view markup, int limit);
};

} // namespace rt
