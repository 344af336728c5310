#pragma once

#include <string_view>

namespace rt {

// How deeply the elements of HTML markup nest, as an HTML parser builds them (gumbo, the
// parser under litehtml), measured before a page is laid out: litehtml's cost and memory grow
// far faster than the depth, so a page nested thousands deep would exhaust it.
class MarkupDepth {
public:
    // The depth of the deepest element, `limit` + 1 at most (counting stops there).
    static int of(std::string_view markup, int limit);
};

} // namespace rt
