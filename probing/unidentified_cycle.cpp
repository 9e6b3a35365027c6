#include "probing/unidentified_cycle.h"

#include "utility/text.h"

#include <json/value.h>
#include <windows.h>

#include <utility>

namespace probing {

unidentified_cycle::unidentified_cycle(std::shared_ptr<const Json::Value> stored, std::wstring name,
                                       std::wstring reason)
    : stored_(std::move(stored))
{
    // `stored` must not be null. A missing "id" reads as null through the const access and leaves
    // the id empty.
    const Json::Value& stored_id = (*stored_)["id"];
    id = stored_id.isString() ? utility::to_wstring(stored_id.asString(), CP_UTF8) : std::wstring();
    full_name_ = name;
    display_name_ = std::move(name);
    output_refusal = std::move(reason);
    // It moves nowhere; its call after the coordinates is the one whose box names it.
    output_after_coordinates = true;
}

bool unidentified_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int) { return true; }

std::shared_ptr<probe_cycle> unidentified_cycle::create_instance() const
{
    return std::make_shared<unidentified_cycle>(stored_, display_name_, output_refusal);
}

// Unlike create_instance, this also carries over the base class's current state.
std::shared_ptr<probe_cycle> unidentified_cycle::copy_instance() const { return std::make_shared<unidentified_cycle>(*this); }

}  // namespace probing
