// The functions the host binds by name.
#pragma once

#define TORVANE_EXPORT extern "C" __attribute__((visibility("default")))

TORVANE_EXPORT unsigned m_version(unsigned host_version);
TORVANE_EXPORT int m_open();
TORVANE_EXPORT int RibbonGroupProbingLauncher();

TORVANE_EXPORT int RibbonGroupProbing();
TORVANE_EXPORT int is_multi_threadable();
TORVANE_EXPORT int is_no_tool();
TORVANE_EXPORT int m_geom_calibration();
TORVANE_EXPORT int m_geom_surface();
TORVANE_EXPORT int m_geom_tool_setter();
TORVANE_EXPORT int m_tool_probing();

TORVANE_EXPORT int m_param();
TORVANE_EXPORT int m_param_calibration();
TORVANE_EXPORT int m_param_surface();
TORVANE_EXPORT int m_param_tool_setter();
TORVANE_EXPORT int m_geom();

TORVANE_EXPORT int m_regen();
TORVANE_EXPORT int m_regen_calibration();
TORVANE_EXPORT int m_regen_surface();
TORVANE_EXPORT int m_regen_tool_setter();

TORVANE_EXPORT int m_open_probing_settings();
TORVANE_EXPORT int m_open_about_section();

// New operations of the command kinds 1 to 3 (kind 0 is m_main outside post mode). 0.
TORVANE_EXPORT int m_main_surface();
TORVANE_EXPORT int m_main_calibration();
TORVANE_EXPORT int m_main_tool_setter();

// The tool windows, each in the command frame. 0.
TORVANE_EXPORT int m_main_xml_configuration();
TORVANE_EXPORT int m_main_custom_log();
TORVANE_EXPORT int m_main_measurement_report();
TORVANE_EXPORT int m_main_custom_cycle_builder();
