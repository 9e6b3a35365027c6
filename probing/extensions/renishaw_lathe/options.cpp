/*
 * Supplies the choice lists and the default for cycle parameters: print data, tool offset column
 * and work offset. The first two lists are fixed. The work offset list and its default depend on
 * the controller family of the extension: siemens gets values set here, and other families take
 * those of the controller definition. List and default test the family in the same way, so they
 * stay consistent.
 */
#include "probing/extensions/renishaw_lathe/options.h"

#include "utility/format.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/probing_extension/base.h"
#include "probing/extensions/renishaw_lathe/support.h"

namespace probing::third_party::renishaw_lathe {

namespace {

cycle::parameter_option option(int value, const std::wstring& label)
{
    return {value, label, {}};
}

// A missing extension counts as not siemens, so the controller definition decides.
bool is_siemens(const std::shared_ptr<probing_extension::base>& extension)
{
    return extension && controller_family(*extension) == family_siemens;
}

}  // namespace

cycle::option_list make_print_data_options()
{
    return {option(0, L"No"), option(1, L"Increment the feature number only"),
            option(2, L"Increment the component number, and reset the feature number")};
}

// The value, not the position in the list, identifies the choice, so entries can be reordered but
// not renumbered.
cycle::option_list make_tool_offset_column_options()
{
    return {option(1000, L"Update the turning tool X wear offset column."),
            option(2000, L"Update the turning tool Z wear offset column."),
            option(3000, L"Update the milling tool diameter geometry offset column."),
            option(4000, L"Update the milling tool length geometry offset column."),
            option(5000, L"Update the milling tool diameter wear offset column."),
            option(6000, L"Update the milling tool length wear offset column.")};
}

cycle::option_list make_work_offset_options(const std::shared_ptr<cnc_definition::base>& controller,
                                            const std::shared_ptr<probing_extension::base>& extension)
{
    if (is_siemens(extension)) {
        cycle::option_list list;
        // Values 1 to 6 become G54 to G59.
        for (int value = 1; value <= 6; ++value)
            list.push_back(option(value, utility::format(L"G%d", value + 53)));
        list.push_back(option(0, translate(L"G500")));
        // The number is added to 500, so 99 becomes G599.
        for (int value = 5; value <= 99; ++value)
            list.push_back(option(value, utility::format(L"G%d", value + 500)));
        return list;
    }
    return controller ? controller->work_offsets : cycle::option_list();
}

utility::variant default_work_offset(const std::shared_ptr<cnc_definition::base>& controller,
                                     const std::shared_ptr<probing_extension::base>& extension)
{
    // Selects G54, the first entry of the siemens list.
    if (is_siemens(extension))
        return 1;
    // Without a controller the default is a null value, matching the empty list above.
    return controller ? controller->default_work_offset : utility::variant();
}

}  // namespace probing::third_party::renishaw_lathe
