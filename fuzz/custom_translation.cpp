// custom_translation.json: one object of language codes, each an object of texts.
#include "app/translator.h"
#include "support/session.h"
#include "utility/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const auto file = fuzz::shared_folder() / "custom_translation.json";
    fuzz::write_file(file, data, size);
    probing::translator translator;
    translator.language = L"en";
    if (translator.load_custom_translations(utility::path_text(file)))
        translator.translate(L"PostDoesNotSupportProbing");
    return 0;
}
