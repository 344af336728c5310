#pragma once

namespace rt {
class Stage;
}

namespace kavelin {

// A width and a height, fixed when made.
class ResolutionProperties {
public:
    ResolutionProperties(double width, double height) : width_(width), height_(height) {}

    // The device resolution: on a touch device the stage's full-screen size, its longer side
    // along the orientation the screen reports (480 by 800 stays 480 by 800, 800 by 480 stays
    // 800 by 480). On a desktop the application's screen is its window, the stage: the
    // monitor's full size would put what is placed on it outside the window.
    static ResolutionProperties ofDevice(const rt::Stage& stage);

    double width() const { return width_; }
    double height() const { return height_; }

    friend bool operator==(const ResolutionProperties&, const ResolutionProperties&) = default;

private:
    double width_;
    double height_;
};

} // namespace kavelin
