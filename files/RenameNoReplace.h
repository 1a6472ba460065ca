#pragma once

#include <string>

// Gives a file a new name without ever replacing what is at that name already: a
// file moved aside for keeping must not wipe out one kept earlier. False with errno
// EEXIST when the new name is taken.
bool RenameNoReplace(const std::string& from, const std::string& to);
