// The commands that make a new probing operation of a command kind: 0 cycle probing, 1 surface
// probing, 2 probe set-up, 3 tool setting.
#pragma once

// In the command frame (gate with false): a new operation with its cycle, then the operation
// dialog of the kind. Unless the dialog ends with OK the new operation is removed again (also
// when the dialog throws). True when the operation stays.
bool run_main_command(int kind);

// The kind becomes the application's; the cycle menu's choice is made, a host probing operation
// of the kind is created and made current and receives the cycle. False when nothing is chosen or
// the operation cannot be created; false, with the new operation removed, when no cycle is made
// (the operation is removed as well when making the cycle throws).
bool create_probing_operation(int kind);
