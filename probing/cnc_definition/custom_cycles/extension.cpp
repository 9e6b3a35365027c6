#include "probing/cnc_definition/custom_cycles/extension.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/definition_cycles.h"

namespace probing::cnc_definition::custom_cycles {

extension::extension(std::wstring extension_id, std::wstring extension_name, Json::Value definition_object)
    : extension(std::move(extension_id), std::move(extension_name),
                std::make_shared<const Json::Value>(std::move(definition_object)))
{
}

extension::extension(std::wstring extension_id, std::wstring extension_name,
                     std::shared_ptr<const Json::Value> definition_object)
    : base(std::move(extension_id), std::move(extension_name)), definition_object_(std::move(definition_object)),
      definition(*definition_object_)
{
}

std::wstring extension::display_name() const
{
    const auto controller = cnc_definition();
    return controller ? controller->display_name() + L" " + name : name;
}

bool extension::initialise()
{
    record_definition_folder(definition_kind::extension, id_, definition_folder);
    for (auto& made : make_active_cycles(definition_kind::extension, id_, definition_object_))
        cycles_.push_back(std::move(made));
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles
