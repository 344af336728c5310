#include "runtime/ModuleUses.hpp"

#include "runtime/ModuleLimits.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rt {

namespace {

// A tree's size once built: its nodes, and its depth (1 for a lone root).
struct Built {
    long long nodes = 0;
    int depth = 0;
};

struct Use {
    const ModuleNode* node;
    int depth;
};

// What a tree holds itself, and the uses in it.
struct Own {
    Built built;
    std::vector<Use> uses;
};

Own walk(const ModuleNode& root) {
    Own own;
    std::vector<std::pair<const ModuleNode*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        own.built.depth = std::max(own.built.depth, depth);
        if (node->kind == ModuleNode::Kind::USE) {
            own.uses.push_back({node, depth});
            continue;
        }
        ++own.built.nodes;
        for (const ModuleNode& child : node->children) stack.emplace_back(&child, depth + 1);
    }
    return own;
}

class Check {
public:
    Check(const ModuleDocument& document, const ModuleSource& source) : document_(document), source_(source) {}

    void run() {
        for (const auto& [name, tree] : document_.classes) within(name, built(tree, name));
        within("the module's display tree", built(document_.root, {}));
    }

private:
    enum class State { OPEN, DONE };
    struct Frame {
        std::string name;
        Own own;
        std::size_t next = 0;
        Built total;
    };

    void within(const std::string& what, const Built& b) const {
        if (b.nodes > ModuleLimits::MAX_BUILT_NODES) {
            source_.fail(what + " would build more than " + std::to_string(ModuleLimits::MAX_BUILT_NODES) + " nodes");
        }
        if (b.depth > ModuleLimits::MAX_DEPTH) {
            source_.fail(what + " would build a tree more than " + std::to_string(ModuleLimits::MAX_DEPTH) + " deep");
        }
    }

    // The built size of `tree` (the class `name`, or the root when empty), the classes it uses
    // reckoned first, with a stack of our own.
    Built built(const ModuleNode& tree, const std::string& name) {
        if (!name.empty()) {
            if (const auto found = done_.find(name); found != done_.end()) return found->second;
        }
        std::vector<Frame> stack;
        stack.push_back(start(tree, name));
        Built result;
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next < top.own.uses.size()) {
                const Use& use = top.own.uses[top.next];
                const auto found = document_.classes.find(use.node->className);
                if (found == document_.classes.end()) {
                    source_.fail(use.node->offset, "no class \"" + use.node->className + "\" in the library");
                }
                if (const auto state = states_.find(found->first); state != states_.end() && state->second == State::OPEN) {
                    source_.fail(use.node->offset, "class \"" + found->first + "\" uses itself");
                }
                if (const auto known = done_.find(found->first); known != done_.end()) {
                    add(top, use, known->second);
                    ++top.next;
                    continue;
                }
                stack.push_back(start(found->second, found->first));
                continue;
            }
            const Frame finished = std::move(top);
            stack.pop_back();
            if (!finished.name.empty()) {
                states_[finished.name] = State::DONE;
                done_[finished.name] = finished.total;
            }
            if (stack.empty()) {
                result = finished.total;
            } else {
                Frame& parent = stack.back();
                add(parent, parent.own.uses[parent.next], finished.total);
                ++parent.next;
            }
        }
        return result;
    }

    Frame start(const ModuleNode& tree, const std::string& name) {
        if (!name.empty()) states_[name] = State::OPEN;
        Frame frame{name, walk(tree), 0, {}};
        frame.total = frame.own.built;
        return frame;
    }

    // Saturating: a runaway total stays just past the cap.
    static void add(Frame& frame, const Use& use, const Built& used) {
        frame.total.nodes = std::min<long long>(frame.total.nodes + used.nodes, ModuleLimits::MAX_BUILT_NODES + 1LL);
        frame.total.depth = std::max(frame.total.depth, std::min(use.depth - 1 + used.depth, ModuleLimits::MAX_DEPTH + 1));
    }

    const ModuleDocument& document_;
    const ModuleSource& source_;
    std::map<std::string, State, std::less<>> states_;
    std::map<std::string, Built, std::less<>> done_;
};

} // namespace

void ModuleUses::check(const ModuleDocument& document, const ModuleSource& source) { Check(document, source).run(); }

} // namespace rt
