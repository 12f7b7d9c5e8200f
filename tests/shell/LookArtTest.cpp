// The figure's pictures: every name the lists give is an SVG under assets/images that parses,
// drawn on the box the figure stacks it on, and the clothing table only picks pictures that exist.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shell/LookArt.h"

namespace {

// The root element's attributes of a well-formed SVG document, or an error.
struct Parsed {
    // Filled as soon as the opening tag of the root has been read, so it can hold attributes even
    // when an error turns up further on.
    std::map<std::string, std::string> root;
    // Empty when the whole text parsed; otherwise the first problem met, since parsing stops
    // there.
    std::string error;
};

// A small XML reader: tags balance, attributes are quoted, the one root is <svg>.
Parsed ParseSvg(const std::string& text) {
    Parsed out;
    std::vector<std::string> open;
    bool rootSeen = false;
    std::size_t i = 0;
    // Captures by reference, so the message carries the value of i at the moment of failure, and
    // the result keeps whatever root was already read.
    const auto fail = [&](const std::string& why) {
        out.error = why + " at " + std::to_string(i);
        return out;
    };
    // The cast matters: std::isalnum is undefined for negative values, which a plain char can give
    // for bytes of non-ASCII text.
    const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_' || c == '.'; };
    while (i < text.size()) {
        // Character data is skipped one byte at a time and not checked inside an element; outside
        // the root only white space may stand, so "x<svg></svg>" fails at 0.
        if (text[i] != '<') {
            if (open.empty() && !std::isspace(static_cast<unsigned char>(text[i]))) return fail("text outside the root");
            ++i;
            continue;
        }
        // Comments must be skipped before tag names are read, so that tags written inside one
        // never reach the stack of open elements.
        if (text.compare(i, 4, "<!--") == 0) {
            const auto end = text.find("-->", i + 4);
            if (end == std::string::npos) return fail("unclosed comment");
            i = end + 3;
            continue;
        }
        if (text.compare(i, 2, "<?") == 0) {
            const auto end = text.find("?>", i + 2);
            if (end == std::string::npos) return fail("unclosed declaration");
            i = end + 2;
            continue;
        }
        const bool closing = text.compare(i, 2, "</") == 0;
        i += closing ? 2 : 1;
        std::string name;
        while (i < text.size() && isName(text[i])) name += text[i++];
        // This also refuses markup such as a DOCTYPE, because '!' is not a name character.
        if (name.empty()) return fail("a tag without a name");
        if (closing) {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            if (i >= text.size() || text[i] != '>') return fail("a broken closing tag");
            ++i;
            // Only the innermost open element may close. In "<svg><g></svg>" the stack is svg, g
            // when </svg> arrives, and g does not match.
            if (open.empty() || open.back() != name) return fail("</" + name + "> closes nothing open");
            open.pop_back();
            continue;
        }
        std::map<std::string, std::string> attributes;
        bool selfClosing = false;
        // Reads attributes until ">" or "/>"; each pass either consumes one whole attribute,
        // leaves the loop or fails, so it cannot stall.
        for (;;) {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            if (i >= text.size()) return fail("an unclosed tag");
            if (text[i] == '>') {
                ++i;
                break;
            }
            if (text.compare(i, 2, "/>") == 0) {
                i += 2;
                selfClosing = true;
                break;
            }
            std::string key;
            while (i < text.size() && isName(text[i])) key += text[i++];
            // The bounds test has to come before text[i + 1] is read. No white space is accepted
            // around the equals sign.
            if (key.empty() || i + 1 >= text.size() || text[i] != '=' || (text[i + 1] != '"' && text[i + 1] != '\'')) return fail("a broken attribute");
            const char quote = text[i + 1];
            // Looks for the same quote that opened the value, so the other kind may appear inside
            // it.
            const auto end = text.find(quote, i + 2);
            if (end == std::string::npos) return fail("an unclosed attribute value");
            // Here i is at the equals sign: for a="1" the value starts at i + 2 and end is i + 3,
            // giving length 1. emplace refuses a key already present, which is how a duplicate is
            // noticed.
            if (!attributes.emplace(key, text.substr(i + 2, end - i - 2)).second) return fail("attribute " + key + " twice");
            i = end + 1;
        }
        // An empty stack means this tag stands at the top level. rootSeen is needed as well,
        // because the stack is empty again once the first root has closed.
        if (open.empty()) {
            if (rootSeen) return fail("a second root");
            if (name != "svg") return fail("the root is <" + name + ">");
            rootSeen = true;
            out.root = attributes;
        }
        // A self-closing tag has no closing partner, so pushing it would leave the stack
        // unbalanced.
        if (!selfClosing) open.push_back(name);
    }
    // Empty text, or text with nothing but comments and white space, ends here.
    if (!rootSeen) return fail("no root");
    if (!open.empty()) return fail("<" + open.back() + "> is never closed");
    return out;
}

// Stream formatting writes a whole float without decimals, so 1 and 1 give "0 0 1 1". The tests
// compare this as text, so a viewBox with other spacing or an origin other than 0 0 does not
// match.
std::string ViewBox(float w, float h) {
    std::ostringstream s;
    s << "0 0 " << w << " " << h;
    return s.str();
}

// Reads a picture and checks it parses; the root's attributes, empty when it fails.
std::map<std::string, std::string> Picture(const std::string& name) {
    const auto path = std::filesystem::path(ASSETS_DIR) / "images" / (name + ".svg");
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << name << ": no " << path;
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    Parsed parsed = ParseSvg(text.str());
    // The failure is non-fatal, so one bad picture does not keep the rest from being checked.
    if (!parsed.error.empty()) ADD_FAILURE() << name << ": " << parsed.error;
    return parsed.root;
}

TEST(LookArt, TheReaderRefusesBrokenDocuments) {
    EXPECT_TRUE(ParseSvg(R"(<!-- c --><svg viewBox="0 0 1 1"><g><path d="M0,0"/></g></svg>)").error.empty());
    // Each text breaks one rule of the reader, such as an unclosed element, an unclosed quote, a
    // second root or a repeated attribute.
    for (const char* broken : {R"(<svg><g></svg>)", R"(<svg><path d="M0,0></svg>)", R"(<svg></svg><svg></svg>)", R"(<g></g>)",
                               R"(<svg a="1" a="2"></svg>)", R"(<svg></g></svg>)", R"(<svg>)", R"(x<svg></svg>)"})
        EXPECT_FALSE(ParseSvg(broken).error.empty()) << broken;
}

TEST(LookArt, EveryLayerIsAPictureOnTheFigureCanvas) {
    std::vector<std::string> layers{"figure/body", "figure/eyes/shine", look_art::kSecondHairLayer};
    // Empty names in the lists stand for no picture and are left out, as there is no file to open
    // for them.
    for (const auto* list : {&look_art::Chests(), &look_art::Eyes(), &look_art::EyeColorLayers(), &look_art::Noses(), &look_art::Lips(),
                             &look_art::Brows(), &look_art::Beards(), &look_art::Clothes(), &look_art::Jewels()})
        for (const std::string& name : *list)
            if (!name.empty()) layers.push_back(name);
    const std::string canvas = ViewBox(look_art::kWidth, look_art::kHeight);
    for (const std::string& name : layers) {
        const auto root = Picture(name);
        // Picture has already reported a file it could not open, so comparing its viewBox would
        // only add a second failure.
        if (root.empty()) continue;
        EXPECT_EQ(root.count("viewBox") ? root.at("viewBox") : "", canvas) << name << " does not stack on the canvas";
    }
    // The pictures the editor shows round the figure.
    for (const char* name : {"figure/ui/frame", "figure/ui/spot"}) Picture(name);
}

TEST(LookArt, EveryHairstyleIsDrawnOnItsOwnBox) {
    const auto& hairstyles = look_art::Hairstyles();
    // Fatal, because the next line indexes the first entry.
    ASSERT_GE(hairstyles.size(), 14u);
    EXPECT_TRUE(hairstyles[0].empty());  // shaved: no picture
    for (std::size_t k = 1; k < hairstyles.size(); ++k) {
        const auto size = look_art::HairSize(static_cast<int>(k));
        // Fatal, because size is dereferenced below.
        ASSERT_TRUE(size) << "hairstyle " << k << " has no box";
        const auto root = Picture(hairstyles[k]);
        if (root.empty()) continue;
        EXPECT_EQ(root.count("viewBox") ? root.at("viewBox") : "", ViewBox(size->x, size->y)) << hairstyles[k];
    }
}

TEST(LookArt, EveryClothingIdPicksAPictureThatExists) {
    // One flag per picture, so the loop checks that ids lead to pictures and the last line that
    // each picture is reached by some id.
    std::vector<bool> used(look_art::Clothes().size());
    for (int id = -2; id <= 32; ++id) {
        const look_art::ClothLook look = look_art::ClothFor(id);
        if (id == -2) {
            EXPECT_EQ(look.picture, -1);  // nothing worn
            continue;
        }
        // The lower bound is checked first: a negative index cast to std::size_t would become a
        // huge number. Both checks are fatal, since the index is then used on the vector.
        ASSERT_GE(look.picture, 0) << "clothing " << id;
        ASSERT_LT(static_cast<std::size_t>(look.picture), used.size()) << "clothing " << id;
        used[static_cast<std::size_t>(look.picture)] = true;
    }
    for (std::size_t k = 0; k < used.size(); ++k) EXPECT_TRUE(used[k]) << look_art::Clothes()[k] << " is never worn";
}

}  // namespace
