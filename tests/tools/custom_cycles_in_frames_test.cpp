// torvane-host post of scratch copies of the examples with user-defined cycles in the mill frames
// of mill_frames: a cycle's position words turn with the plane, words along Z stay.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "mill_frames.h"

namespace custom_cycles_in_frames_test {

class CustomCyclesInFrames : public host_run::folder_test {};

// The user-defined point check: its X and Y words and its comment turn with the plane.
TEST_F(CustomCyclesInFrames, TheShopControlPoint)
{
    mill_frames::mill_case c{"shop_control_point.json"};
    c.base =
        "T20 M6\n"
        "G0 X60. Y15. Z23.\n"
        "(CHECK Z AT X60. Y15.)\n"
        "G65 P9832\n"
        "G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n"
        "G65 P9833\n"
        "#700 = #135\n"
        "IF [#136 GT 0.2] GOTO L0\n"
        "IF [#136 GT 0.1] GOTO L1\n"
        "GOTO L2\n"
        "(Scrap)\n"
        "NL0\n"
        "GOTO L3 (Operation or Group)\n"
        "(Remachining)\n"
        "NL1\n"
        "GOTO 1999999 (EndLabel)\n"
        "(Within tolerance)\n"
        "NL2\n"
        "GOTO L4 (Continue)\n"
        "(Continue)\n"
        "NL4\n";
    c.changes = {
        // 90
        {
            {"(CHECK Z AT X60. Y15.)\n",
             "(CHECK Z AT X-15. Y60.)\n"},
            {"G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n",
             "G65 P9811 X-15. Y60. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n"},
        },
        // 180
        {
            {"(CHECK Z AT X60. Y15.)\n",
             "(CHECK Z AT X-60. Y-15.)\n"},
            {"G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n",
             "G65 P9811 X-60. Y-15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n"},
        },
        // -90
        {
            {"(CHECK Z AT X60. Y15.)\n",
             "(CHECK Z AT X15. Y-60.)\n"},
            {"G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n",
             "G65 P9811 X15. Y-60. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n"},
        },
        // 30
        {
            {"(CHECK Z AT X60. Y15.)\n",
             "(CHECK Z AT X44.4615 Y42.9904)\n"},
            {"G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n",
             "G65 P9811 X44.4615 Y42.9904 Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n"},
        },
        // 60
        {
            {"(CHECK Z AT X60. Y15.)\n",
             "(CHECK Z AT X17.0096 Y59.4615)\n"},
            {"G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n",
             "G65 P9811 X17.0096 Y59.4615 Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n"},
        },
        // X -1
        {
            {"(CHECK Z AT X60. Y15.)\n"
             "G65 P9832\n"
             "G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n"
             "G65 P9833\n"
             "#700 = #135\n"
             "IF [#136 GT 0.2] GOTO L0\n"
             "IF [#136 GT 0.1] GOTO L1\n"
             "GOTO L2\n"
             "(Scrap)\n"
             "NL0\n"
             "GOTO L3 (Operation or Group)\n"
             "(Remachining)\n"
             "NL1\n"
             "GOTO 1999999 (EndLabel)\n"
             "(Within tolerance)\n"
             "NL2\n"
             "GOTO L4 (Continue)\n"
             "(Continue)\n"
             "NL4\n",
             ""},
        },
    };
    c.messages = {mill_frames::mirrored(0, 1, "Point Check")};
    mill_frames::expect_frames(c, folder);
}

// The user-defined edge find writes its depth as the definition's toolpath measures it, which
// no frame row moves: every turn is refused by name, and the half turn by both factors; the
// half turn they undo posts frame 0's NC.
TEST_F(CustomCyclesInFrames, TheToolpathCellsEdgeFind)
{
    mill_frames::mill_case c{"toolpath_cells_toolpath.json"};
    c.base =
        "T20 M6\n"
        "G0 X40. Y20. Z-2.\n"
        "G65 P9830 Z-2.124 F16. M1\n";
    const mill_frames::pieces refused = {{"G65 P9830 Z-2.124 F16. M1\n", ""}};
    c.changes = {refused, refused, refused, refused, refused, refused};
    const auto unmoved = [](int frame, const std::string& named, const char* verb = "moves") {
        return mill_frames::message{frame, 0, 1, "Edge Find",
                                    named + " " + verb + " nothing its strategy custom_geometry writes"};
    };
    c.messages = {unmoved(1, "the plane's turn of 90 degrees"),
                  unmoved(2, "the plane's turn of 180 degrees"),
                  unmoved(3, "the plane's turn of -90 degrees"),
                  unmoved(4, "the plane's turn of 30 degrees"),
                  unmoved(5, "the plane's turn of 60 degrees"),
                  unmoved(6, "the axis factors X -1 and Y -1", "move"),
                  mill_frames::mirrored(0, 1, "Edge Find")};
    mill_frames::expect_frames(c, folder);
}

// The user-defined bore depth posts no position: every turn posts frame 0's NC.
TEST_F(CustomCyclesInFrames, TheGaugeCellBoreDepth)
{
    mill_frames::mill_case c{"gauge_cell_cycles_point.json"};
    c.base =
        "T20 M6\n"
        "G0 X60. Y15. Z23.\n"
        "G65 P9811 M1\n";
    c.changes = {
        // 90
        {
        },
        // 180
        {
        },
        // -90
        {
        },
        // 30
        {
        },
        // 60
        {
        },
        // X -1
        {
            {"G65 P9811 M1\n",
             ""},
        },
    };
    c.messages = {mill_frames::mirrored(0, 1, "Bore Depth")};
    mill_frames::expect_frames(c, folder);
}

}  // namespace custom_cycles_in_frames_test
