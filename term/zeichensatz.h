// Code page 1252 is the term engine's character set; windows and the batch
// interface speak UTF-8. These two convert at that boundary.
#pragma once

#include <string>
#include <string_view>

namespace kurvilo {

std::string Cp1252NachUtf8(std::string_view text);
// Characters without a code page 1252 byte become '?'; invalid UTF-8 bytes too.
std::string Utf8NachCp1252(std::string_view text);

}  // namespace kurvilo
