// The direction an animated dialog comes in from (and leaves by).
#pragma once

namespace vf {

enum class DialogShowType { FromTop = 0, FormLeft = 1, FormRight = 2, FormBottom = 3 };

} // namespace vf
