#pragma once

#include "gpu/DisplayObjectContainer.hpp"

namespace gpu {

// The top of the GPU display tree, with the framework's design size in points.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height) : stageWidth_(width), stageHeight_(height) {}
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }

    // The stage takes every touch inside its area, also where nothing is drawn.
    DisplayObject* hitTest(rt::Point local) override;

private:
    double stageWidth_;
    double stageHeight_;
};

} // namespace gpu
