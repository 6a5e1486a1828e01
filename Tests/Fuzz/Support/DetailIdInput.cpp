/*
 * Converts between a flat byte string and the fields of a detail id: numbers at fixed offsets,
 * then words separated by zero bytes. Parse takes any length, and Compose writes the fields in the
 * order Parse reads them, so a change to one needs the same change in the other.
 */
#include "Fuzz/Support/DetailIdInput.h"

#include <cstring>

namespace MorvaFuzz
{
namespace
{
// Four 4-byte numbers, the map byte, two position and four boundary values: 16 + 1 + 8 + 16 = 41.
constexpr size_t kWordsAt = 41;

// Bytes past the end read as zero, so a short input still fills the fields. The copy avoids
// unaligned access and keeps the host's byte order, as Append does.
template <class T> T Read(const uint8_t* data, size_t size, size_t at)
{
    uint8_t bytes[sizeof(T)] = {};
    for (size_t i = 0; i < sizeof(T) && at + i < size; ++i)
        bytes[i] = data[at + i];
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template <class T> void Append(std::vector<uint8_t>& out, T value)
{
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.insert(out.end(), bytes, bytes + sizeof(T));
}
}  // namespace

DetailIdInput DetailIdInput::Parse(const uint8_t* data, size_t size)
{
    DetailIdInput input;
    input.type = Read<uint32_t>(data, size, 0);
    input.parentType = Read<uint32_t>(data, size, 4);
    input.entryIndex = Read<uint32_t>(data, size, 8);
    input.parentIndex = Read<uint32_t>(data, size, 12);
    input.map = Read<uint8_t>(data, size, 16);
    for (size_t i = 0; i < 2; ++i)
        input.position[i] = Read<int32_t>(data, size, 17 + 4 * i);
    for (size_t i = 0; i < 4; ++i)
        input.boundary[i] = Read<int32_t>(data, size, 25 + 4 * i);
    // "ab", zero, "c" gives two words, and a trailing zero adds an empty one. Exactly 41 bytes
    // give none.
    if (size > kWordsAt)
    {
        input.words.emplace_back();
        for (size_t at = kWordsAt; at < size; ++at)
        {
            if (data[at] == 0)
                input.words.emplace_back();
            else
                input.words.back().push_back(static_cast<char>(data[at]));
        }
    }
    return input;
}

std::vector<uint8_t> DetailIdInput::Compose() const
{
    std::vector<uint8_t> out;
    for (const uint32_t value : {type, parentType, entryIndex, parentIndex})
        Append(out, value);
    out.push_back(map);
    for (const int32_t value : position)
        Append(out, value);
    for (const int32_t value : boundary)
        Append(out, value);
    // A single empty word adds no byte, so it parses back as no words.
    for (size_t i = 0; i < words.size(); ++i)
    {
        if (i > 0)
            out.push_back(0);
        out.insert(out.end(), words[i].begin(), words[i].end());
    }
    return out;
}
}  // namespace MorvaFuzz
