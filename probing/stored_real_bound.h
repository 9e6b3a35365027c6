// The bound of stored real values: above it the number formats cannot write a value as a
// plain number and a cycle's arithmetic may overflow, so readers of stored data refuse it.
#pragma once

namespace probing {

inline constexpr double largest_stored_real = 1e9;

// Finite and at most largest_stored_real in magnitude.
inline bool is_sane_stored_real(double value)
{
    return value >= -largest_stored_real && value <= largest_stored_real;
}

}  // namespace probing
