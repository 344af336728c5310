// Showing a screen: what both screens show stays where it is, what only the old one shows goes,
// the new one's widgets come on top in their order, and what no screen lists is left alone.
#include "activities/ScreenTable.hpp"
#include "gpu/Sprite.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::ScreenTable;
using Widget = std::shared_ptr<gpu::DisplayObject>;

std::vector<const gpu::DisplayObject*> childrenOf(const gpu::Sprite& display) {
    std::vector<const gpu::DisplayObject*> children;
    for (int i = 0; i < display.numChildren(); ++i) children.push_back(display.getChildAt(i).get());
    return children;
}

TEST(ScreenTable, KeepsWhatBothShowRemovesWhatOnlyTheOldShowsAndAddsTheNewOnTop) {
    gpu::Sprite display;
    const Widget scenery = std::make_shared<gpu::Sprite>(), first = std::make_shared<gpu::Sprite>(),
                 second = std::make_shared<gpu::Sprite>(), third = std::make_shared<gpu::Sprite>(),
                 unlisted = std::make_shared<gpu::Sprite>();
    const ScreenTable table({{.name = "one", .widgets = {scenery, first, second}},
                             {.name = "two", .widgets = {scenery, third}}});
    std::string current = "one";
    table.show(display, current, "one");
    EXPECT_EQ(childrenOf(display), (std::vector<const gpu::DisplayObject*>{scenery.get(), first.get(), second.get()}));
    display.addChild(unlisted);

    const struct {
        const char* to;
        std::vector<const gpu::DisplayObject*> children;
    } steps[] = {
        {"two", {scenery.get(), unlisted.get(), third.get()}},
        {"one", {scenery.get(), unlisted.get(), first.get(), second.get()}},
        {"none such", {scenery.get(), unlisted.get(), first.get(), second.get()}},
    };
    for (const auto& step : steps) {
        const std::string before = current;
        table.show(display, current, step.to);
        EXPECT_EQ(childrenOf(display), step.children) << step.to;
        EXPECT_EQ(current, table.find(step.to) ? step.to : before) << step.to;
    }
}

} // namespace
