#include "platform/steuerelemente/bwcc.h"

namespace kurvilo::bwcc {

const char* Version() {
    return "2.8";
}

} // namespace kurvilo::bwcc
