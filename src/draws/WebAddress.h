#pragma once
// Addresses that come from files, settings or the network are handed to the desktop's opener only
// when they are web pages: a "file://", "smb://" or "javascript:" address, or a bare local path,
// would let a language file or a setting start anything on the player's machine.
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace zw {

// "http://" or "https://" (the scheme in any case) followed by a host: the one scheme check of
// every address the program hands to the desktop.
bool HasWebScheme(std::string_view address);

// A web address by its scheme, with no blank or control character anywhere.
bool IsWebAddress(std::string_view address);

// Opens the address with the desktop's opener when it is a web address; otherwise throws IoError
// saying why it is not opened.
void OpenWebAddress(Platform& platform, const std::string& address);

// Opens a document of the program directory (the manual) only when it is there as a regular
// file; otherwise throws IoError saying that it is missing.
void OpenLocalDocument(Platform& platform, const std::string& path);

}  // namespace zw
