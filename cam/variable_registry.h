// Variable numbers of measurement results.
#pragma once

class VariableRegistry {
public:
    void reset() {}
};
