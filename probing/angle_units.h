// Factors between degrees and radians.
#pragma once

namespace probing {

inline constexpr double degrees_per_radian = 57.29577951308232;
inline constexpr double radians_per_degree = 0.017453292519943295;

}  // namespace probing
