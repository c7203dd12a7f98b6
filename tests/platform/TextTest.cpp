/*
 * Pins down the edge cases of the text helpers and of the two checks for e-mail and web addresses.
 * The loops over samples print the text at hand, since a bare failure would not tell which one it
 * was.
 */
#include <gmock/gmock.h>

#include "platform/EmailAddress.h"
#include "platform/Text.h"
#include "platform/Url.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsIntoPiecesAndLines) {
  EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(Split("", ','), ElementsAre(""));
  // The byte order mark goes, \r\n is one break, and \r or \n alone is one each, so the \n\n\r
  // after c ends c and then two empty lines. The last \n starts no further line.
  EXPECT_THAT(SplitLines("\uFEFFa\r\nb\rc\n\n\rd\n"), ElementsAre("a", "b", "c", "", "", "d"));
  EXPECT_THAT(SplitLines("\uFEFF"), ElementsAre());
}

TEST(Text, TreatsUtf8AsCharacters) {
  EXPECT_EQ(Trim("\u00A0\t à la \u2003\r\n"), "à la");
  EXPECT_EQ(Trim("à"), "à");
  // A lone \xA0 is just the second byte of a no-break space, so it is no character to trim and
  // stays.
  EXPECT_EQ(Trim(" \xA0"), "\xA0");
  EXPECT_TRUE(EqualsIgnoringCase("ÉTÉ x", "été X"));
  EXPECT_FALSE(EqualsIgnoringCase("x", "xx"));
  EXPECT_EQ(ValidUtf8("a\xFFé\xE2\x82"), "a\uFFFDé\uFFFD");
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(Text, ReadsWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +07\t"), 7);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseDouble("-.5e1"), -5);
  // 2147483648 is one more than a 32-bit int can hold.
  for (const char* text : {"", "+", "+-1", "1 2", "1.0", "0x10", "2147483648"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
  // 1e39 is past the largest float, about 3.4e38.
  for (const char* text : {"0,25", "nan", "inf", "1e39", "1f"}) {
    EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
  }
}

TEST(EmailAddress, AcceptsOneAddressAndNothingElse) {
  for (const char* text : {"ada@example.org", " o'neil+x@mail.example ", "zoë@bücher.example",
                           "a@host", R"("a \" @b"@example.org)"}) {
    EXPECT_TRUE(IsEmailAddress(text)) << text;
  }
  for (const char* text : {"", "ada", "@example.org", "ada@", "a@b@c", "a b@c", "a..b@c", "a@.org",
                           "a@b,c", "\"a@b", "a\r\nBcc:@b"}) {
    EXPECT_FALSE(IsEmailAddress(text)) << text;
  }
}

TEST(Url, OnlyHttpAndHttpsAreWebAddresses) {
  for (const char* url : {"http://example.org", "HTTPS://example.org/a b?c=$(d)"}) {
    EXPECT_TRUE(IsWebAddress(url)) << url;
  }
  for (const char* url : {"", "example.org", "file:///etc/passwd", "javascript://x", "http://",
                          "http:///x", "-http://x", "httpſ://x", "http://x/\ny"}) {
    EXPECT_FALSE(IsWebAddress(url)) << url;
  }
}

}  // namespace
}  // namespace platform
