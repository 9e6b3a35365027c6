// Resets of the document's parts, called by reset_document.
#pragma once

namespace host {

void reset_operations();
void reset_groups();
void reset_nci();
void reset_post_lines();
void reset_data_store();
void reset_script();
void reset_tools();

}  // namespace host
