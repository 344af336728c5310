#pragma once

namespace rt {

// The style every page starts from, below its own sheets: which elements are blocks, lists
// and tables, the headings' sizes, the margins of paragraphs and lists, links in blue.
class WebDefaultStyle {
public:
    static const char* const CSS;
};

} // namespace rt
