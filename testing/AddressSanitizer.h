#pragma once

// Whether this build runs under AddressSanitizer, which GCC announces with a
// macro and Clang through __has_feature. Tests that limit the address space,
// measure resident memory or play long runs take it into account.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
