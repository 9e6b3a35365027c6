// The XML configuration examples: documents whose script edits their post's probing settings
// through the "XML Configuration" panel, each on a post (or mill-turn machine) of its own.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes xml_configuration.json (the Heidenhain rotation's operations on the post
// "Heidenhain TNC640 XML.pst"), xml_configuration_post.json (the same on
// "Heidenhain TNC640 ISO XML.pst", switched to TNC640_ISO) and xml_configuration_mill_turn.json (the mill-turn machine of
// machines/xml_configuration).
void make_xml_configuration_examples(const std::filesystem::path& folder);

}  // namespace make_examples
