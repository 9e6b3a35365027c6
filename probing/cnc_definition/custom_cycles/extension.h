// A user-defined extension, made from its definition document.
#pragma once

#include "probing/probing_extension/base.h"

#include <json/value.h>

namespace probing::cnc_definition::custom_cycles {

class extension : public probing_extension::base {
public:
    extension(std::wstring id, std::wstring name, Json::Value document);

    // The user-defined cycles come with the custom cycle engine; until then the lists stay
    // empty. Always true.
    bool initialise() override;

    Json::Value document;
};

}  // namespace probing::cnc_definition::custom_cycles
