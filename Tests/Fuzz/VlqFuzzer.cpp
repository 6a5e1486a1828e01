// Feeds arbitrary bytes to the variable-length integer reader as a frame of values, alternately signed and
// unsigned: it stays inside the frame, and the values it reads write and read back the same.
#include "Library/Source/Codecs/VlqCodec.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
template <class T> void ReadBack(const std::vector<T>& values)
{
    std::vector<unsigned char> frame;
    for (const T value : values)
        Library::VlqCodec::WriteValue(frame, value);
    auto position = frame.cbegin();
    for (const T expected : values)
    {
        T value = 0;
        if (!Library::VlqCodec::ReadValue(position, frame.cend(), value) || value != expected)
            std::abort();
    }
    if (position != frame.cend())
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<unsigned char> frame(data, data + size);
    std::vector<int> signedValues;
    std::vector<unsigned int> unsignedValues;
    auto position = frame.cbegin();
    while (position != frame.cend())
    {
        const auto before = position;
        bool read = false;
        if (signedValues.size() <= unsignedValues.size())
        {
            int value = 0;
            read = Library::VlqCodec::ReadValue(position, frame.cend(), value);
            signedValues.push_back(value);
        }
        else
        {
            unsigned int value = 0;
            read = Library::VlqCodec::ReadValue(position, frame.cend(), value);
            unsignedValues.push_back(value);
        }
        if (position <= before || (!read && position != frame.cend()))
            std::abort();
    }
    ReadBack(signedValues);
    ReadBack(unsignedValues);
    return 0;
}
