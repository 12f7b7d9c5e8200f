// Links: the deployment's addresses and the check before a link leaves the game.
#include "shell/Links.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Game.h"

namespace links {

namespace {

// Decides which links may leave the game and hands the accepted ones to the device. ReadContact
// takes the contact links from a JSON file and keeps an entry only if it meets its check; Open
// runs MayOpen on whatever it is given, wherever the link came from. The checks admit a narrow
// form and refuse the rest, and Ascii admits only printable characters other than the space.
bool Ascii(char c) { return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F; }

// A missing, non-text or refused entry is logged and becomes an empty string, so one bad entry
// does not cost the other.
std::string Entry(Game& game, const nlohmann::json& doc, const char* name, bool (*check)(std::string_view)) {
    const auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) {
        game.Logger().Warning(std::string(kFile) + " has no " + name);
        return {};
    }
    const std::string value = it->get<std::string>();
    if (!check(value)) {
        game.Logger().Warning(std::string(kFile) + ": " + name + " is not a link the game opens");
        return {};
    }
    return value;
}

}  // namespace

bool IsPlainAddress(std::string_view address) {
    if (address.empty() || address.size() > 254) return false;
    const auto at = address.find('@');
    if (at == 0 || at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
    for (const char c : address) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '@' && c != '.' && c != '-' && c != '_' && c != '+') return false;
    }
    const std::string_view host = address.substr(at + 1);
    const auto dot = host.find('.');
    // The npos test must come first: an empty host has no dot and so never reaches back(), which
    // needs a character. A host "b.c" passes with its dot at 1, while ".c" fails with its dot at
    // 0.
    return dot != std::string_view::npos && dot > 0 && host.back() != '.' && host.find("..") == std::string_view::npos;
}

bool IsPlainPage(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // The scheme is matched in lower case only, and requiring more than its eight characters gives
    // front() below a character to read.
    if (url.size() <= scheme.size() || url.size() > 2000 || url.substr(0, scheme.size()) != scheme) return false;
    const std::string_view rest = url.substr(scheme.size());
    if (rest.front() == '/' || rest.front() == '.' || rest.front() == '@') return false;
    for (const char c : rest)
        if (!Ascii(c) || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`' || c == '{' || c == '}' || c == '|' ||
            c == '^')
            return false;
    // No credentials before the host: "https://good.example@other.example" goes elsewhere.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.find('@') == std::string_view::npos;
}

bool MayOpen(std::string_view link) {
    constexpr std::string_view mailto = "mailto:";
    // A mail link with a query, such as a preset subject, is refused, since '?' is not among the
    // allowed characters.
    if (link.substr(0, mailto.size()) == mailto) return IsPlainAddress(link.substr(mailto.size()));
    return IsPlainPage(link);
}

Contact ReadContact(Game& game) {
    Contact c;
    if (game.AssetsDir().empty()) return c;
    std::ifstream in(game.AssetsDir() / kFile);
    if (!in) {
        game.Logger().Warning(std::string(kFile) + " is missing: no contact links");
        return c;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        game.Logger().Error(std::string(kFile) + " cannot be read");
        return c;
    }
    c.mail = Entry(game, doc, "contactMail", IsPlainAddress);
    c.privacy = Entry(game, doc, "privacyPolicy", IsPlainPage);
    return c;
}

bool Open(Game& game, std::string_view link) {
    if (!MayOpen(link)) {
        game.Logger().Warning("A link that is not a plain web page or mail address is not opened");
        return false;
    }
    if (!game.GetDevice().OpenUrl(std::string(link))) {
        game.Logger().Warning("The link could not be opened: " + std::string(link));
        return false;
    }
    return true;
}

}  // namespace links
