# Runs at install time, when the final prefix is known: writes the desktop
# entry with the full path of the installed game in its Exec line.
# Inputs: TUMBLER_DESKTOP_TEMPLATE, TUMBLER_DESKTOP_STAGING (a folder of the
# build tree for the filled-in entry), TUMBLER_DESKTOP_PROGRAM and
# TUMBLER_DESKTOP_DESTINATION (both relative to the prefix).

set(program "${CMAKE_INSTALL_PREFIX}/${TUMBLER_DESKTOP_PROGRAM}")
# "%" opens a field code anywhere in an Exec line.
string(REPLACE "%" "%%" exec "${program}")
if(NOT exec MATCHES "^[A-Za-z0-9/._+,=:@%-]+$")
    # The desktop entry format's rules for quoted arguments, then the
    # escaping of any string value, which doubles each backslash again.
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
    string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
set(TUMBLER_DESKTOP_EXEC "${exec}")

# One staging folder per destination, so that two installs at once (a test and
# a package build) cannot hand each other their entries.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(name "${TUMBLER_DESKTOP_TEMPLATE}" NAME_WLE)
set(staged "${TUMBLER_DESKTOP_STAGING}/${destination}/${name}")
configure_file("${TUMBLER_DESKTOP_TEMPLATE}" "${staged}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TUMBLER_DESKTOP_DESTINATION}"
     TYPE FILE FILES "${staged}")
file(REMOVE_RECURSE "${TUMBLER_DESKTOP_STAGING}/${destination}")
