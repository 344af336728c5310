#include "ControlGallery.hpp"
#include "runtime/TextField.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using namespace controlstest;

TEST(AlertFrameAllocation, SteadyFramesOfAQuestionOverAFocusedTextBoxAllocateNothing) {
    ControlScene scene;
    const QuestionOverTextBox shown = showQuestionOverTextBox(scene);
    const auto& field = dynamic_cast<const rt::TextField&>(*shown.textBox->getChildAt(0));
    ASSERT_TRUE(field.hasFocus());
    // The first frames make the pictures; from then on every frame draws the same ones.
    scene.app.runFrames(3);
    std::size_t counted = 0;
    {
        const testsupport::AllocationCounter allocations;
        // Two seconds: the caret shows and hides four times.
        scene.app.runFrames(120);
        counted = allocations.count();
    }
    EXPECT_EQ(counted, 0u);
    EXPECT_EQ(field.renderings(), 1) << "the text box's picture was kept";
}

} // namespace
