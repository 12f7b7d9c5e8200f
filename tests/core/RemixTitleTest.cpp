// How a title is shown: the remix tags the game writes kept as markup, everything else as typed.
#include <gtest/gtest.h>

#include <string>

#include "core/RemixTitle.h"
#include "platform/ui/RichText.h"

namespace {

const std::string kTag = remix::kTag;

TEST(RemixTitle, AShownTitleKeepsItsRemixTagsAndShowsTheRestAsTyped) {
    struct Case {
        std::string title, shown;
    };
    const Case cases[] = {
        {"", ""},
        {"Night Drive", "Night Drive"},
        {"Night Drive" + kTag, "Night Drive" + kTag},
        {"A" + kTag + kTag, "A" + kTag + kTag},  // a remix of a remix
        {"<b>x</b>", "<noparse><</noparse>b>x<noparse><</noparse>/b>"},
        {"<i>Slow</i>" + kTag, "<noparse><</noparse>i>Slow<noparse><</noparse>/i>" + kTag},
        // Only the whole tag is the game's: its opening alone was typed.
        {"a<color=#D1E8FF>", "a<noparse><</noparse>color=#D1E8FF>"},
        {"x > y", "x > y"},
    };
    for (const Case& c : cases) EXPECT_EQ(remix::Shown(c.title), c.shown) << c.title;

    // As a reader sees it: the typed tags as characters, the remix mark as its colour.
    const std::string shown = remix::Shown("<b>x</b></noparse>" + kTag);
    EXPECT_EQ(ui::StripTags(shown), "<b>x</b></noparse> (Remix)");
    const auto tokens = ui::Tokenize(shown);
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].text, "<b>x</b></noparse>");
    EXPECT_EQ(tokens[1].kind, ui::RichToken::Kind::Open);
    EXPECT_EQ(tokens[1].value, "#D1E8FF");
    EXPECT_EQ(tokens[2].text, " (Remix)");
    EXPECT_EQ(tokens[3].kind, ui::RichToken::Kind::Close);
}

}  // namespace
