#pragma once

#include <memory>

namespace rt {
class DisplayObject;
}

namespace kavelin {

// Places display objects at the device's edges and centre. One instance, made on first use of
// align(); making another throws rt::Error. Every value is read from
// GeneralSetup::deviceResolution at the moment it is asked for (0 while that is unknown), its
// fraction cut toward zero. On a DESKTOP device the right edge is the device height and the
// bottom the device width.
class Align {
public:
    static constexpr const char* SECOND_INSTANCE = "Instância de objeto não permitida";

    static Align& align();
    Align();
    Align(const Align&) = delete;
    Align& operator=(const Align&) = delete;

    int centerX() const;
    int centerY() const;
    int left() const { return 0; }
    int top() const { return 0; }
    int right() const;
    int bottom() const;

    void CENTER(rt::DisplayObject& object) const;
    void CENTER_HORIZONTAL(rt::DisplayObject& object) const;
    void CENTER_VERTICAL(rt::DisplayObject& object) const;
    void LEFT(rt::DisplayObject& object) const;
    void RIGHT(rt::DisplayObject& object) const;
    void TOP(rt::DisplayObject& object) const;
    void BOTTOM(rt::DisplayObject& object) const;
    void TOP_LEFT(rt::DisplayObject& object) const;
    void TOP_RIGHT(rt::DisplayObject& object) const;
    void BOTTOM_LEFT(rt::DisplayObject& object) const;
    void BOTTOM_RIGHT(rt::DisplayObject& object) const;

private:
    static inline std::unique_ptr<Align> instance_;
    static inline bool made_ = false;
};

} // namespace kavelin
