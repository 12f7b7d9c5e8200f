// Links: the contact mail and the privacy-policy page as the deployment sets them in
// "links.json" under the assets, and the one gate every link passes before the device opens
// it: only a plain https page or a mail-to a plain address, never anything that could run
// something else on the machine.
#pragma once

#include <string>
#include <string_view>

class Game;

namespace links {

inline constexpr const char* kFile = "links.json";

struct Contact {
    std::string mail;     // empty when the file has none that may be opened
    std::string privacy;
};
// Reads the file afresh; a missing or damaged file, or an entry that fails its check, leaves
// that entry empty (and logs why).
Contact ReadContact(Game& game);

// A mail address of the usual shape: name@host.tld with no blanks, quotes or query marks.
bool IsPlainAddress(std::string_view address);
// "https://" and a host, then only characters a URL may carry, none of them blanks,
// quotes, angle brackets or backslashes.
bool IsPlainPage(std::string_view url);
// A link the game may hand to the device: a plain page, or "mailto:" and a plain address.
bool MayOpen(std::string_view link);

// Opens a link through the device; a link that may not be opened is refused and logged, as is
// a device that could not open it. True when the device opened it.
bool Open(Game& game, std::string_view link);

}  // namespace links
