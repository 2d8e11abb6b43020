// Whether one stick (one player) or both sticks (two players on one device) are shown.
#pragma once

namespace vf {

enum class StickJoyMode { OnePlayer = 0, TwoPlayer = 1 };

} // namespace vf
