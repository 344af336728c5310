#include "runtime/MarkupOutline.hpp"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cstring>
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

// The value of an element's attribute, or null.
const char* attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
    return found ? found->value : nullptr;
}

// The references of one element that the page's build will ask for: the same elements and the
// same tests as litehtml's, so that what is fetched first is what the build wants.
void noteReferences(const GumboElement& element, MarkupOutline& outline) {
    const char* value = nullptr;
    switch (element.tag) {
    case GUMBO_TAG_BASE:
        if (outline.base.empty() && (value = attribute(element, "href")) && *value) outline.base = value;
        break;
    case GUMBO_TAG_LINK:
        if ((value = attribute(element, "rel")) && !std::strcmp(value, "stylesheet") &&
            (value = attribute(element, "href")) && *value) {
            outline.styleSheets.emplace_back(value);
        }
        break;
    case GUMBO_TAG_IMG:
        if ((value = attribute(element, "src")) && *value) outline.pictures.emplace_back(value);
        break;
    default:
        break;
    }
}

} // namespace

MarkupOutline MarkupOutline::of(std::string_view markup, int limit) {
    MarkupOutline outline;
    if (openTagsAtMost(markup) > 10 * limit) {
        outline.depth = limit + 1;
        return outline;
    }
    GumboOptions options = kGumboDefaultOptions;
    // Errors are not wanted, and a broken page would pile them up.
    options.max_errors = 0;
    GumboOutput* output = gumbo_parse_with_options(&options, markup.data(), markup.size());
    // Walked in the page's order with a list of its own: the tree may be deeper than the call
    // stack.
    std::vector<std::pair<const GumboNode*, int>> open{{output->root, 1}};
    while (!open.empty() && outline.depth <= limit) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
        outline.depth = std::max(outline.depth, depth);
        noteReferences(node->v.element, outline);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = children.length; i-- > 0;) {
            open.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
        }
    }
    gumbo_destroy_output(&options, output);
    if (outline.depth > limit) return MarkupOutline{limit + 1, {}, {}, {}};
    return outline;
}

} // namespace rt
