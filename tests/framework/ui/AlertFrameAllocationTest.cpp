#include "ControlGallery.hpp"
#include "runtime/TextField.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

namespace {

using namespace controlstest;

TEST(AlertFrameAllocation, SteadyFramesOfAQuestionOverAFocusedTextBoxAllocateNothing) {
    ControlScene scene;
    const QuestionOverTextBox shown = showQuestionOverTextBox(scene);
    const auto& field = dynamic_cast<const rt::TextField&>(*shown.textBox->getChildAt(0));
    ASSERT_TRUE(field.hasFocus());
    // The first frames make the pictures; from then on every frame draws the same ones.
    scene.app.runFrames(3);
    // Two seconds: the caret shows and hides four times.
    EXPECT_EQ(testsupport::allocationsDuring([&] { scene.app.runFrames(120); }), 0u);
    EXPECT_EQ(field.renderings(), 1) << "the text box's picture was kept";
}

} // namespace
