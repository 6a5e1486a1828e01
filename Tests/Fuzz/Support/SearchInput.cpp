/*
 * Splits fuzz bytes into request words and a search pack, and joins them again for seeds. The pack
 * is not copied, so a parsed input must not outlive its data.
 */
#include "Fuzz/Support/SearchInput.h"

#include <algorithm>

namespace MorvaFuzz
{
SearchInput SearchInput::Parse(const uint8_t* data, size_t size)
{
    SearchInput input;
    if (size < 2)
        return input;
    const size_t count = (data[0] & 3u) + 1;
    input.inputEnds = (data[0] & 4u) != 0;
    // The length is cut to what is there: a length byte of 10 in a 6-byte input gives 4 bytes of
    // text and an empty pack.
    const size_t length = std::min<size_t>(data[1], size - 2);
    const std::string text(reinterpret_cast<const char*>(data + 2), length);
    size_t at = 0;
    // With a count of 2, "a b c" gives "a" and "b" and drops the rest; empty text gives one empty
    // word.
    while (input.words.size() < count)
    {
        const size_t space = text.find(' ', at);
        input.words.push_back(text.substr(at, space == std::string::npos ? std::string::npos : space - at));
        if (space == std::string::npos)
            break;
        at = space + 1;
    }
    input.pack = data + 2 + length;
    input.packSize = size - 2 - length;
    return input;
}

std::vector<uint8_t> SearchInput::Compose(const std::vector<std::string>& words, bool inputEnds,
                                          const std::vector<uint8_t>& pack)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    // Expects one to four words and at most 255 bytes of text, which is what the two bytes can
    // hold.
    std::vector<uint8_t> bytes{static_cast<uint8_t>(((words.size() - 1) & 3u) | (inputEnds ? 4u : 0u)),
                               static_cast<uint8_t>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.insert(bytes.end(), pack.begin(), pack.end());
    return bytes;
}
}  // namespace MorvaFuzz
