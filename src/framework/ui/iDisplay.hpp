#pragma once

#include "runtime/Sprite.hpp"

namespace kavelin {

// A framework display: the application container scales it by GeneralSetup::ratioScale when
// it adds it to its object layer.
class iDisplay : public rt::Sprite {};

} // namespace kavelin
