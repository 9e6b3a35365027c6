// The posting context that answers the post processor's calls.
#pragma once

namespace probing {

class output_generation {
public:
    output_generation() = default;
};

}  // namespace probing
