// The document's levels: a level number with a name and a visibility.
#pragma once

#include <vector>

// The numbers of every level named `name` exactly, in creation order.
std::vector<int> GetLevelNumbersByName(const wchar_t* name);
// Names the level, creating it (visible) when it is new. Always true.
bool SetLevelName(int number, const wchar_t* name);
// Shows or hides the level, creating it unnamed when it is new.
void set_level_visible(int number, bool visible);
