#pragma once

// Why a file operation failed, as far as the user needs to know it.
enum class FileError { None, NotFound, AccessDenied, SharingViolation, Generic };
