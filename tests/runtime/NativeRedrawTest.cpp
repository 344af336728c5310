/*
 * Runs frames against a scene and counts how often it is really drawn, to hold the runtime to
 * drawing only when the picture has changed. The tests let the scene settle, note the render count
 * of its lowest layer, make a change or let time pass, and compare the counts. The last test adds
 * a cached container, where the caret's pixels and the count of offscreen pictures show whether
 * the cache was made again.
 */
#include "TextFieldScene.hpp"
#include "runtime/Layer.hpp"
#include "runtime/Shape.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace texttest;

// A layer whose picture may change every frame, as the GPU framework's does.
class LiveLayer : public rt::Layer {
public:
    // Joins the runtime on construction and leaves it on destruction, so the runtime must outlive
    // the layer. The test declares it after the scene, and locals are destroyed in reverse order.
    explicit LiveLayer(rt::Runtime& runtime) : runtime_(runtime) { runtime_.addLayer(this); }
    ~LiveLayer() override { runtime_.removeLayer(this); }
    void advance(double) override {}
    void render(SDL_Renderer*) override { ++renders; }
    bool pointer(const rt::PointerInput&) override { return false; }
    void rendererReset() override {}
    int renders = 0;

private:
    rt::Runtime& runtime_;
};

struct RedrawCase {
    const char* change;
    std::function<void(TextFieldScene&, rt::Shape&)> make;
    bool draws;
};

TEST(NativeRedraw, AFrameDrawsOnlyWhenSomethingInThePictureChanged) {
    const RedrawCase cases[] = {
        {"nothing", [](TextFieldScene&, rt::Shape&) {}, false},
        {"a shape moved", [](TextFieldScene&, rt::Shape& s) { s.setX(s.x() + 1); }, true},
        {"a shape drawn again", [](TextFieldScene&, rt::Shape& s) { s.graphics().drawRect(0, 0, 4, 4); }, true},
        {"a shape hidden", [](TextFieldScene&, rt::Shape& s) { s.setVisible(false); }, true},
        {"text set", [](TextFieldScene& t, rt::Shape&) { t.add({0, 0, 50, 20})->setText("a"); }, true},
        {"the stage resized", [](TextFieldScene& t, rt::Shape&) { t.app.runtime().resizeStage(200, 100); }, true},
        {"the host lost its picture", [](TextFieldScene& t, rt::Shape&) { t.app.runtime().pictureLost(); }, true},
    };
    for (const RedrawCase& c : cases) {
        // A fresh scene for each case, so that a resize or a hidden shape does not carry over into
        // the next one.
        TextFieldScene scene;
        auto shape = std::make_shared<rt::Shape>();
        shape->graphics().beginFill(RED);
        shape->graphics().drawRect(0, 0, 10, 10);
        scene.holder->addChild(shape);
        // Building the scene is itself a change; these frames use up its drawing before the count
        // is taken.
        scene.app.runFrames(2);
        const int before = scene.below.renders();
        c.make(scene, *shape);
        // Three frames for one change: the first may draw, the other two must not.
        scene.app.runFrames(3);
        EXPECT_EQ(scene.below.renders() - before, c.draws ? 1 : 0) << c.change;
    }
}

TEST(NativeRedraw, ALayerWithoutAPictureMarkIsDrawnEveryFrame) {
    TextFieldScene scene;
    LiveLayer live(scene.app.runtime());
    scene.app.runFrames(4);
    EXPECT_EQ(live.renders, 4);
    EXPECT_EQ(scene.below.renders(), 4);
}

TEST(NativeRedraw, TheBlinkingCaretOfAFocusedFieldRedrawsTheFrameEachTimeItShowsOrHides) {
    TextFieldScene scene;
    scene.focusedInput({20, 40, 260, 30});
    scene.app.runFrames(2);
    const int before = scene.below.renders();
    // Two seconds at 60 frames a second: the caret hides and shows twice each.
    scene.app.runFrames(120);
    // Four redraws in 120 frames make one every 30 frames, half a second for each state of the
    // caret.
    EXPECT_EQ(scene.below.renders() - before, 4);
}

// The caret as a cached container's picture shows it: white pixels in an empty black field.
int caretPixels(TextFieldScene& scene, const rt::Rectangle& box) { return scene.pixels(box, WHITE); }

TEST(NativeRedraw, ACachedContainerRedrawsWhenItsFieldGainsOrLosesTheFocusAndWhenTheCaretBlinks) {
    TextFieldScene scene;
    scene.holder->setCacheAsBitmap(true);
    const rt::Rectangle box{20, 40, 260, 30};
    auto field = scene.add(box, rt::TextFieldType::INPUT);
    scene.app.runFrames(1);
    EXPECT_EQ(caretPixels(scene, box), 0) << "no focus, no caret";

    scene.app.tap(box.x + 100, box.y + 10);
    ASSERT_TRUE(field->hasFocus());
    scene.app.runFrames(1);
    EXPECT_GT(caretPixels(scene, box), 0) << "focused: the cached picture shows the caret";

    scene.app.runFrames(30);
    EXPECT_EQ(caretPixels(scene, box), 0) << "the caret's hidden half of the blink";
    scene.app.runFrames(30);
    EXPECT_GT(caretPixels(scene, box), 0) << "and shown again";

    // Taken while the field still blinks. Losing the focus may add one making; the 60 frames after
    // it, time for two more blinks, may add none.
    const int makings = scene.holder->offscreenMakings();
    scene.app.runtime().focus().set(nullptr);
    scene.app.runFrames(1);
    EXPECT_EQ(caretPixels(scene, box), 0) << "focus gone: the caret with it";
    EXPECT_EQ(scene.holder->offscreenMakings(), makings + 1);
    scene.app.runFrames(60);
    EXPECT_EQ(scene.holder->offscreenMakings(), makings + 1) << "no blinking without the focus";
}

} // namespace
