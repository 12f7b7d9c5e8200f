// RichTextHtml: the game's tags in, the HTML Qt reads out.
#include <gtest/gtest.h>

#include "desktop/RichTextHtml.h"

namespace {

using desktop::ToQtHtml;

// Stands in for the lookup of sprite files. An empty string means there is no such sprite, and the
// tag then leaves nothing in the HTML.
QString Sprites(const std::string& name) { return name == "coin" ? QStringLiteral("sprite:coin") : QString(); }

TEST(RichTextHtml, TagsBecomeSpansAndTheRestIsEscapedText) {
    // Sizes are worked out from the base of 40 passed below: 150% gives 60, +4 gives 44, and a
    // sprite is as large as the text around it, 20 within 50%. An alpha of 80 in hex is 128 / 255
    // = 0.502, and #F00 is widened to #ff0000. An unreadable colour still opens a bare span, so
    // its closing tag has something to close.
    struct Case {
        const char* rich;
        const char* html;
    } cases[] = {
        {"plain", "plain"},
        {"a & b < c \"d\"", "a &amp; b &lt; c &quot;d&quot;"},
        {"<b>bold</b> <i>it</i> <u>un</u>",
         R"(<span style="font-weight:700">bold</span> <span style="font-style:italic">it</span> )"
         R"(<span style="text-decoration:underline">un</span>)"},
        {"<color=#3DDC84>+$5</color>", R"(<span style="color:#3ddc84">+$5</span>)"},
        {"<color=#FF5A5F80>-1</color>", R"x(<span style="color:rgba(255,90,95,0.502)">-1</span>)x"},
        {"<color=#F00>r</color>", R"(<span style="color:#ff0000">r</span>)"},
        {"<color=nonsense>x</color>", "<span>x</span>"},
        {"<size=30>a</size><size=150%>b</size><size=+4>c</size>",
         R"(<span style="font-size:30px">a</span><span style="font-size:60px">b</span><span style="font-size:44px">c</span>)"},
        {R"(<font="Inter-SemiBold SDF">s</font><font="Inter-Bold">b</font><font="Inter-Medium">m</font><font="Inter">r</font>)",
         R"(<span style="font-weight:600">s</span><span style="font-weight:700">b</span>)"
         R"(<span style="font-weight:500">m</span><span style="font-weight:400">r</span>)"},
        {"one<br>two\nthree", "one<br/>two<br/>three"},
        // Closing an outer tag first closes and reopens what is inside it, so the HTML nests.
        {"<b>a<i>b</b>c</i>",
         R"(<span style="font-weight:700">a<span style="font-style:italic">b</span></span>)"
         R"(<span style="font-style:italic">c</span>)"},
        {"<b>open to the end", R"(<span style="font-weight:700">open to the end</span>)"},
        {"stray</b> close", "stray close"},
        {"<wave>not ours</wave> <3", "&lt;wave&gt;not ours&lt;/wave&gt; &lt;3"},
        {R"(<sprite name="coin"> 5)", R"(<img src="sprite:coin" width="40" height="40"/> 5)"},
        {R"(<size=50%><sprite name="coin"></size>)", R"(<span style="font-size:20px"><img src="sprite:coin" width="20" height="20"/></span>)"},
        {R"(<sprite name="none">x)", "x"},
        // What a noparse holds is text, whatever it looks like.
        {"<noparse><b>x</b></noparse> <color=#F00>r</color>", R"(&lt;b&gt;x&lt;/b&gt; <span style="color:#ff0000">r</span>)"},
    };
    for (const Case& c : cases) {
        // Adds the input to a failure's message, since every case fails on the same line.
        SCOPED_TRACE(c.rich);
        EXPECT_EQ(ToQtHtml(c.rich, 40, Sprites).html.toStdString(), c.html);
    }
}

// The tag leaves no trace in the HTML; its value is returned beside it, with a flag that tells 80%
// from 50 units. It counts even when never closed, and a text without the tag returns no value at
// all, which is why each one is asserted before it is read.
TEST(RichTextHtml, LineHeightIsTheParagraphsNotASpan) {
    const auto percent = ToQtHtml("<line-height=80%>a<br>b</line-height>", 40, Sprites);
    EXPECT_EQ(percent.html.toStdString(), "a<br/>b");
    ASSERT_TRUE(percent.lineHeight);
    EXPECT_TRUE(percent.lineHeight->percent);
    EXPECT_FLOAT_EQ(percent.lineHeight->value, 80);
    const auto units = ToQtHtml("<line-height=50>a", 40, Sprites);
    ASSERT_TRUE(units.lineHeight);
    EXPECT_FALSE(units.lineHeight->percent);
    EXPECT_FALSE(ToQtHtml("a", 40, Sprites).lineHeight);
}

// Typed text needs neither a base size nor a sprite lookup, because no tag in it is acted on:
// brackets, quotes and ampersands are escaped, and a line break is the one character that turns
// into markup.
TEST(RichTextHtml, ATypedTextKeepsEveryCharacter) {
    EXPECT_EQ(desktop::PlainToQtHtml("<b>Hi</b> & <color=red>\"x\"\nnext").html.toStdString(),
              "&lt;b&gt;Hi&lt;/b&gt; &amp; &lt;color=red&gt;&quot;x&quot;<br/>next");
}

}  // namespace
