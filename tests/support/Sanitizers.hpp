#pragma once
// Whether this test program was built with AddressSanitizer (the asan preset), for the tests
// that only make sense there, and for the whole-level runs that are left to the release suite
// (the sanitizers make them some twenty times slower).
#if defined(__SANITIZE_ADDRESS__)
#define STARWAKE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STARWAKE_ASAN 1
#endif
#endif

namespace testing_support {

#if defined(STARWAKE_ASAN)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

}  // namespace testing_support
