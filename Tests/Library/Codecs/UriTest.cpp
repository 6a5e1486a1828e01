/*
 * Checks that letters, digits and - . _ ~ pass unchanged while other bytes become %XX in
 * upper-case hex, byte by byte, so a two-byte UTF-8 character gives two escapes.
 */
#include "Library/Source/Codecs/Uri.h"

#include <gtest/gtest.h>

TEST(Uri, EncodeURIComponentKeepsOnlyTheUnreservedSet)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"\xC3\xA9", "%C3%A9"},
        {"!'()*", "%21%27%28%29%2A"},
        {"k=v&x=/?#%+", "k%3Dv%26x%3D%2F%3F%23%25%2B"},
        {"\x01\x7F\xFF", "%01%7F%FF"},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(Library::Uri::EncodeURIComponent(text), encoded) << text;
}
