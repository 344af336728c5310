/*
 * Turns the bytes of a module document into a checked ModuleDocument, or reports the first fault
 * with its place in the text. The XML is parsed whole, then readModule() reads the module element
 * and its library and queues the display nodes. The loop in run() takes queued elements from work_
 * one by one; readNode() fills the node for each and may queue its children. Element and pixel
 * totals run across the whole document, library included, and the uses of library classes are
 * checked last, when every node has been read.
 */
#include "runtime/ModuleReader.hpp"

#include "runtime/Base64.hpp"
#include "runtime/ModuleAttributes.hpp"
#include "runtime/ModuleLimits.hpp"
#include "runtime/ModuleSource.hpp"
#include "runtime/ModuleUses.hpp"
#include "runtime/Utf8.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace rt {

namespace {

using Kind = ModuleNode::Kind;
using Slot = ModuleNode::Slot;

// Serves as the bound for positions, lengths, rotation and angles alike, on both sides of zero
// where a negative value makes sense.
constexpr double MAX_COORDINATE = 1e6;
constexpr double MAX_SCALE = 1e4;

std::optional<Kind> displayKind(std::string_view element) {
    if (element == "sprite") return Kind::SPRITE;
    if (element == "shape") return Kind::SHAPE;
    if (element == "text") return Kind::TEXT;
    if (element == "bitmap") return Kind::BITMAP;
    if (element == "clip") return Kind::CLIP;
    if (element == "button") return Kind::BUTTON;
    if (element == "use") return Kind::USE;
    return std::nullopt;
}

std::optional<Slot> buttonSlot(std::string_view element) {
    if (element == "up") return Slot::UP;
    if (element == "over") return Slot::OVER;
    if (element == "down") return Slot::DOWN;
    if (element == "hit") return Slot::HIT;
    return std::nullopt;
}

// True for an empty text as well, so an empty text node counts as white space.
bool whiteSpace(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// A path of plain segments below the module's folder: nothing that could leave it, name a
// scheme or a host, or hide either behind an escape.
bool relativePath(std::string_view path) {
    // In "img/a.png" the segments are "img" (0 to 3) and "a.png" (4 to 9); start then becomes 10
    // and the loop ends. The test is "up to and including the size" so that "img/" gets one more
    // turn, finds an empty segment and is refused. A leading or doubled slash fails the same way.
    if (path.empty() || path.size() > 1024) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment) {
            // Colon, percent sign and backslash are outside this set, as are spaces and every
            // non-ASCII byte.
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                               c == '_' || c == '-';
            if (!plain) return false;
        }
        start = slash + 1;
    }
    return true;
}

// One element waiting to be read into its node.
struct Work {
    pugi::xml_node element;
    // Points into the document being built, so the vector or map holding the node must not move it
    // while this entry waits.
    ModuleNode* node;
    // The element's own depth, with the module element at 1; its children are entered at one more.
    int depth;
};

// Reads one document. It serves a single run(): the counters are not reset and the finished
// document is moved out at the end.
class Walk {
public:
    Walk(std::string_view bytes, const std::string& location) : source_(bytes, location) {}

    ModuleDocument run(std::string_view bytes) {
        if (bytes.size() > ModuleLimits::MAX_DOCUMENT_BYTES) {
            source_.fail("too large (" + std::to_string(bytes.size()) + " bytes; at most " +
                         std::to_string(ModuleLimits::MAX_DOCUMENT_BYTES) + ")");
        }
        // Doctypes and processing instructions are kept in the tree so that they can be refused by
        // name; the parser would otherwise drop them silently. White-space-only text is kept
        // because a space between two spans belongs to a text field. Comments are not asked for,
        // so the parser leaves them out. The encoding is fixed, not detected.
        constexpr unsigned flags = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype |
                                   pugi::parse_pi | pugi::parse_ws_pcdata;
        const pugi::xml_parse_result parsed = xml_.load_buffer(bytes.data(), bytes.size(), flags, pugi::encoding_utf8);
        if (!parsed) source_.fail(parsed.offset, std::string("not well-formed XML (") + parsed.description() + ")");
        pugi::xml_node module;
        for (const pugi::xml_node child : xml_.children()) {
            if (child.type() == pugi::node_declaration) continue;
            // A second module element fails the "!module" test and falls through to the error
            // below.
            if (child.type() == pugi::node_element && !module && std::strcmp(child.name(), "module") == 0) {
                module = child;
                continue;
            }
            if (child.type() == pugi::node_pcdata && whiteSpace(child.value())) continue;
            if (child.type() == pugi::node_doctype || child.type() == pugi::node_pi) misplaced(child, xml_);
            source_.fail(child.offset_debug(), "the document must be one <module> element");
        }
        if (!module) source_.fail("the document must be one <module> element");
        readModule(module);
        // A stack of its own instead of recursion, so deep nesting costs no call stack. The entry
        // is copied before the pop because readNode() may push to work_ and move its contents.
        while (!work_.empty()) {
            const Work next = work_.back();
            work_.pop_back();
            readNode(next);
        }
        // Has to wait until the stack is empty: a use element can name a class that is read after
        // it.
        ModuleUses::check(document_, source_);
        return std::move(document_);
    }

private:
    // Counts an element and checks its depth. Whoever first meets an element calls this once,
    // before storing or queuing it; readNode() does not call it again, so a caller that forgets
    // leaves the element outside both caps. The limits themselves are allowed: element 20,000
    // passes and 20,001 fails, depth 64 passes and 65 fails.
    void enter(pugi::xml_node element, int depth) {
        if (++elements_ > ModuleLimits::MAX_ELEMENTS) {
            source_.fail(element.offset_debug(), "more than " + std::to_string(ModuleLimits::MAX_ELEMENTS) + " elements");
        }
        if (depth > ModuleLimits::MAX_DEPTH) {
            source_.fail(element.offset_debug(), "nested more than " + std::to_string(ModuleLimits::MAX_DEPTH) + " deep");
        }
    }

    // Picks the message by the type of the node; whatever is not an element, doctype or processing
    // instruction is reported as text. It does not return, so callers need no way out after it.
    [[noreturn]] void misplaced(pugi::xml_node child, pugi::xml_node parent) {
        if (child.type() == pugi::node_element) {
            source_.fail(child.offset_debug(), std::string("<") + child.name() + "> does not belong in <" + parent.name() + ">");
        }
        if (child.type() == pugi::node_doctype) source_.fail(child.offset_debug(), "document type declarations are not allowed");
        if (child.type() == pugi::node_pi) source_.fail(child.offset_debug(), "processing instructions are not allowed");
        source_.fail(child.offset_debug(), std::string("text does not belong in <") + parent.name() + ">");
    }

    // Passes over white space and comments between elements; anything else but an element is out of place.
    bool skippable(pugi::xml_node child, pugi::xml_node parent) {
        // An element is left for the caller to judge, so false means "look at this one". Anything
        // that is neither element, comment nor white space ends in misplaced(), which is why there
        // is no return after it.
        if (child.type() == pugi::node_element) return false;
        if (child.type() == pugi::node_comment) return true;
        if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) && whiteSpace(child.value())) return true;
        misplaced(child, parent);
    }

    void readModule(pugi::xml_node module) {
        enter(module, 1);
        ModuleAttributes attributes(module, source_);
        // The range from 1 to 1 makes 1 the one accepted format number.
        const std::optional<int> format = attributes.whole("format", 1, 1);
        if (!format) attributes.fail("format=\"1\" is required");
        attributes.finish();
        document_.root.kind = Kind::SPRITE;
        document_.root.offset = module.offset_debug();
        bool library = false;
        std::vector<pugi::xml_node> nodes;
        for (const pugi::xml_node child : module.children()) {
            if (skippable(child, module)) continue;
            // A second library fails this test, is no display kind either, and so ends in
            // misplaced().
            if (std::strcmp(child.name(), "library") == 0 && !library) {
                library = true;
                readLibrary(child);
            } else if (displayKind(child.name())) {
                enter(child, 2);
                nodes.push_back(child);
            } else {
                misplaced(child, module);
            }
        }
        // These are pushed after the library's entries, wherever the library stands in the
        // document, so the root's nodes are read before any class. Pictures are numbered in that
        // reading order.
        queueChildren(document_.root, nodes, 2);
    }

    // Reads the library's frame at once but only queues what the classes hold. Depths are fixed
    // here: library 2, class 3, the class's display node 4, so a template has as much room below
    // it as a display node placed at depth 4 in the module.
    void readLibrary(pugi::xml_node library) {
        enter(library, 2);
        ModuleAttributes attributes(library, source_);
        const std::optional<std::string> name = attributes.fullName("name");
        if (!name) attributes.fail("name is required");
        document_.libraryName = *name;
        attributes.finish();
        for (const pugi::xml_node entry : library.children()) {
            if (skippable(entry, library)) continue;
            if (std::strcmp(entry.name(), "class") != 0) misplaced(entry, library);
            enter(entry, 3);
            ModuleAttributes classAttributes(entry, source_);
            const std::optional<std::string> className = classAttributes.fullName("name");
            if (!className) classAttributes.fail("name is required");
            classAttributes.finish();
            pugi::xml_node root;
            for (const pugi::xml_node child : entry.children()) {
                if (skippable(child, entry)) continue;
                // Covers both a second display node and an element that is no display node.
                if (root || !displayKind(child.name())) source_.fail(child.offset_debug(), "a <class> holds exactly one display node");
                root = child;
            }
            if (!root) source_.fail(entry.offset_debug(), "a <class> holds exactly one display node");
            enter(root, 4);
            // A map keeps its entries in place when others are added, so the pointer queued below
            // stays good while more classes are read. For a name already present nothing is added
            // and the first class stays as it was.
            const auto [slot, added] = document_.classes.try_emplace(*className);
            if (!added) source_.fail(entry.offset_debug(), "a second class named \"" + *className + "\"");
            // readNode() chooses its reader by the node's kind and never sets it, so the kind must
            // be in place before the node is queued.
            slot->second.kind = *displayKind(root.name());
            work_.push_back({root, &slot->second, 4});
        }
    }

    // Makes the nodes for `elements` (counted already) in `parent`, all at once so that they
    // stay where they are, and queues each to be read.
    void queueChildren(ModuleNode& parent, const std::vector<pugi::xml_node>& elements, int depth) {
        // The vector must not grow again after this function, since work_ keeps pointers to its
        // elements.
        parent.children.reserve(elements.size());
        for (const pugi::xml_node element : elements) {
            ModuleNode& child = parent.children.emplace_back();
            const std::optional<Kind> kind = displayKind(element.name());
            // Frames and button states are containers.
            child.kind = kind.value_or(Kind::SPRITE);
            // A frame is no display kind and no button state, so it becomes a SPRITE in CHILD; an
            // up element becomes a SPRITE in UP.
            child.slot = kind ? Slot::CHILD : buttonSlot(element.name()).value_or(Slot::CHILD);
        }
        // Last first: the stack then reads them in document order.
        for (std::size_t i = elements.size(); i-- > 0;) work_.push_back({elements[i], &parent.children[i], depth});
    }

    // Attributes that are not given stay unset here and are not replaced by defaults, so the built
    // object's own values can stand.
    void readPlacement(ModuleAttributes& attributes, ModuleNode& node) {
        node.name = attributes.name("name").value_or("");
        ModulePlacement& p = node.placement;
        p.x = attributes.number("x", -MAX_COORDINATE, MAX_COORDINATE);
        p.y = attributes.number("y", -MAX_COORDINATE, MAX_COORDINATE);
        p.scaleX = attributes.number("scaleX", -MAX_SCALE, MAX_SCALE);
        p.scaleY = attributes.number("scaleY", -MAX_SCALE, MAX_SCALE);
        // Read after scaleX and scaleY so that a clash can be seen. A scale of 2 sets both to 2; a
        // scale of 2 beside a scaleX of 2 is refused even though they agree.
        if (const std::optional<double> scale = attributes.number("scale", -MAX_SCALE, MAX_SCALE)) {
            if (p.scaleX || p.scaleY) attributes.fail("scale together with scaleX or scaleY");
            p.scaleX = p.scaleY = scale;
        }
        p.rotation = attributes.number("rotation", -MAX_COORDINATE, MAX_COORDINATE);
        p.alpha = attributes.number("alpha", 0, 1);
        p.visible = attributes.boolean("visible");
        p.touchable = attributes.boolean("touchable");
    }

    // The depth passed in is that of the shadow element, one below its owner. Unlike placement,
    // every value left out gets a default here, and one blur value serves both directions.
    void readShadow(pugi::xml_node element, ModuleNode& node, int depth) {
        enter(element, depth);
        if (node.shadow) source_.fail(element.offset_debug(), "a second <dropShadow>");
        ModuleAttributes a(element, source_);
        DropShadowFilter shadow;
        shadow.distance = a.number("distance", 4, -MAX_COORDINATE, MAX_COORDINATE);
        shadow.angle = a.number("angle", 45, -MAX_COORDINATE, MAX_COORDINATE);
        shadow.color = a.colour("colour").value_or(0x000000);
        shadow.alpha = a.number("alpha", 1, 0, 1);
        shadow.blurX = shadow.blurY = a.number("blur", 4, 0, 255);
        shadow.strength = a.number("strength", 1, 0, 255);
        a.finish();
        // Stricter than skippable(): white space is a child node under the chosen parse flags, so
        // even a lone space between the tags is refused.
        if (element.first_child()) source_.fail(element.offset_debug(), "<dropShadow> holds nothing");
        node.shadow = shadow;
    }

    // Fills one queued node whose kind and slot were set when it was queued. Shapes, texts and
    // bitmaps leave through readers of their own, which finish the attributes themselves. The
    // other kinds finish them here and go on to readChildren(), which queues the next level.
    void readNode(const Work& work) {
        const pugi::xml_node element = work.element;
        ModuleNode& node = *work.node;
        node.offset = element.offset_debug();
        ModuleAttributes attributes(element, source_);
        // Frames and button states are containers with a name at most.
        const bool part = !displayKind(element.name());
        if (part) {
            node.name = attributes.name("name").value_or("");
            // The slot tells the two sorts of part apart: a frame has CHILD and may carry a label,
            // a button's state has a slot of its own and may not.
            if (node.slot != Slot::CHILD && !node.name.empty()) attributes.fail("a button's state takes no name");
        } else {
            readPlacement(attributes, node);
        }
        switch (node.kind) {
        case Kind::SPRITE:
            break;
        case Kind::SHAPE:
            return readShape(element, node, attributes, work.depth);
        case Kind::TEXT:
            return readText(element, node, attributes, work.depth);
        case Kind::BITMAP:
            return readBitmap(element, node, attributes, work.depth);
        case Kind::CLIP:
            node.playing = attributes.boolean("playing").value_or(false);
            break;
        case Kind::BUTTON:
            break;
        case Kind::USE:
            node.className = attributes.fullName("class").value_or("");
            // A missing class and an empty one are treated alike.
            if (node.className.empty()) attributes.fail("class is required");
            break;
        }
        attributes.finish();
        readChildren(element, node, work.depth, part);
    }

    // The element children of a container-like node: display nodes, a clip's frames, a
    // button's states, and a drop shadow.
    void readChildren(pugi::xml_node element, ModuleNode& node, int depth, bool part) {
        std::vector<pugi::xml_node> children;
        // Indexed by Slot, UP to HIT being 1 to 4; entry 0, for CHILD, stays unused.
        bool states[5] = {};
        for (const pugi::xml_node child : element.children()) {
            if (skippable(child, element)) continue;
            const std::string_view name = child.name();
            // In a frame or a button's state the shadow falls through to the test below, where it
            // is no display kind and is refused.
            if (name == "dropShadow" && !part) {
                readShadow(child, node, depth + 1);
                continue;
            }
            // Stays false for a use element, which can therefore hold a shadow but no other
            // element.
            bool fits = false;
            if (node.kind == Kind::SPRITE) fits = displayKind(name).has_value();
            if (node.kind == Kind::CLIP) fits = name == "frame";
            if (node.kind == Kind::BUTTON) {
                const std::optional<Slot> slot = buttonSlot(name);
                fits = slot && !states[static_cast<int>(*slot)];
                // A repeated state already fails to fit; this gives it a clearer message than
                // misplaced() would.
                if (slot && states[static_cast<int>(*slot)]) source_.fail(child.offset_debug(), "a second <" + std::string(name) + ">");
                if (slot) states[static_cast<int>(*slot)] = true;
            }
            if (!fits) misplaced(child, element);
            enter(child, depth + 1);
            children.push_back(child);
        }
        if (node.kind == Kind::BUTTON && !states[static_cast<int>(Slot::UP)]) {
            source_.fail(element.offset_debug(), "a <button> needs its <up> state");
        }
        if (node.kind == Kind::CLIP) {
            // The labels come straight from the XML because the frames' nodes are not filled yet.
            // Each is compared with those before it; frames without a label may be as many as they
            // like.
            for (std::size_t i = 0; i < children.size(); ++i) {
                const std::string_view label = children[i].attribute("name").value();
                for (std::size_t j = 0; j < i && !label.empty(); ++j) {
                    if (label == children[j].attribute("name").value()) {
                        source_.fail(children[i].offset_debug(), "a second frame named \"" + std::string(label) + "\"");
                    }
                }
            }
        }
        queueChildren(node, children, depth + 1);
    }

    // A shape is read completely here and queues nothing. Figures keep their document order, while
    // a shadow may stand anywhere among them.
    void readShape(pugi::xml_node element, ModuleNode& node, ModuleAttributes& attributes, int depth) {
        attributes.finish();
        for (const pugi::xml_node child : element.children()) {
            if (skippable(child, element)) continue;
            if (std::strcmp(child.name(), "dropShadow") == 0) {
                readShadow(child, node, depth + 1);
                continue;
            }
            node.figures.push_back(readFigure(child, element, depth + 1));
        }
    }

    ModuleFigure readFigure(pugi::xml_node element, pugi::xml_node shape, int depth) {
        enter(element, depth);
        const std::string_view name = element.name();
        ModuleFigure f;
        ModuleAttributes a(element, source_);
        // For measures that must be given: zero is accepted, a negative or missing value is not.
        const auto length = [&](const char* attribute) {
            const std::optional<double> value = a.number(attribute, 0, MAX_COORDINATE);
            if (!value) a.fail(std::string(attribute) + " is required");
            return *value;
        };
        if (name == "rect" || name == "roundRect") {
            f.kind = name == "rect" ? ModuleFigure::Kind::RECT : ModuleFigure::Kind::ROUND_RECT;
            f.x = a.number("x", 0, -MAX_COORDINATE, MAX_COORDINATE);
            f.y = a.number("y", 0, -MAX_COORDINATE, MAX_COORDINATE);
            f.width = length("width");
            f.height = length("height");
            if (f.kind == ModuleFigure::Kind::ROUND_RECT) {
                f.corner = length("corner");
                // Left unset when not given, so that it can be told from a height of zero.
                f.cornerHeight = a.number("cornerHeight", 0, MAX_COORDINATE);
            }
        } else if (name == "circle") {
            f.kind = ModuleFigure::Kind::CIRCLE;
            f.x = a.number("x", 0, -MAX_COORDINATE, MAX_COORDINATE);
            f.y = a.number("y", 0, -MAX_COORDINATE, MAX_COORDINATE);
            f.width = length("radius");
        } else if (name == "line") {
            f.kind = ModuleFigure::Kind::LINE;
            double ends[4];
            const char* names[] = {"x1", "y1", "x2", "y2"};
            for (int i = 0; i < 4; ++i) {
                const std::optional<double> v = a.number(names[i], -MAX_COORDINATE, MAX_COORDINATE);
                if (!v) a.fail(std::string(names[i]) + " is required");
                ends[i] = *v;
            }
            // From the first end, across the box to the second.
            f.x = ends[0], f.y = ends[1], f.width = ends[2] - ends[0], f.height = ends[3] - ends[1];
        } else {
            misplaced(element, shape);
        }
        // A line has no inside, so the fill attributes are not read for it.
        if (f.kind != ModuleFigure::Kind::LINE) {
            f.fill = a.colour("fill");
            f.fillAlpha = a.number("fillAlpha", 1, 0, 1);
        }
        f.stroke = a.colour("stroke");
        f.strokeAlpha = a.number("strokeAlpha", 1, 0, 1);
        f.thickness = a.number("thickness", 1, 0, 1000);
        a.finish();
        // With no fill either, a line without stroke would have nothing to draw it with. The other
        // figures may go without both.
        if (f.kind == ModuleFigure::Kind::LINE && !f.stroke) a.fail("a line needs stroke");
        for (const pugi::xml_node child : element.children()) {
            if (skippable(child, element)) continue;
            // readGradient() leaves at least two stops behind, so a gradient that is not empty
            // means one was already read and this is a second.
            if (std::strcmp(child.name(), "linearGradient") != 0 || f.kind == ModuleFigure::Kind::LINE || !f.gradient.empty()) {
                misplaced(child, element);
            }
            if (f.fill) a.fail("fill together with a gradient");
            readGradient(child, f, depth + 1);
        }
        return f;
    }

    // Stops are appended to the figure as they are read, each checked against the one before.
    void readGradient(pugi::xml_node element, ModuleFigure& f, int depth) {
        enter(element, depth);
        ModuleAttributes a(element, source_);
        f.gradientAngle = a.number("angle", 0, -MAX_COORDINATE, MAX_COORDINATE);
        a.finish();
        for (const pugi::xml_node child : element.children()) {
            if (skippable(child, element)) continue;
            if (std::strcmp(child.name(), "stop") != 0) misplaced(child, element);
            enter(child, depth + 1);
            ModuleAttributes s(child, source_);
            GradientStop stop;
            const std::optional<double> offset = s.number("offset", 0, 1);
            const std::optional<std::uint32_t> colour = s.colour("colour");
            if (!offset || !colour) s.fail("offset and colour are required");
            stop.ratio = *offset;
            stop.colour = *colour;
            stop.alpha = s.number("alpha", 1, 0, 1);
            s.finish();
            if (child.first_child()) s.fail("<stop> holds nothing");
            // Equal offsets are allowed, which gives a hard edge: 0, 0.5, 0.5, 1 passes, while 0,
            // 0.5, 0.2 fails at the third stop.
            if (!f.gradient.empty() && stop.ratio < f.gradient.back().ratio) s.fail("offsets must not decrease");
            f.gradient.push_back(stop);
        }
        if (f.gradient.size() < 2) source_.fail(element.offset_debug(), "a gradient needs two stops or more");
    }

    // Shared by a text field and its spans. The results stay optional because the two treat a gap
    // differently: the field puts in a default, a span leaves it unset and takes the field's
    // value.
    static void readFormat(ModuleAttributes& a, std::optional<std::string>& font, std::optional<double>& size,
                           std::optional<std::uint32_t>& colour, std::optional<bool>& bold) {
        font = a.text("font");
        size = a.number("size", 1, 512);
        colour = a.colour("colour");
        bold = a.boolean("bold");
    }

    void readText(pugi::xml_node element, ModuleNode& node, ModuleAttributes& a, int depth) {
        ModuleText t;
        // The choice comes back as its position in the list. Static (0) and dynamic (1) share the
        // DYNAMIC type and differ in being selectable; input (2) is selectable too.
        const int type = a.choice("type", {"static", "dynamic", "input"}).value_or(0);
        t.type = type == 2 ? TextFieldType::INPUT : TextFieldType::DYNAMIC;
        t.selectable = type != 0;
        t.width = a.number("width", 100, 0, MAX_COORDINATE);
        t.height = a.number("height", 20, 0, MAX_COORDINATE);
        // Used just as a holder for the four optional format values; its range is not read.
        ModuleTextRun whole;
        readFormat(a, whole.font, whole.size, whole.colour, whole.bold);
        t.format.font = whole.font.value_or("Verdana");
        t.format.size = whole.size.value_or(12);
        t.format.colour = whole.colour.value_or(0x000000);
        t.format.bold = whole.bold.value_or(false);
        const int align = a.choice("align", {"left", "center", "right"}).value_or(0);
        t.format.align = align == 0 ? TextAlign::LEFT : align == 1 ? TextAlign::CENTER : TextAlign::RIGHT;
        const int vertical = a.choice("verticalAlign", {"top", "center", "bottom"}).value_or(0);
        t.format.verticalAlign = vertical == 0 ? VerticalAlign::TOP : vertical == 1 ? VerticalAlign::CENTER : VerticalAlign::BOTTOM;
        t.format.wordWrap = a.boolean("wordWrap").value_or(false);
        t.multiline = a.boolean("multiline").value_or(false);
        t.password = a.boolean("password").value_or(false);
        a.finish();
        // Runs are measured in decoded characters, not bytes. With "é" followed by a span "ab",
        // the span runs from 1 to 3, although its bytes in the text are 2 to 4.
        int characters = 0;
        const auto append = [&](std::string_view piece) {
            t.text += piece;
            characters += static_cast<int>(utf8::decode(piece).size());
            // This cap is in bytes, unlike the run positions, and covers the field's own text and
            // that of its spans together.
            if (t.text.size() > ModuleLimits::MAX_TEXT_BYTES) {
                a.fail("a text of more than " + std::to_string(ModuleLimits::MAX_TEXT_BYTES) + " bytes");
            }
        };
        for (const pugi::xml_node child : element.children()) {
            // Text is taken as it stands, so skippable() is not used here: line breaks and
            // indentation in the document become part of the field's text.
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                append(child.value());
                continue;
            }
            if (child.type() == pugi::node_comment) continue;
            if (child.type() != pugi::node_element) misplaced(child, element);
            if (std::strcmp(child.name(), "dropShadow") == 0) {
                readShadow(child, node, depth + 1);
                continue;
            }
            if (std::strcmp(child.name(), "span") != 0) misplaced(child, element);
            enter(child, depth + 1);
            ModuleAttributes s(child, source_);
            ModuleTextRun run;
            readFormat(s, run.font, run.size, run.colour, run.bold);
            s.finish();
            // The range is half open, from the count before the span's text to the count after it.
            // An empty span gives a run whose ends are equal.
            run.begin = characters;
            for (const pugi::xml_node piece : child.children()) {
                // Refuses elements too, so spans do not nest and the runs cannot overlap.
                if (piece.type() != pugi::node_pcdata && piece.type() != pugi::node_cdata) s.fail("a <span> holds text only");
                append(piece.value());
            }
            run.end = characters;
            t.runs.push_back(std::move(run));
        }
        node.text = std::move(t);
    }

    // Checks what the picture declares before its data is touched, and adds it to the document's
    // list. Decoding the picture itself is not done here, so the declared size is still a claim at
    // this point.
    void readBitmap(pugi::xml_node element, ModuleNode& node, ModuleAttributes& a, int depth) {
        ModulePicture picture;
        const std::optional<int> width = a.whole("width", 1, ModuleLimits::MAX_PICTURE_SIDE);
        const std::optional<int> height = a.whole("height", 1, ModuleLimits::MAX_PICTURE_SIDE);
        if (!width || !height) a.fail("width and height are required");
        picture.width = *width;
        picture.height = *height;
        picture.line = source_.line(element.offset_debug());
        // The total covers all bitmaps of the document. One of 4096 by 4096 uses up the 16,777,216
        // exactly; a further 1 by 1 fails. The sum cannot overflow, as one picture adds at most
        // 8192 times 8192 and the first excess ends the reading.
        pixels_ += static_cast<long long>(*width) * *height;
        if (pixels_ > ModuleLimits::MAX_PIXELS) {
            a.fail("pictures of more than " + std::to_string(ModuleLimits::MAX_PIXELS) + " pixels in all");
        }
        const std::optional<std::string> src = a.text("src");
        const std::optional<int> encoding = a.choice("encoding", {"base64"});
        a.finish();
        // Equal means both were given or neither was; each case is refused.
        if (src.has_value() == encoding.has_value()) a.fail("exactly one of src and encoding=\"base64\"");
        if (src && !relativePath(*src)) a.fail("src=\"" + src->substr(0, 40) + "\" is not a plain relative path");
        std::string carried;
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                if (src && !whiteSpace(child.value())) a.fail("a picture with src carries no data");
                // Comments and CDATA can split the data into several nodes, and a split may fall
                // inside a group of four Base64 characters, so the pieces are joined before
                // decoding.
                carried += child.value();
            } else if (child.type() == pugi::node_element && std::strcmp(child.name(), "dropShadow") == 0) {
                readShadow(child, node, depth + 1);
            } else if (child.type() != pugi::node_comment) {
                misplaced(child, element);
            }
        }
        if (src) {
            picture.source = *src;
        } else {
            std::optional<std::string> bytes = Base64::decode(carried);
            if (!bytes) a.fail("its data is not Base64");
            picture.bytes = std::move(*bytes);
        }
        // The index is taken before the picture is added, so it is the place the picture is about
        // to get.
        node.picture = static_cast<int>(document_.pictures.size());
        document_.pictures.push_back(std::move(picture));
    }

    ModuleSource source_;
    // Owns the parsed tree; the element handles in work_ point into it and are valid no longer
    // than it lives.
    pugi::xml_document xml_;
    ModuleDocument document_;
    // Entries point into both xml_ and document_, so it has to be empty before the document is
    // moved out.
    std::vector<Work> work_;
    int elements_ = 0;
    long long pixels_ = 0;
};

} // namespace

// Each call gets a Walk of its own, so the counters start at zero and nothing is shared between
// documents.
ModuleDocument ModuleReader::read(std::string_view bytes, const std::string& location) {
    return Walk(bytes, location).run(bytes);
}

} // namespace rt
