#pragma once

// The maker's addresses shown in the About box. The links open their own
// text, so the web and mail values must stay complete URLs.
namespace AboutAddresses {

inline constexpr const char* kMakerName = "Corvane";
inline constexpr const char* kPostalAddress = "1 Example Street, Example City";
inline constexpr const char* kHomePage = "https://www.example.com/tumbler/";
inline constexpr const char* kMail = "mailto:tumbler@example.com";

} // namespace AboutAddresses
