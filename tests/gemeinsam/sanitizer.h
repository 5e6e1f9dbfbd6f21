// Whether the tests run under the address sanitizer, for the few that measure
// the heap or reach code whose behaviour it changes.
#pragma once

namespace kurvilo::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool MitSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool MitSanitizer = true;
#else
inline constexpr bool MitSanitizer = false;
#endif
#else
inline constexpr bool MitSanitizer = false;
#endif

} // namespace kurvilo::test
