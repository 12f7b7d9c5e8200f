// Base64 text of byte streams: the standard alphabet with padding, and what decoding refuses.
#include "platform/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The iterator pair copies one element per character with no terminator, and converting to
// `uint8_t` turns a negative `char` into its value of 128 or above.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, EncodesWithPaddingAndNoLineBreaks) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    // Lengths 0 to 6 meet each remainder modulo three: one byte left over gives "==", two give
    // "=", none gives no padding.
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(c.plain)), c.encoded);
        EXPECT_EQ(Base64Decode(c.encoded), Bytes(c.plain)) << c.encoded;
    }
    // The first three bytes split into the six-bit values 62, 63, 62, 63, hence "+/+/"; the lone
    // zero byte becomes "AA==".
    const std::vector<std::uint8_t> high = {0xFB, 0xFF, 0xBF, 0x00};
    EXPECT_EQ(Base64Encode(high), "+/+/AA==");  // the two non-alphanumeric characters
    EXPECT_EQ(Base64Encode(std::vector<std::uint8_t>(100, 0x41)).find('\n'), std::string::npos);
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> all;
    // Lengths 256, 257 and 258 leave remainders 1, 2 and 0. As 7 is odd, `i * 7 + 3` reaches every
    // byte value once in 256 steps.
    for (int length = 0; length < 3; ++length) {
        all.clear();
        for (int i = 0; i < 256 + length; ++i) {
            all.push_back(static_cast<std::uint8_t>(i * 7 + 3));
        }
        EXPECT_EQ(Base64Decode(Base64Encode(all)), all) << "length " << all.size();
    }
}

TEST(Base64Test, DecodingSkipsWhiteSpace) {
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy\t"), Bytes("foobar"));
    EXPECT_EQ(Base64Decode("Zg= ="), Bytes("f"));
    EXPECT_EQ(Base64Decode("  "), std::vector<std::uint8_t>{});
    EXPECT_EQ(Base64Decode("QR=="), Bytes("A"));  // unused low bits are ignored
}

TEST(Base64Test, DecodingRejectsMalformedText) {
    // The vertical tab is refused although space, tab, CR and LF are skipped, and so are the
    // URL-safe characters '-' and '_'.
    for (const char* text : {"Zg", "Zg=", "Zm9", "Zm9vY", "Z===", "=Zg=", "Zg==Zg==", "Zg=a", "Zm9v====", "Zm9v!A==",
                             "Zm9v-_==", "Zm9v\vYmFy", "Zm\x80v"}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
