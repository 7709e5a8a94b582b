// Whether an address is a web address: the only kind that a page may have
// the client open on its own authority.
#pragma once

#include <string>

// True when the system's URL parser reads the address as an http or https
// address with a host. Anything else, file and UNC paths, res:, mk:,
// javascript: and about: addresses, addresses without a scheme, is not.
bool IsWebAddress(const std::wstring& address);
