// The tools and holders part of `torvane-host document`.
#pragma once

// Prints the document's tool library and its holder-library files.
void print_tools_and_holders();
