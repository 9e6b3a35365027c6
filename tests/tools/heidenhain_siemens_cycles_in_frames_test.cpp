// torvane-host post of scratch copies of the Heidenhain and Siemens examples in the mill frames of
// mill_frames: their controls turn the plane, so each cycle posts its own positions between the
// rotation of the turn (CYCL DEF 10 ROT, ROT RPL=) and the rotation 0, the half turn of both
// factors as ROT 180; the single factor is refused by name. The turns 180 and 90 with both
// factors -1 post the rotation of the plain turn they equal: none, and -90.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "mill_frames.h"

namespace heidenhain_siemens_cycles_in_frames_test {

// The fixture adds nothing of its own: the tests take from folder_test the scratch folder that
// they hand to expect_frames. They follow one scheme: base is the program of the example as it
// stands, changes holds a list of text pairs for each turn and one for the single factor -1, and
// messages holds the refusals for that last list. A pair is a piece of base and the piece that
// replaces it, so an edit to a base line has to be repeated in the pairs that quote it.
class HeidenhainSiemensCyclesInFrames : public host_run::folder_test {};

// The basic rotation 400 and the hole 421: each cycle posts between the control's rotation of the turn (CYCL DEF 10
// ROT) and ROT 0, its own positions as they stand.
TEST_F(HeidenhainSiemensCyclesInFrames, TheHeidenhainRotationExample)
{
    // The braces give the case just the name of its example. The second member, which
    // TheSiemensCornerAndHole uses to put another cycle in, stays empty here, so the example posts
    // its own two cycles. The other fields are filled below, before expect_frames reads them.
    mill_frames::mill_case c{"heidenhain_rotation.json"};
    // Compared with rotation_program in heidenhain_examples_test.cpp, this text for the same
    // example leaves out the percent signs, the title, the VAR line, the M30 and the N numbers:
    // "N1 TCH PROBE 400" stands here as "TCH PROBE 400". Without the numbers, the rotation lines
    // that a frame puts in don't shift the text after them. The parameter lines are the same in
    // both files, so a change in what the example posts has to be made in both.
    c.base =
        "T20 M6\n"
        "G0 X10. Y65. Z20.\n"
        "TCH PROBE 400 BASIC ROTATION ~\n"
        " Q263  =       +10. ;1ST POINT 1ST AXIS ~\n"
        " Q264  =       +60. ;1ST POINT 2ND AXIS ~\n"
        " Q265  =       +90. ;2ND POINT 1ST AXIS ~\n"
        " Q266  =       +60. ;2ND POINT 2ND AXIS ~\n"
        " Q272  =        +2. ;MEASURING AXIS ~\n"
        " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
        " Q261  =        -5. ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q307  =        +0. ;PRESET BASIC ROTATION ~\n"
        " Q305  =          0 ;NO IN TABLE\n"
        "G0 X55. Y30. Z20.\n"
        "TCH PROBE 421 MEASURE HOLE ~\n"
        " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
        " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n"
        " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
        " Q325  =        +0. ;STARTING ANGLE ~\n"
        " Q247  =       +90. ;STEPPING ANGLE ~\n"
        " Q261  =       -10. ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n"
        " Q276  =      +19.9 ;MINIMUM DIMENSION ~\n"
        " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
        " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
        " Q281  =        +0. ;MEASURING LOG ~\n"
        " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
        " Q330  =        +0. ;TOOL NUMBER ~\n"
        " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
        " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
        " Q498  =        +0. ;REVERSE TOOL ~\n"
        " Q531  =        +0. ;INCLINED ANGLE\n"
        "Q1600 = Q153 ; Actual: Diameter\n";
    // The lists carry no key, only their place: 90, 180, -90, 30, 60, then the factor -1 on X, and
    // a list moved or left out would pair a frame with the wrong text. Both factors -1 take (x, y)
    // to (-x, -y), which is the half turn, so they need no list of their own; with a turn of 90
    // they come to 270, the same as -90. The rotation is modal on the control, so ROT+0. has to
    // follow each block, or the next G0 and the next cycle would run turned.
    c.changes = {
        // 90
        {
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+90.\n"},
            {" Q305  =          0 ;NO IN TABLE\n",
             " Q305  =          0 ;NO IN TABLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+90.\n"},
            {" Q531  =        +0. ;INCLINED ANGLE\n",
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 180
        {
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+180.\n"},
            {" Q305  =          0 ;NO IN TABLE\n",
             " Q305  =          0 ;NO IN TABLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+180.\n"},
            {" Q531  =        +0. ;INCLINED ANGLE\n",
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // -90
        {
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT-90.\n"},
            {" Q305  =          0 ;NO IN TABLE\n",
             " Q305  =          0 ;NO IN TABLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT-90.\n"},
            {" Q531  =        +0. ;INCLINED ANGLE\n",
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 30
        {
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+30.\n"},
            {" Q305  =          0 ;NO IN TABLE\n",
             " Q305  =          0 ;NO IN TABLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+30.\n"},
            {" Q531  =        +0. ;INCLINED ANGLE\n",
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 60
        {
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+60.\n"},
            {" Q305  =          0 ;NO IN TABLE\n",
             " Q305  =          0 ;NO IN TABLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+60.\n"},
            {" Q531  =        +0. ;INCLINED ANGLE\n",
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // X -1
        {
            {"TCH PROBE 400 BASIC ROTATION ~\n"
             " Q263  =       +10. ;1ST POINT 1ST AXIS ~\n"
             " Q264  =       +60. ;1ST POINT 2ND AXIS ~\n"
             " Q265  =       +90. ;2ND POINT 1ST AXIS ~\n"
             " Q266  =       +60. ;2ND POINT 2ND AXIS ~\n"
             " Q272  =        +2. ;MEASURING AXIS ~\n"
             " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
             " Q261  =        -5. ;MEASURING HEIGHT ~\n"
             " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
             " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
             " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
             " Q307  =        +0. ;PRESET BASIC ROTATION ~\n"
             " Q305  =          0 ;NO IN TABLE\n",
             ""},
            {"TCH PROBE 421 MEASURE HOLE ~\n"
             " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
             " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n"
             " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
             " Q325  =        +0. ;STARTING ANGLE ~\n"
             " Q247  =       +90. ;STEPPING ANGLE ~\n"
             " Q261  =       -10. ;MEASURING HEIGHT ~\n"
             " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
             " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
             " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
             " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n"
             " Q276  =      +19.9 ;MINIMUM DIMENSION ~\n"
             " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
             " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
             " Q281  =        +0. ;MEASURING LOG ~\n"
             " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
             " Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
             " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "Q1600 = Q153 ; Actual: Diameter\n",
             ""},
        },
    };
    // One refusal for each block that the last list removes, with the second argument counting the
    // cycles in their order in base. The name is the first line of the block without its trailing
    // "~". A factor -1 on one axis alone takes (10, 60) to (-10, 60) and reverses the sense of the
    // plane, which no angle of a rotation can do, so there is no ROT line that could stand for it.
    c.messages = {mill_frames::mirrored(0, 1, "TCH PROBE 400 BASIC ROTATION"),
                  mill_frames::mirrored(0, 2, "TCH PROBE 421 MEASURE HOLE")};
    // The call comes last because it needs the finished case. As a trace, the turn 30 expects T20
    // M6, the G0 to X10. Y65., ROT+30., the unchanged block 400, ROT+0., the G0 to X55. Y30.,
    // ROT+30., the unchanged block 421, ROT+0. and at the end the Q1600 line, which stands outside
    // the rotation because it only copies a result.
    mill_frames::expect_frames(c, folder);
}

// The datum inside circle 412 in the control's rotation.
TEST_F(HeidenhainSiemensCyclesInFrames, TheHeidenhainDatumExample)
{
    // This example holds a single cycle, so each turn below needs one pair that sets the rotation
    // and one that takes it back, and the mirrored frame needs one removal and one message.
    mill_frames::mill_case c{"heidenhain_datum.json"};
    // The lines from Q262 to Q301 are the ones that 412 shares with 421, kept as bore_lines in
    // heidenhain_examples_test.cpp. Each parameter line but the last ends in "~", which carries
    // the block on to the next line; Q365 ends without it and so closes the block. The table
    // number in Q305 is written as a bare 1, without the sign and the point of the other values,
    // and has to stay so for the text to match.
    c.base =
        "T20 M6\n"
        "G0 X55. Y30. Z20.\n"
        "TCH PROBE 412 DATUM INSIDE CIRCLE ~\n"
        " Q321  =       +50. ;CENTER IN 1ST AXIS ~\n"
        " Q322  =       +30. ;CENTER IN 2ND AXIS ~\n"
        " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
        " Q325  =        +0. ;STARTING ANGLE ~\n"
        " Q247  =       +90. ;STEPPING ANGLE ~\n"
        " Q261  =       -10. ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q305  =          1 ;NO IN TABLE ~\n"
        " Q331  =        +0. ;DATUM ~\n"
        " Q332  =        +0. ;DATUM ~\n"
        " Q303  =        +0. ;MEAS. VALUE TRANSFER ~\n"
        " Q381  =        +0. ;PROBE IN TS AXIS ~\n"
        " Q382  =        +0. ;1ST CO. FOR TS AXIS ~\n"
        " Q383  =        +0. ;2ND CO. FOR TS AXIS ~\n"
        " Q384  =        +0. ;3RD CO. FOR TS AXIS ~\n"
        " Q333  =        +0. ;DATUM ~\n"
        " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
        " Q365  =        +1. ;TYPE OF TRAVERSE\n";
    // The reset is hung on the Q365 line because that line closes the block: a CYCL DEF line put
    // in any earlier would cut the "~" continuation in two. Both texts that the turns search for
    // occur once in base, so each pair names one place. The centre in Q321 and Q322 stays +50. and
    // +30. in each turn, since the control itself turns these coordinates: under ROT+90. the point
    // (50, 30) lies at (-30, 50) of the unturned plane.
    c.changes = {
        // 90
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+90.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 180
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+180.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // -90
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT-90.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 30
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+30.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 60
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+60.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // X -1
        {
            {"TCH PROBE 412 DATUM INSIDE CIRCLE ~\n"
             " Q321  =       +50. ;CENTER IN 1ST AXIS ~\n"
             " Q322  =       +30. ;CENTER IN 2ND AXIS ~\n"
             " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
             " Q325  =        +0. ;STARTING ANGLE ~\n"
             " Q247  =       +90. ;STEPPING ANGLE ~\n"
             " Q261  =       -10. ;MEASURING HEIGHT ~\n"
             " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
             " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
             " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
             " Q305  =          1 ;NO IN TABLE ~\n"
             " Q331  =        +0. ;DATUM ~\n"
             " Q332  =        +0. ;DATUM ~\n"
             " Q303  =        +0. ;MEAS. VALUE TRANSFER ~\n"
             " Q381  =        +0. ;PROBE IN TS AXIS ~\n"
             " Q382  =        +0. ;1ST CO. FOR TS AXIS ~\n"
             " Q383  =        +0. ;2ND CO. FOR TS AXIS ~\n"
             " Q384  =        +0. ;3RD CO. FOR TS AXIS ~\n"
             " Q333  =        +0. ;DATUM ~\n"
             " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
             " Q365  =        +1. ;TYPE OF TRAVERSE\n",
             ""},
        },
    };
    // The text has to be the block's title as base prints it, from TCH PROBE on. With the single
    // factor the whole block goes, the datum and table lines included, so no part of a datum
    // setting is left in the program; what remains of base is the tool change and the G0 above the
    // bore.
    c.messages = {mill_frames::mirrored(0, 1, "TCH PROBE 412 DATUM INSIDE CIRCLE")};
    // For the turn -90 the case expects five parts in this order: T20 M6, the G0 to X55. Y30.
    // Z20., the two CYCL DEF lines with ROT-90., the block 412 as in base, and the two CYCL DEF
    // lines with ROT+0. The reset is needed even though no cycle follows, because a rotation left
    // on would reach beyond the operation.
    mill_frames::expect_frames(c, folder);
}

// The radius calibration 462 in the control's rotation; its moves above the ring's centre (150, 30)
// stand outside it, turned by the frame.
TEST_F(HeidenhainSiemensCyclesInFrames, TheHeidenhainMeasuringExample)
{
    // This case differs from the other TCH PROBE tests in that some positions in the expected text
    // change with the frame, not just the lines around the block.
    mill_frames::mill_case c{"heidenhain_measuring.json"};
    // The block 462 has a ring radius but no centre among its Q lines, so the L line before it is
    // what brings the probe over the ring at (150, 30) and down to Z-5. The L line after it lifts
    // the probe back to Z+20. at the same place. Both belong to the cycle's own output and not to
    // the G0 above them, which is why they are turned or removed together with the block.
    c.base =
        "T20 M6\n"
        "G0 X150. Y30. Z20.\n"
        "L X+150. Y+30. Z-5. F+2000.\n"
        "TCH PROBE 462 CALIBRATE TS RADIUS INSIDE ~\n"
        " Q407  =       +25. ;RING RADIUS ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q423  =        +4. ;NO. OF PROBE POINTS ~\n"
        " Q380  =        +0. ;REFERENCE ANGLE\n"
        "L X+150. Y+30. Z+20. F+2000.\n";
    // The L lines are posted in the unturned plane, so their numbers are worked out with x' = x
    // cos a - y sin a and y' = x sin a + y cos a. For 30 this gives 129.9038 - 15 = 114.9038 and
    // 75 + 25.9808 = 100.9808; for 60 it gives 75 - 25.9808 = 49.0192 and 129.9038 + 15 =
    // 144.9038. The order matters: the rotation starts after the move down and ends before the
    // move up, or the control would turn the turned numbers a second time.
    c.changes = {
        // 90
        {
            {"L X+150. Y+30. Z-5. F+2000.\n",
             "L X-30. Y+150. Z-5. F+2000.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+90.\n"},
            {" Q380  =        +0. ;REFERENCE ANGLE\n"
             "L X+150. Y+30. Z+20. F+2000.\n",
             " Q380  =        +0. ;REFERENCE ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"
             "L X-30. Y+150. Z+20. F+2000.\n"},
        },
        // 180
        {
            {"L X+150. Y+30. Z-5. F+2000.\n",
             "L X-150. Y-30. Z-5. F+2000.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+180.\n"},
            {" Q380  =        +0. ;REFERENCE ANGLE\n"
             "L X+150. Y+30. Z+20. F+2000.\n",
             " Q380  =        +0. ;REFERENCE ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"
             "L X-150. Y-30. Z+20. F+2000.\n"},
        },
        // -90
        {
            {"L X+150. Y+30. Z-5. F+2000.\n",
             "L X+30. Y-150. Z-5. F+2000.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT-90.\n"},
            {" Q380  =        +0. ;REFERENCE ANGLE\n"
             "L X+150. Y+30. Z+20. F+2000.\n",
             " Q380  =        +0. ;REFERENCE ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"
             "L X+30. Y-150. Z+20. F+2000.\n"},
        },
        // 30
        {
            {"L X+150. Y+30. Z-5. F+2000.\n",
             "L X+114.9038 Y+100.9808 Z-5. F+2000.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+30.\n"},
            {" Q380  =        +0. ;REFERENCE ANGLE\n"
             "L X+150. Y+30. Z+20. F+2000.\n",
             " Q380  =        +0. ;REFERENCE ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"
             "L X+114.9038 Y+100.9808 Z+20. F+2000.\n"},
        },
        // 60
        {
            {"L X+150. Y+30. Z-5. F+2000.\n",
             "L X+49.0192 Y+144.9038 Z-5. F+2000.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+60.\n"},
            {" Q380  =        +0. ;REFERENCE ANGLE\n"
             "L X+150. Y+30. Z+20. F+2000.\n",
             " Q380  =        +0. ;REFERENCE ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"
             "L X+49.0192 Y+144.9038 Z+20. F+2000.\n"},
        },
        // X -1
        {
            {"L X+150. Y+30. Z-5. F+2000.\n"
             "TCH PROBE 462 CALIBRATE TS RADIUS INSIDE ~\n"
             " Q407  =       +25. ;RING RADIUS ~\n"
             " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
             " Q423  =        +4. ;NO. OF PROBE POINTS ~\n"
             " Q380  =        +0. ;REFERENCE ANGLE\n"
             "L X+150. Y+30. Z+20. F+2000.\n",
             ""},
        },
    };
    // There is one message though three pieces of text go: the move down, the block and the move
    // up are the output of one cycle and are taken out in one pair. If the L lines stayed, the
    // probe would still dive to Z-5. and rise again without measuring anything.
    c.messages = {mill_frames::mirrored(0, 1, "TCH PROBE 462 CALIBRATE TS RADIUS INSIDE")};
    // For the turn 90 the expected text runs T20 M6, G0 X150. Y30. Z20., L X-30. Y+150. Z-5.,
    // ROT+90., the block 462, ROT+0. and L X-30. Y+150. Z+20. The two L lines must name the same X
    // and Y, as the probe has to leave the ring straight up.
    mill_frames::expect_frames(c, folder);
}

// The hole 421, the angle 420, the rectangle 423 and the coordinate 427 in the control's rotation.
TEST_F(HeidenhainSiemensCyclesInFrames, TheHeidenhainToleranceClassExample)
{
    // Four different cycles follow each other in this example, so the case also shows that the
    // rotation is set and taken back for each cycle by itself and is not left on from the first to
    // the last.
    mill_frames::mill_case c{"heidenhain_tolerance_class.json"};
    // Each G0 stands 5 away from the first point touched, which ties the numbers of a block to the
    // line above it. The bore at X50 with diameter 20 is touched first at X60, approached from
    // X55; the edge at Y60 is probed downwards from Y65; the rectangle at X50 with side 40 has its
    // wall at X30, approached from X35; the face at X120 is probed in the minus direction from
    // X125. A moved feature therefore changes the G0 line as well as the Q lines.
    c.base =
        "T20 M6\n"
        "G0 X55. Y30. Z20.\n"
        "TCH PROBE 421 MEASURE HOLE ~\n"
        " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
        " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n"
        " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
        " Q325  =        +0. ;STARTING ANGLE ~\n"
        " Q247  =       +90. ;STEPPING ANGLE ~\n"
        " Q261  =       -10. ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n"
        " Q276  =      +19.9 ;MINIMUM DIMENSION ~\n"
        " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
        " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
        " Q281  =        +0. ;MEASURING LOG ~\n"
        " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
        " Q330  =        +0. ;TOOL NUMBER ~\n"
        " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
        " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
        " Q498  =        +0. ;REVERSE TOOL ~\n"
        " Q531  =        +0. ;INCLINED ANGLE\n"
        "G0 X10. Y65. Z20.\n"
        "TCH PROBE 420 MEASURE ANGLE ~\n"
        " Q263  =       +10. ;1ST POINT 1ST AXIS ~\n"
        " Q264  =       +60. ;1ST POINT 2ND AXIS ~\n"
        " Q265  =       +90. ;2ND POINT 1ST AXIS ~\n"
        " Q266  =       +60. ;2ND POINT 2ND AXIS ~\n"
        " Q272  =        +2. ;MEASURING AXIS ~\n"
        " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
        " Q261  =        -5. ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q281  =        +0. ;MEASURING LOG\n"
        "G0 X35. Y-15. Z20.\n"
        "TCH PROBE 423 MEAS. RECTAN. INSIDE ~\n"
        " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
        " Q274  =       -15. ;CENTER IN 2ND AXIS ~\n"
        " Q282  =       +40. ;1ST SIDE LENGTH ~\n"
        " Q283  =       +30. ;2ND SIDE LENGTH ~\n"
        " Q261  =        -5. ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q284  =       +40. ;MAX. LIMIT 1ST SIDE ~\n"
        " Q285  =       +40. ;MIN. LIMIT 1ST SIDE ~\n"
        " Q286  =       +30. ;MAX. LIMIT 2ND SIDE ~\n"
        " Q287  =       +30. ;MIN. LIMIT 2ND SIDE ~\n"
        " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
        " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
        " Q281  =        +0. ;MEASURING LOG ~\n"
        " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
        " Q330  =        +0. ;TOOL NUMBER\n"
        "G0 X125. Y70. Z20.\n"
        "TCH PROBE 427 MEASURE COORDINATE ~\n"
        " Q263  =      +120. ;1ST POINT 1ST AXIS ~\n"
        " Q264  =       +70. ;1ST POINT 2ND AXIS ~\n"
        " Q261  =        +0. ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q272  =        +1. ;MEASURING AXIS ~\n"
        " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
        " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
        " Q281  =        +0. ;MEASURING LOG ~\n"
        " Q288  =      +120. ;MAXIMUM LIMIT ~\n"
        " Q289  =      +120. ;MINIMUM LIMIT ~\n"
        " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
        " Q330  =        +0. ;TOOL NUMBER ~\n"
        " Q498  =        +0. ;REVERSE TOOL ~\n"
        " Q531  =        +0. ;INCLINED ANGLE\n";
    // Some pairs quote more than one line, because 421 and 427 both end in the same Q498 and Q531
    // lines. The line before these tells them apart: Q365 in 421, Q330 in 427. The shorter pairs
    // rely on the missing "~": Q281 closes only the block 420 and Q330 closes only 423, while in
    // the other blocks these lines carry on with "~". Shortening the longer pairs, or dropping the
    // line end from the short ones, would make a text fit in more than one place.
    c.changes = {
        // 90
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+90.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+90.\n"},
            {" Q281  =        +0. ;MEASURING LOG\n",
             " Q281  =        +0. ;MEASURING LOG\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X35. Y-15. Z20.\n",
             "G0 X35. Y-15. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+90.\n"},
            {" Q330  =        +0. ;TOOL NUMBER\n",
             " Q330  =        +0. ;TOOL NUMBER\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X125. Y70. Z20.\n",
             "G0 X125. Y70. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+90.\n"},
            {" Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 180
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+180.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+180.\n"},
            {" Q281  =        +0. ;MEASURING LOG\n",
             " Q281  =        +0. ;MEASURING LOG\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X35. Y-15. Z20.\n",
             "G0 X35. Y-15. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+180.\n"},
            {" Q330  =        +0. ;TOOL NUMBER\n",
             " Q330  =        +0. ;TOOL NUMBER\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X125. Y70. Z20.\n",
             "G0 X125. Y70. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+180.\n"},
            {" Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // -90
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT-90.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT-90.\n"},
            {" Q281  =        +0. ;MEASURING LOG\n",
             " Q281  =        +0. ;MEASURING LOG\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X35. Y-15. Z20.\n",
             "G0 X35. Y-15. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT-90.\n"},
            {" Q330  =        +0. ;TOOL NUMBER\n",
             " Q330  =        +0. ;TOOL NUMBER\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X125. Y70. Z20.\n",
             "G0 X125. Y70. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT-90.\n"},
            {" Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 30
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+30.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+30.\n"},
            {" Q281  =        +0. ;MEASURING LOG\n",
             " Q281  =        +0. ;MEASURING LOG\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X35. Y-15. Z20.\n",
             "G0 X35. Y-15. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+30.\n"},
            {" Q330  =        +0. ;TOOL NUMBER\n",
             " Q330  =        +0. ;TOOL NUMBER\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X125. Y70. Z20.\n",
             "G0 X125. Y70. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+30.\n"},
            {" Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // 60
        {
            {"G0 X55. Y30. Z20.\n",
             "G0 X55. Y30. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+60.\n"},
            {" Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X10. Y65. Z20.\n",
             "G0 X10. Y65. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+60.\n"},
            {" Q281  =        +0. ;MEASURING LOG\n",
             " Q281  =        +0. ;MEASURING LOG\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X35. Y-15. Z20.\n",
             "G0 X35. Y-15. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+60.\n"},
            {" Q330  =        +0. ;TOOL NUMBER\n",
             " Q330  =        +0. ;TOOL NUMBER\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
            {"G0 X125. Y70. Z20.\n",
             "G0 X125. Y70. Z20.\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+60.\n"},
            {" Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             " Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n"
             "CYCL DEF 10.0 ROTATION\n"
             "CYCL DEF 10.1 ROT+0.\n"},
        },
        // X -1
        {
            {"TCH PROBE 421 MEASURE HOLE ~\n"
             " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
             " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n"
             " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
             " Q325  =        +0. ;STARTING ANGLE ~\n"
             " Q247  =       +90. ;STEPPING ANGLE ~\n"
             " Q261  =       -10. ;MEASURING HEIGHT ~\n"
             " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
             " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
             " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
             " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n"
             " Q276  =      +19.9 ;MINIMUM DIMENSION ~\n"
             " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
             " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
             " Q281  =        +0. ;MEASURING LOG ~\n"
             " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
             " Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
             " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             ""},
            {"TCH PROBE 420 MEASURE ANGLE ~\n"
             " Q263  =       +10. ;1ST POINT 1ST AXIS ~\n"
             " Q264  =       +60. ;1ST POINT 2ND AXIS ~\n"
             " Q265  =       +90. ;2ND POINT 1ST AXIS ~\n"
             " Q266  =       +60. ;2ND POINT 2ND AXIS ~\n"
             " Q272  =        +2. ;MEASURING AXIS ~\n"
             " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
             " Q261  =        -5. ;MEASURING HEIGHT ~\n"
             " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
             " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
             " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
             " Q281  =        +0. ;MEASURING LOG\n",
             ""},
            {"TCH PROBE 423 MEAS. RECTAN. INSIDE ~\n"
             " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
             " Q274  =       -15. ;CENTER IN 2ND AXIS ~\n"
             " Q282  =       +40. ;1ST SIDE LENGTH ~\n"
             " Q283  =       +30. ;2ND SIDE LENGTH ~\n"
             " Q261  =        -5. ;MEASURING HEIGHT ~\n"
             " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
             " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
             " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
             " Q284  =       +40. ;MAX. LIMIT 1ST SIDE ~\n"
             " Q285  =       +40. ;MIN. LIMIT 1ST SIDE ~\n"
             " Q286  =       +30. ;MAX. LIMIT 2ND SIDE ~\n"
             " Q287  =       +30. ;MIN. LIMIT 2ND SIDE ~\n"
             " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
             " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
             " Q281  =        +0. ;MEASURING LOG ~\n"
             " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
             " Q330  =        +0. ;TOOL NUMBER\n",
             ""},
            {"TCH PROBE 427 MEASURE COORDINATE ~\n"
             " Q263  =      +120. ;1ST POINT 1ST AXIS ~\n"
             " Q264  =       +70. ;1ST POINT 2ND AXIS ~\n"
             " Q261  =        +0. ;MEASURING HEIGHT ~\n"
             " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
             " Q272  =        +1. ;MEASURING AXIS ~\n"
             " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
             " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
             " Q281  =        +0. ;MEASURING LOG ~\n"
             " Q288  =      +120. ;MAXIMUM LIMIT ~\n"
             " Q289  =      +120. ;MINIMUM LIMIT ~\n"
             " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
             " Q330  =        +0. ;TOOL NUMBER ~\n"
             " Q498  =        +0. ;REVERSE TOOL ~\n"
             " Q531  =        +0. ;INCLINED ANGLE\n",
             ""},
        },
    };
    // The numbers 1 to 4 follow the order of the blocks in base, not the cycle numbers, which run
    // 421, 420, 423, 427. If the cycles of the example are put in another order, the messages must
    // move with them. The shortened words in "MEAS. RECTAN. INSIDE" are the title as the block
    // prints it and can't be written out here.
    c.messages = {mill_frames::mirrored(0, 1, "TCH PROBE 421 MEASURE HOLE"),
                  mill_frames::mirrored(0, 2, "TCH PROBE 420 MEASURE ANGLE"),
                  mill_frames::mirrored(0, 3, "TCH PROBE 423 MEAS. RECTAN. INSIDE"),
                  mill_frames::mirrored(0, 4, "TCH PROBE 427 MEASURE COORDINATE")};
    // With four cycles, each turn adds sixteen lines to base: two to set and two to reset the
    // rotation around each block. In the turn 60 the second cycle, for example, reads G0 X10. Y65.
    // Z20., ROT+60., the block 420 up to its Q281 line, ROT+0., and only then comes the G0 to X35.
    // Y-15. In the mirrored frame just T20 M6 and the four G0 lines are left.
    mill_frames::expect_frames(c, folder);
}

// The Siemens datum point in the control's rotation (ROT RPL= the turn, ROT RPL=0 after the cycle).
TEST_F(HeidenhainSiemensCyclesInFrames, TheSiemensPointExample)
{
    // From here on the cycles are CYCLE calls on one line, with their own G0 moves around them, so
    // the rotation has to enclose these moves too and not just the call.
    mill_frames::mill_case c{"siemens_point.json"};
    // The same point appears twice in two number formats. G0 X40. Y30. Z20. is the approach that
    // stays in the program when the cycle is refused; G0 X40.000 Y30.000 Z20.000 is part of the
    // cycle's own output and goes with it. The two lines must not be merged or brought to one
    // format, since the pairs below tell them apart by it.
    c.base =
        "T20 M6\n"
        "G0 X40. Y30. Z20.\n"
        "G0 X40.000 Y30.000 Z20.000\n"
        "G0 Z3.000\n"
        "CYCLE978(100,1,,1,-5.000,5.,0.0001,3,2,2,,,,,,,1.,1.,0,,,)\n"
        "G0 Z20.000\n"
        "R30 = _OVR[4] ; Actual: Measured coordinate\n";
    // The rotation is put between the two approach lines, so the cycle's own moves keep the
    // numbers of base and are turned by the control: under RPL=90.000 the position (40, 30) lies
    // at (-30, 40) of the unturned plane. The reset waits for the retract to Z20 and comes before
    // the R30 line. "G0 Z20.000" fits in one place only, because the longer move has X and Y
    // between the G0 and its Z20.000. Angles are written here with three decimals and no plus
    // sign, unlike the ROT+90. of the TCH PROBE programs.
    c.changes = {
        // 90
        {
            {"G0 X40. Y30. Z20.\n",
             "G0 X40. Y30. Z20.\n"
             "ROT RPL=90.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 180
        {
            {"G0 X40. Y30. Z20.\n",
             "G0 X40. Y30. Z20.\n"
             "ROT RPL=180.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // -90
        {
            {"G0 X40. Y30. Z20.\n",
             "G0 X40. Y30. Z20.\n"
             "ROT RPL=-90.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 30
        {
            {"G0 X40. Y30. Z20.\n",
             "G0 X40. Y30. Z20.\n"
             "ROT RPL=30.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 60
        {
            {"G0 X40. Y30. Z20.\n",
             "G0 X40. Y30. Z20.\n"
             "ROT RPL=60.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // X -1
        {
            {"G0 X40.000 Y30.000 Z20.000\n"
             "G0 Z3.000\n"
             "CYCLE978(100,1,,1,-5.000,5.,0.0001,3,2,2,,,,,,,1.,1.,0,,,)\n"
             "G0 Z20.000\n"
             "R30 = _OVR[4] ; Actual: Measured coordinate\n",
             ""},
        },
    };
    // The CYCLE programs have no title line to quote, so the message goes by the name of the
    // cycle, "Point One Axis", and not by the CYCLE978 that base shows. A search of base for the
    // refused name finds nothing here.
    c.messages = {mill_frames::mirrored(0, 1, "Point One Axis")};
    // In the mirrored frame the case expects T20 M6 and G0 X40. Y30. Z20. alone. The R30 line has
    // to go with the call, because with no measurement before it, it would copy whatever _OVR[4]
    // held from an earlier one.
    mill_frames::expect_frames(c, folder);
}

// The Siemens datum and inspection holes in the control's rotation; the half turn of both factors writes ROT RPL=180.
TEST_F(HeidenhainSiemensCyclesInFrames, TheSiemensHoleExample)
{
    // Both cycles of this example are CYCLE977 calls at the same position, so large parts of their
    // text are the same, and the pairs below have to quote enough to tell one from the other.
    mill_frames::mill_case c{"siemens_hole.json"};
    // The limits 0.05 and -0.05 stand in the second call and again in the two IF lines, and have
    // to agree. A deviation of 0.07 jumps to PRB_SCRAP_N_2, stops at M00 and goes on to
    // PRB_CONTINUE_N_2; -0.07 goes to PRB_REMACH_N_2 without a stop; 0.02 passes both tests and
    // takes the plain GOTO to PRB_WITHIN_N_2. Exactly 0.05 is also within tolerance, as the
    // comparisons are strict. The first call has no limits, so it is followed by a result line and
    // by no jumps.
    c.base =
        "T20 M6\n"
        "G0 X70. Y80. Z20.\n"
        "G0 X70.000 Y80.000 Z20.000\n"
        "G0 Z-15.000\n"
        "CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
        "G0 Z20.000\n"
        "R30 = _OVR[4] ; Actual: Diameter\n"
        "G0 X70. Y80. Z20.\n"
        "G0 X70.000 Y80.000 Z20.000\n"
        "G0 Z-15.000\n"
        "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
        "G0 Z20.000\n"
        "IF (_OVR[16] > 0.05) GOTO PRB_SCRAP_N_2\n"
        "IF (_OVR[16] < -0.05) GOTO PRB_REMACH_N_2\n"
        "GOTO PRB_WITHIN_N_2\n"
        "PRB_SCRAP_N_2: ; Scrap\n"
        "M00\n"
        "GOTO PRB_CONTINUE_N_2\n"
        "PRB_REMACH_N_2: ; Re-machining\n"
        "GOTO PRB_CONTINUE_N_2\n"
        "PRB_WITHIN_N_2: ; Within tolerance\n"
        "GOTO PRB_CONTINUE_N_2\n"
        "PRB_CONTINUE_N_2: ; Continue\n";
    // The approach G0 X70. Y80. Z20. and the retract G0 Z20.000 each occur twice in base, so none
    // of the pairs uses them alone. The first approach is found by the T20 M6 before it and the
    // second by the R30 line before it; each retract is found by its call, which starts with 101
    // in the first cycle and with 1 in the second. The jumps of the second cycle come after the
    // reset, as they move nothing and only compare a stored value.
    c.changes = {
        // 90
        {
            {"T20 M6\n"
             "G0 X70. Y80. Z20.\n",
             "T20 M6\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=90.000\n"},
            {"CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n",
             "R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=90.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 180
        {
            {"T20 M6\n"
             "G0 X70. Y80. Z20.\n",
             "T20 M6\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=180.000\n"},
            {"CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n",
             "R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=180.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // -90
        {
            {"T20 M6\n"
             "G0 X70. Y80. Z20.\n",
             "T20 M6\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=-90.000\n"},
            {"CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n",
             "R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=-90.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 30
        {
            {"T20 M6\n"
             "G0 X70. Y80. Z20.\n",
             "T20 M6\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=30.000\n"},
            {"CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n",
             "R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=30.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 60
        {
            {"T20 M6\n"
             "G0 X70. Y80. Z20.\n",
             "T20 M6\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=60.000\n"},
            {"CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n",
             "R30 = _OVR[4] ; Actual: Diameter\n"
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=60.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // X -1
        {
            {"G0 X70.000 Y80.000 Z20.000\n"
             "G0 Z-15.000\n"
             "CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "R30 = _OVR[4] ; Actual: Diameter\n",
             ""},
            {"G0 X70.000 Y80.000 Z20.000\n"
             "G0 Z-15.000\n"
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "IF (_OVR[16] > 0.05) GOTO PRB_SCRAP_N_2\n"
             "IF (_OVR[16] < -0.05) GOTO PRB_REMACH_N_2\n"
             "GOTO PRB_WITHIN_N_2\n"
             "PRB_SCRAP_N_2: ; Scrap\n"
             "M00\n"
             "GOTO PRB_CONTINUE_N_2\n"
             "PRB_REMACH_N_2: ; Re-machining\n"
             "GOTO PRB_CONTINUE_N_2\n"
             "PRB_WITHIN_N_2: ; Within tolerance\n"
             "GOTO PRB_CONTINUE_N_2\n"
             "PRB_CONTINUE_N_2: ; Continue\n",
             ""},
        },
    };
    // Both refusals carry the same name, so only the second argument, 1 or 2, says which of the
    // two cycles is meant. The two entries are not a repetition: with one of them gone, a refusal
    // of the other cycle would have nothing to match.
    c.messages = {mill_frames::mirrored(0, 1, "Hole"),
                  mill_frames::mirrored(0, 2, "Hole")};
    // The mirrored frame leaves T20 M6 and the line G0 X70. Y80. Z20. twice in a row, one approach
    // for each refused cycle. The second removal takes the jumps and their labels out together,
    // since a GOTO left behind would name a label that is no longer in the program.
    mill_frames::expect_frames(c, folder);
}

// The Siemens right-angled corner in the control's rotation.
TEST_F(HeidenhainSiemensCyclesInFrames, TheSiemensCornerAndHole)
{
    // The second member names a position and a stored cycle to put there. Its effect shows when
    // base is held against TheSiemensHoleExample: the first CYCLE977 call has become a CYCLE961
    // call with an approach of its own, while the second cycle of the example is the same text as
    // before. This gives a corner cycle to test without an example file of its own.
    mill_frames::mill_case c{"siemens_hole.json",
                             {{1, "1", "siemens_961_corner_outside_datum"}}};
    // The corner cycle is shorter than the hole cycle it replaces: there is no G0 down to a depth
    // between the approach and the call, and no R30 line after the retract. The approach moves to
    // X-8 Y-8, and the same two numbers stand in the call as -8.,-8., so they change together. The
    // labels of the hole still end in N_2, because it remains the second cycle of the operation.
    c.base =
        "T20 M6\n"
        "G0 X-8. Y-8. Z20.\n"
        "G0 X-8.000 Y-8.000 Z20.000\n"
        "CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
        "G0 Z20.000\n"
        "G0 X70. Y80. Z20.\n"
        "G0 X70.000 Y80.000 Z20.000\n"
        "G0 Z-15.000\n"
        "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
        "G0 Z20.000\n"
        "IF (_OVR[16] > 0.05) GOTO PRB_SCRAP_N_2\n"
        "IF (_OVR[16] < -0.05) GOTO PRB_REMACH_N_2\n"
        "GOTO PRB_WITHIN_N_2\n"
        "PRB_SCRAP_N_2: ; Scrap\n"
        "M00\n"
        "GOTO PRB_CONTINUE_N_2\n"
        "PRB_REMACH_N_2: ; Re-machining\n"
        "GOTO PRB_CONTINUE_N_2\n"
        "PRB_WITHIN_N_2: ; Within tolerance\n"
        "GOTO PRB_CONTINUE_N_2\n"
        "PRB_CONTINUE_N_2: ; Continue\n";
    // The two approaches now lie at different places, X-8 Y-8 and X70 Y80, so each is found by its
    // own line, without the T20 M6 or R30 line that the hole example needs before it. The retract
    // G0 Z20.000 still occurs twice and is quoted with its call. The arguments of CYCLE961 stay
    // the same in each turn, with its 90. and its -8.,-8., as the turn is left to the ROT line:
    // under RPL=90.000 the point (-8, -8) lies at (8, -8).
    c.changes = {
        // 90
        {
            {"G0 X-8. Y-8. Z20.\n",
             "G0 X-8. Y-8. Z20.\n"
             "ROT RPL=90.000\n"},
            {"CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n",
             "CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"G0 X70. Y80. Z20.\n",
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=90.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 180
        {
            {"G0 X-8. Y-8. Z20.\n",
             "G0 X-8. Y-8. Z20.\n"
             "ROT RPL=180.000\n"},
            {"CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n",
             "CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"G0 X70. Y80. Z20.\n",
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=180.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // -90
        {
            {"G0 X-8. Y-8. Z20.\n",
             "G0 X-8. Y-8. Z20.\n"
             "ROT RPL=-90.000\n"},
            {"CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n",
             "CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"G0 X70. Y80. Z20.\n",
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=-90.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 30
        {
            {"G0 X-8. Y-8. Z20.\n",
             "G0 X-8. Y-8. Z20.\n"
             "ROT RPL=30.000\n"},
            {"CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n",
             "CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"G0 X70. Y80. Z20.\n",
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=30.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 60
        {
            {"G0 X-8. Y-8. Z20.\n",
             "G0 X-8. Y-8. Z20.\n"
             "ROT RPL=60.000\n"},
            {"CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n",
             "CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
            {"G0 X70. Y80. Z20.\n",
             "G0 X70. Y80. Z20.\n"
             "ROT RPL=60.000\n"},
            {"CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n",
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // X -1
        {
            {"G0 X-8.000 Y-8.000 Z20.000\n"
             "CYCLE961(10106,1,1,5.,5.,5.,,-8.,-8.,,,0.,0.,0.,90.,-35.,5.,0.0001,2,,,)\n"
             "G0 Z20.000\n",
             ""},
            {"G0 X70.000 Y80.000 Z20.000\n"
             "G0 Z-15.000\n"
             "CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
             "G0 Z20.000\n"
             "IF (_OVR[16] > 0.05) GOTO PRB_SCRAP_N_2\n"
             "IF (_OVR[16] < -0.05) GOTO PRB_REMACH_N_2\n"
             "GOTO PRB_WITHIN_N_2\n"
             "PRB_SCRAP_N_2: ; Scrap\n"
             "M00\n"
             "GOTO PRB_CONTINUE_N_2\n"
             "PRB_REMACH_N_2: ; Re-machining\n"
             "GOTO PRB_CONTINUE_N_2\n"
             "PRB_WITHIN_N_2: ; Within tolerance\n"
             "GOTO PRB_CONTINUE_N_2\n"
             "PRB_CONTINUE_N_2: ; Continue\n",
             ""},
        },
    };
    // The first name is that of the cycle put in by the edit, not of the one the example file
    // stores there. The message would still read "Hole" for number 1 if the replacement had not
    // taken effect, so this list checks the edit as well as the refusal.
    c.messages = {mill_frames::mirrored(0, 1, "Right-Angled Corner Outside"),
                  mill_frames::mirrored(0, 2, "Hole")};
    // For the turn 180 the corner part reads G0 X-8. Y-8. Z20., ROT RPL=180.000, G0 X-8.000
    // Y-8.000 Z20.000, the CYCLE961 call, G0 Z20.000 and ROT RPL=0.000; the hole follows in the
    // same way, with its jumps after the second reset. In the mirrored frame T20 M6 and the two
    // approaches remain, now at two different positions.
    mill_frames::expect_frames(c, folder);
}

// The Siemens edge alignment in the control's rotation.
TEST_F(HeidenhainSiemensCyclesInFrames, TheSiemensAngleExample)
{
    // The cycle of this example measures an angle, so it is the case where a turn could most
    // easily be mixed into the call itself; the lists below expect the same call in each turn.
    mill_frames::mill_case c{"siemens_angle.json"};
    // The example posts one call with one result. R30 takes _OVR[4] as in the point and hole
    // examples, and only the text after the semicolon, "Actual: Angle", says that the value is an
    // angle here. The retract brings the probe from Z-9 back to the Z20 at which it approached,
    // before the result is read.
    c.base =
        "T20 M6\n"
        "G0 X20. Y118. Z20.\n"
        "G0 X20.000 Y118.000 Z20.000\n"
        "G0 Z-9.000\n"
        "CYCLE998(105,1,0,1,0.,0.000,,5.,0.0001,102,2,80.,,,,,2,0,1,)\n"
        "G0 Z20.000\n"
        "R30 = _OVR[4] ; Actual: Angle\n";
    // The frame's angle shows in the ROT line and nowhere else: the 0. and 0.000 in the CYCLE998
    // call are not raised by 30 or 60, because the cycle measures inside the turned plane. An
    // angle added to the call as well would count the turn twice. The minus sign follows the
    // equals sign directly, as in RPL=-90.000, and the reset is the same RPL=0.000 whatever the
    // turn before it was.
    c.changes = {
        // 90
        {
            {"G0 X20. Y118. Z20.\n",
             "G0 X20. Y118. Z20.\n"
             "ROT RPL=90.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 180
        {
            {"G0 X20. Y118. Z20.\n",
             "G0 X20. Y118. Z20.\n"
             "ROT RPL=180.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // -90
        {
            {"G0 X20. Y118. Z20.\n",
             "G0 X20. Y118. Z20.\n"
             "ROT RPL=-90.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 30
        {
            {"G0 X20. Y118. Z20.\n",
             "G0 X20. Y118. Z20.\n"
             "ROT RPL=30.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // 60
        {
            {"G0 X20. Y118. Z20.\n",
             "G0 X20. Y118. Z20.\n"
             "ROT RPL=60.000\n"},
            {"G0 Z20.000\n",
             "G0 Z20.000\n"
             "ROT RPL=0.000\n"},
        },
        // X -1
        {
            {"G0 X20.000 Y118.000 Z20.000\n"
             "G0 Z-9.000\n"
             "CYCLE998(105,1,0,1,0.,0.000,,5.,0.0001,102,2,80.,,,,,2,0,1,)\n"
             "G0 Z20.000\n"
             "R30 = _OVR[4] ; Actual: Angle\n",
             ""},
        },
    };
    // The spelling has to match the cycle's name to the letter, with the small e in "edge", where
    // the other names in this file have capitals on their main words.
    c.messages = {mill_frames::mirrored(0, 1, "Align edge")};
    // For the turn 60 the text runs T20 M6, G0 X20. Y118. Z20., ROT RPL=60.000, G0 X20.000
    // Y118.000 Z20.000, G0 Z-9.000, the CYCLE998 call, G0 Z20.000, ROT RPL=0.000 and the R30 line.
    // In the mirrored frame the last five lines of base go and the first two stay.
    mill_frames::expect_frames(c, folder);
}

// The Siemens ring calibration in the control's rotation; a single mirrored axis refused.
TEST_F(HeidenhainSiemensCyclesInFrames, TheSiemensCalibrationExample)
{
    // This is the shortest program of the file and the one case without an approach line outside
    // the cycle's own output, so the place for the rotation has to be found in another way than in
    // the tests above.
    mill_frames::mill_case c{"siemens_calibration.json"};
    // The move goes straight to X120 Y30 Z-13 in one line, in the three-decimal format of the
    // cycle's own moves. There is no approach in the short format before it, no retract after the
    // call and no result line. The call is therefore the last line, and whatever a frame adds at
    // the end has to follow it.
    c.base =
        "T20 M6\n"
        "G0 X120.000 Y30.000 Z-13.000\n"
        "CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n";
    // With no approach to quote, the rotation is hung on T20 M6, so it comes after the tool change
    // and before the only move. That move is then turned by the control: under RPL=90.000 the
    // position (120, 30) lies at (-30, 120). The reset follows the call directly, since there is
    // no retract to wait for. This contrasts with the block 462, whose L lines stand outside the
    // rotation and carry turned numbers.
    c.changes = {
        // 90
        {
            {"T20 M6\n",
             "T20 M6\n"
             "ROT RPL=90.000\n"},
            {"CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n",
             "CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n"
             "ROT RPL=0.000\n"},
        },
        // 180
        {
            {"T20 M6\n",
             "T20 M6\n"
             "ROT RPL=180.000\n"},
            {"CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n",
             "CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n"
             "ROT RPL=0.000\n"},
        },
        // -90
        {
            {"T20 M6\n",
             "T20 M6\n"
             "ROT RPL=-90.000\n"},
            {"CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n",
             "CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n"
             "ROT RPL=0.000\n"},
        },
        // 30
        {
            {"T20 M6\n",
             "T20 M6\n"
             "ROT RPL=30.000\n"},
            {"CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n",
             "CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n"
             "ROT RPL=0.000\n"},
        },
        // 60
        {
            {"T20 M6\n",
             "T20 M6\n"
             "ROT RPL=60.000\n"},
            {"CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n",
             "CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n"
             "ROT RPL=0.000\n"},
        },
        // X -1: no turn of the plane, refused by name as every other mill cycle is.
        {
            {"G0 X120.000 Y30.000 Z-13.000\n"
             "CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n",
             ""},
        },
    };
    // There is one cycle and so one message, by the name "Radius in Ring" and not by CYCLE973. A
    // ring is symmetric, yet a mirrored frame is refused here too: the rule goes by the frame and
    // not by the shape that is measured.
    c.messages = {mill_frames::mirrored(0, 1, "Radius in Ring")};
    // For the turn 180 the whole text is five lines: T20 M6, ROT RPL=180.000, G0 X120.000 Y30.000
    // Z-13.000, the CYCLE973 call and ROT RPL=0.000. In the mirrored frame T20 M6 alone is left,
    // because the only move was part of the refused cycle.
    mill_frames::expect_frames(c, folder);
}

}  // namespace heidenhain_siemens_cycles_in_frames_test
