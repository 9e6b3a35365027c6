// The host document fixture: load, save, load and save again gives the same file.
#include "support/session.h"

#include <torvane/document.h>

// Only document_error counts as a refused input; any other exception leaves the function and ends
// the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const auto input = fuzz::folder() / "document.json";
    const auto first = fuzz::folder() / "first.json";
    const auto second = fuzz::folder() / "second.json";
    fuzz::write_file(input, data, size);
    try {
        host::load_document(input);
    } catch (const host::document_error&) {
        return 0;
    }
    host::save_document(first);
    try {
        host::load_document(first);
    } catch (const host::document_error& error) {
        fuzz::check(false, error.what());
    }
    // The two saves are compared, not the input with a save, because an accepted input may be laid
    // out differently from what saving writes.
    host::save_document(second);
    fuzz::check(fuzz::read_file(first) == fuzz::read_file(second), "the saved document does not load as it was");
    host::reset_document();
    return 0;
}
