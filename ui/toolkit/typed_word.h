// A text typed into a parameter row that the cycle writes as one word of its NC block
// (probing/nc_word.h): refused where it is typed, with a box that names the form the word takes.
#pragma once

namespace probing {
class probe_cycle;
}

class ParameterField;

// True, after the box, when the cycle would not write the row's value as its parameter's word;
// the row then shows the value the parameter keeps.
bool refuses_typed_word(const probing::probe_cycle* cycle, ParameterField& field);
