// The context menu of the Cycle page's geometry tree: the geometry picks the current cycle
// offers, the commands on the tree's cycles, the two plane preferences and the toolpath colours.
#pragma once

#include <afxwin.h>

#include <string>

// One switch per optional item; all off at the start.
struct GeometryViewMenuFlags {
    bool stock = false;
    bool points = false;
    bool profile_point = false;
    bool profile_points = false;
    bool profile_arcs = false;
    bool three_points = false;
    bool arcs = false;
    bool profile_arc_points = false;
    bool lines = false;
    bool chain = false;
    bool surface_points = false;
    bool measuring_z = false;
    bool point_arc = false;
    bool custom_geometry = false;
    bool tool_plane = false;
    bool wcs = false;
    bool cycle_section = false;
    bool remove_all = false;
    bool bundle_edit = false;
    std::wstring caption;  // the selected cycle's tree text
};

class GeometryViewMenu : public CMenu {
public:
    // The menu's command ids; 1 to 12 and 17 are the selection commands of the geometry picks.
    enum command : UINT {
        select_stock = 1,
        select_points = 2,
        select_profile_points = 3,
        select_profile_point = 4,
        select_profile_arcs = 5,
        select_three_points = 6,
        select_arcs = 7,
        select_profile_arc_points = 8,
        select_lines = 9,
        select_chain = 10,
        select_surface_points = 11,
        select_custom_geometry = 12,
        cycle_separator = 14,
        cycle_caption = 15,
        select_measuring_z = 16,
        select_point_arc = 17,
        select_tool_plane = 18,
        select_wcs = 19,
        remove_selected_cycle = 20,
        remove_all = 21,
        bundle_edit = 22,
        preferences_separator = 23,
        automatic_plane_selection = 24,
        use_wcs_origin = 25,
        measuring_color = 27,
        transitioning_color = 28,
        inactive_color = 29,
    };

    using ItemFlags = GeometryViewMenuFlags;

    // Creates the popup and appends the items; false, creating nothing, without a current
    // probing operation or without its current cycle.
    bool Build(const ItemFlags& flags);
    // Builds, tracks and destroys the popup. The preference items and the colours are handled
    // here (and saved at once); the command to run is returned, 0 for none.
    UINT Track(const ItemFlags& flags, POINT screen_point, CWnd* owner);

private:
    CMenu colours;
};
