// The commands of the probing settings panel and the About box.
#pragma once

// With the add-in's resources, the translated "Probing Settings" as title: the panel's result.
bool open_probing_settings();
