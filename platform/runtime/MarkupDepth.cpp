#include "runtime/MarkupDepth.hpp"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace rt {

namespace {

// Elements that are never open (void) or that the next of their kind closes.
bool neverNests(std::string_view tag) {
    static constexpr std::string_view TAGS[] = {
        "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source", "track",
        "wbr", "p", "li", "dt", "dd", "tr", "td", "th", "option", "optgroup", "thead", "tbody", "tfoot", "colgroup"};
    for (std::string_view t : TAGS) {
        if (tag.size() == t.size() && std::equal(tag.begin(), tag.end(), t.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return true;
        }
    }
    return false;
}

// Tags opened and not yet closed, at the most, read straight from the text: the parser itself
// takes time in the square of the depth, so markup far too deep is known before it runs.
int openTagsAtMost(std::string_view markup) {
    int open = 0, most = 0;
    for (std::size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
        const bool closing = at + 1 < markup.size() && markup[at + 1] == '/';
        std::size_t name = at + (closing ? 2 : 1), end = name;
        while (end < markup.size() && std::isalnum(static_cast<unsigned char>(markup[end]))) ++end;
        if (end == name || !std::isalpha(static_cast<unsigned char>(markup[name]))) continue;
        if (neverNests(markup.substr(name, end - name))) continue;
        open = closing ? std::max(0, open - 1) : open + 1;
        most = std::max(most, open);
    }
    return most;
}

} // namespace

int MarkupDepth::of(std::string_view markup, int limit) {
    if (openTagsAtMost(markup) > 10 * limit) return limit + 1;
    GumboOptions options = kGumboDefaultOptions;
    // Errors are not wanted, and a broken page would pile them up.
    options.max_errors = 0;
    GumboOutput* output = gumbo_parse_with_options(&options, markup.data(), markup.size());
    int deepest = 0;
    // Walked with a list of its own: the tree may be deeper than the call stack.
    std::vector<std::pair<const GumboNode*, int>> open{{output->root, 1}};
    while (!open.empty() && deepest <= limit) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
        deepest = std::max(deepest, depth);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            open.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
        }
    }
    gumbo_destroy_output(&options, output);
    return std::min(deepest, limit + 1);
}

} // namespace rt
