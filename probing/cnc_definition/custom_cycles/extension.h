// A user-defined extension, made from its definition.
#pragma once

#include "probing/probing_extension/base.h"

#include <json/value.h>

#include <memory>

namespace probing::cnc_definition::custom_cycles {

class extension : public probing_extension::base {
public:
    // Stores the three; nothing else.
    extension(std::wstring id, std::wstring name, Json::Value definition);
    // The same over a parsed definition (non-null) that the extension and its cycles share.
    extension(std::wstring id, std::wstring name, std::shared_ptr<const Json::Value> definition);

    // The controller's display name, a blank and the name; the name alone without a
    // controller.
    std::wstring display_name() const override;
    // Records the definition folder and appends the active alignment, datum and inspection
    // cycles. Always true.
    bool initialise() override;

private:
    std::shared_ptr<const Json::Value> definition_object_;

public:
    const Json::Value& definition;
    // The folder the definition was read from; empty: the user's folder of the id.
    std::wstring definition_folder;
};

}  // namespace probing::cnc_definition::custom_cycles
