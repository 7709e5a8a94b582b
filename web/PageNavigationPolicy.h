// Where a page of the client may take itself, and how a web address a page
// asked a window for reaches the player's default browser. The pages are
// the portal's: they go to web addresses (the portal, its game servers, a
// payment provider), and the client writes its own page into a blank
// document. A file or a share, script, the engine's own resources or a
// scheme the system hands to another program is no page of the portal's.
#pragma once

#include <string>

// True when the page itself may go to address: a web address (IsWebAddress)
// or the blank document.
bool MayPageGoTo(const std::wstring& address);

// The address with spaces, quotation marks and control characters
// percent-encoded, which a browser reads as the same address: the system
// puts it into the default browser's command line, where a quotation mark
// would end the argument and start arguments of the page's choosing.
std::wstring AddressForDefaultBrowser(const std::wstring& address);
