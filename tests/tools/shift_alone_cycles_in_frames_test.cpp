// torvane-host post of scratch copies of the MillPlus and Roeders examples in the mill frames of
// mill_frames: their cycles take the plane's shift alone, so every frame, the single factor
// too, posts frame 0's NC.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "mill_frames.h"

namespace shift_alone_cycles_in_frames_test {

class ShiftAloneCyclesInFrames : public host_run::folder_test {};

// The MillPlus datum point, datum boss and inspection bore take the shift alone: every frame posts frame 0's NC.
TEST_F(ShiftAloneCyclesInFrames, TheMillPlusExample)
{
    mill_frames::mill_case c{"millplus_datum_inspection.json"};
    c.base =
        "T20 M6\n"
        "G0 X20. Y20. Z20.\n"
        "M27\n"
        "X20.000 Y20.000 Z20.000\n"
        "G621 I1=-3 X=20.000 Y=20.000 Z=5.000 C1=8.000 L2=20.000 B1=0.000 O1=1.000 I5=1 F2=1000.000000\n"
        "G0 Z20.000\n"
        "M28\n"
        "G0 X123. Y40. Z20.\n"
        "M27\n"
        "X100.000 Y40.000 Z20.000\n"
        "G628 X100.000 Y40.000 Z-8.000 R=15.000 D1=0.000 D2=90.000 C1=8.000 L2=28.000 I2=0 I3=1 I5=1 X1=0.000 Y1=0.000 Z1=0.000 O1=2.000 O2=3.000 O6=4.000 F2=1000.000000\n"
        "G0 Z20.000\n"
        "M28\n"
        "G0 X42. Y60. Z20.\n"
        "M27\n"
        "X40.000 Y60.000 Z20.000\n"
        "G629 X40.000 Y60.000 Z-12.000 R=10.000 D1=0.000 D2=90.000 C1=8.000 L2=32.000 I2=0 I3=1 I5=0 X1=0.000 Y1=0.000 Z1=0.000 O1=0.000 O2=0.000 O6=10.000 F2=1000.000000\n"
        "G0 Z20.000\n"
        "M28\n"
        "If E10 > 20.05 Then\n"
        "    GoTo PRB_SCRAP_N_L0\n"
        "End If\n"
        "If E10 < 19.98 Then\n"
        "    GoTo PRB_REMACH_N_L0\n"
        "End If\n"
        "GoTo PRB_WITHIN_N_L0\n"
        "PRB_SCRAP_N_L0 ; Scrap\n"
        "GoTo PRB_PROGRAM_END ; END LABEL\n"
        "PRB_REMACH_N_L0 ; Re-machining\n"
        "M00\n"
        "GoTo PRB_CONTINUE_N_L0\n"
        "PRB_WITHIN_N_L0 ; Within tolerance\n"
        "GoTo PRB_CONTINUE_N_L0\n"
        "PRB_CONTINUE_N_L0 ; Continue\n";
    c.shift_alone = true;
    mill_frames::expect_frames(c, folder);
}

// The Roeders line alignment, bore datum and point inspection take the shift alone: every frame posts frame 0's NC.
TEST_F(ShiftAloneCyclesInFrames, TheRoedersExample)
{
    mill_frames::mill_case c{"roeders_rms6.json"};
    c.base =
        "T20 M6\n"
        "G0 X10. Y65. Z23.\n"
        " G0 X10.000 Y65.000 Z23.000\n"
        "SLINE -A=y -Y=60.000 -S1=x10.000;y65.000;z-5.000; -S2=x90.000;y65.000;z-5.000; // Touch line\n"
        "G0 Z23.000\n"
        "G0 X50. Y30. Z23.\n"
        " G0 X50.000 Y30.000 Z23.000\n"
        "SCDRILL -A=z -S1=x50.000;y30.000;z-10.000; // SCDRILL\n"
        "G0 Z23.000\n"
        "G0 X70. Y20. Z23.\n"
        " G0 X70.000 Y20.000 Z23.000\n"
        "SPOINT -A=-z -Z=0.000 -S1=x70.000;y20.000;z-5.000; -NZS // Touch point\n"
        "G0 Z23.000\n";
    c.shift_alone = true;
    mill_frames::expect_frames(c, folder);
}

}  // namespace shift_alone_cycles_in_frames_test
