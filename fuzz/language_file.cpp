// A language file of the installation folder, loaded as the language of the session.
#include "app/translator.h"
#include "support/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    fuzz::write_file(fuzz::install_folder() / "translation" / "xx.json", data, size);
    probing::translator translator;
    if (translator.load(L"xx")) {
        translator.translate(L"Failed to load language %s");
        translator.translate(L"PostDoesNotSupportProbing");
    }
    return 0;
}
