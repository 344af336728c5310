/*
 * Looks the child up by name before asking the container to remove it by pointer.
 */
#include "framework/container/VerifyChild.hpp"

#include "runtime/DisplayObjectContainer.hpp"

namespace kavelin {

void VerifyChild::removeChild(rt::DisplayObjectContainer& father, const rt::DisplayObject& child) {
    if (father.getChildByName(child.name())) father.removeChild(&child);
}

} // namespace kavelin
