# Optimized builds get the hardening Debian gives its own packages
# (dpkg-buildflags with hardening=+all): fortified libc calls, the strong
# stack protector, relocations made read-only and bound at start-up, and
# position-independent executables. Debug builds, the sanitizers' and the
# fuzzers' among them, keep their own flags; fortifying needs the optimizer.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(optimized "$<NOT:$<CONFIG:Debug>>")
add_compile_options(
    "$<${optimized}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>"
    -Wformat -Werror=format-security)
add_link_options("$<${optimized}:LINKER:-z,relro;LINKER:-z,now>")
