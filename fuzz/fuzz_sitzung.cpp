// Any byte string through the session reader. Besides the sanitizers it
// checks that a session it accepts is written back into a text that it
// accepts again and that gives the same text once more.
#include "model/sitzung.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace kurvilo;
    const Sitzungslesung l = LiesSitzung({reinterpret_cast<const char*>(daten), groesse});
    if (!l.sitzung) {
        if (l.fehler.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    const std::string text = SchreibeSitzung(*l.sitzung);
    const Sitzungslesung wieder = LiesSitzung(text);
    if (!wieder.sitzung || SchreibeSitzung(*wieder.sitzung) != text) std::abort();
    return 0;
}
