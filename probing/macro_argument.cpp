#include "probing/macro_argument.h"

namespace probing::cycle {

void add_macro_argument(macro_arguments& arguments, char letter, const std::wstring& value) {
    arguments.push_back({static_cast<wchar_t>(static_cast<unsigned char>(letter)), utility::variant(value)});
}

}  // namespace probing::cycle
