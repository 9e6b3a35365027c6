// The launchers of the tool windows: each runs its panel with the add-in's resources.
#pragma once

// The translated "XML Configuration" as title: the panel's result.
bool open_xml_configuration();
// The translated "Custom Probing Output" as title: the panel's result.
bool open_custom_output();
// The translated "Probing Inspect" as title, run again while the panel asks for it; false.
bool open_measurement_report();
// Empties the builder definition and makes the three custom definition folders (custom_cycles,
// then custom_controls and custom_extensions below it) with their parents, then runs the builder
// panel under "Custom Cycle Builder" (untranslated): its result. A folder that cannot be made,
// and any folder without a "SharedDirectory" value, ends the command with a trace line and a
// message naming the folder, before the panel: false.
bool open_custom_cycle_builder();
