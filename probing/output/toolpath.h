// A probe toolpath: sections of moves.
#pragma once

class toolpath {
public:
    toolpath() = default;
};
