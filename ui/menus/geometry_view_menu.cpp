#include "ui/menus/geometry_view_menu.h"

#include "app/application.h"
#include "app/preferences.h"
#include "app/translator.h"
#include "operations/probing_operation.h"

#include <torvane/function_panel.h>

#include <cstdint>
#include <utility>

namespace {

void append(CMenu& menu, UINT id, const wchar_t* key, UINT flags = MF_STRING)
{
    const std::wstring text = probing::translate(key);
    menu.AppendMenuW(flags, id, text.c_str());
}

void pick_colour(std::uint8_t& colour)
{
    unsigned char value = colour;
    if (sel_color_dialog(&value, true))
        colour = value;
    probing::preferences::save();
}

}  // namespace

bool GeometryViewMenu::Build(const ItemFlags& flags)
{
    ProbingApplication* app = probing_app();
    const auto operation = app != nullptr ? app->current_probing_operation() : nullptr;
    const auto cycle = operation != nullptr ? operation->current_cycle() : nullptr;
    if (cycle == nullptr)
        return false;
    CreatePopupMenu();
    const std::pair<bool, std::pair<UINT, const wchar_t*>> selections[] = {
        {flags.stock, {select_stock, L"SelectStock"}},
        {flags.points, {select_points, L"SelectPoints"}},
        {flags.profile_point, {select_profile_point, L"SelectProfilePoint"}},
        {flags.profile_points, {select_profile_points, L"SelectProfilePoints"}},
        {flags.profile_arcs, {select_profile_arcs, L"SelectProfileArcs"}},
        {flags.three_points, {select_three_points, L"Select3Points"}},
        {flags.arcs, {select_arcs, L"SelectArcs"}},
        {flags.profile_arc_points, {select_profile_arc_points, L"SelectProfileArcPoints"}},
        {flags.point_arc, {select_point_arc, L"SelectPointArc"}},
        {flags.lines, {select_lines, L"SelectLines"}},
        {flags.chain, {select_chain, L"SelectChain"}},
        {flags.surface_points, {select_surface_points, L"SelectSurfacePoints"}},
        {flags.custom_geometry, {select_custom_geometry, L"SelectCustomGeometry"}},
    };
    for (const auto& [shown, item] : selections)
        if (shown)
            append(*this, item.first, item.second);
    if (flags.cycle_section) {
        AppendMenuW(MF_SEPARATOR, cycle_separator);
        AppendMenuW(MF_STRING | MF_DISABLED, cycle_caption, flags.caption.c_str());
        if (flags.measuring_z)
            append(*this, select_measuring_z, L"SelectMeasZ");
        AppendMenuW(MF_SEPARATOR, cycle_separator);
        if (flags.tool_plane)
            append(*this, select_tool_plane, L"Select tool plane");
        if (flags.wcs)
            append(*this, select_wcs, L"Select WCS");
        append(*this, remove_selected_cycle, L"Remove selected cycle");
    }
    if (flags.remove_all)
        append(*this, remove_all, L"Remove all");
    if (flags.bundle_edit)
        append(*this, bundle_edit, L"Bundle Edit");
    if (flags.stock || flags.points || flags.three_points || flags.arcs || flags.profile_arcs ||
        flags.profile_arc_points || flags.lines || flags.chain || flags.surface_points || flags.custom_geometry ||
        flags.measuring_z || flags.point_arc || flags.tool_plane || flags.cycle_section || flags.remove_all)
        AppendMenuW(MF_SEPARATOR, preferences_separator);
    if (cycle->app_type == 0) {
        append(*this, automatic_plane_selection, L"Automatic tool plane selection",
               probing::preferences::automatic_plane_selection ? MF_STRING | MF_CHECKED : MF_STRING);
        if (!app->mill_turn)
            append(*this, use_wcs_origin, L"Use WCS origin",
                   probing::preferences::use_wcs_origin ? MF_STRING | MF_CHECKED : MF_STRING);
    }
    colours.CreatePopupMenu();
    append(colours, measuring_color, L"Measuring color");
    append(colours, transitioning_color, L"Transitioning color");
    append(colours, inactive_color, L"Inactive color");
    const std::wstring title = probing::translate(L"Toolpath color settings");
    AppendMenuW(MF_POPUP, reinterpret_cast<UINT_PTR>(colours.GetSafeHmenu()), title.c_str());
    return true;
}

UINT GeometryViewMenu::Track(const ItemFlags& flags, POINT screen_point, CWnd* owner)
{
    if (!Build(flags))
        return 0;
    const UINT chosen =
        static_cast<UINT>(TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, screen_point.x, screen_point.y, owner));
    colours.Detach();
    DestroyMenu();
    switch (chosen) {
    case automatic_plane_selection:
        probing::preferences::automatic_plane_selection = !probing::preferences::automatic_plane_selection;
        probing::preferences::save();
        return 0;
    case use_wcs_origin:
        probing::preferences::use_wcs_origin = !probing::preferences::use_wcs_origin;
        probing::preferences::save();
        return 0;
    case measuring_color: pick_colour(probing::preferences::measuring); return 0;
    case transitioning_color: pick_colour(probing::preferences::transitioning); return 0;
    case inactive_color: pick_colour(probing::preferences::inactive); return 0;
    default: break;
    }
    return (chosen >= 1 && chosen <= 13) || (chosen >= 16 && chosen <= 22) ? chosen : 0;
}
