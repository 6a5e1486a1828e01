#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Unaligned little-endian fields of the graph files.
namespace GraphBytes
{
template <class T> T At(const uint8_t* data)
{
    T value;
    std::memcpy(&value, data, sizeof(T));
    return value;
}

// Reads fields one after another, refusing to pass the end of the bytes.
class CCursor
{
public:
    CCursor(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}

    template <class T> bool Take(T& value)
    {
        if (m_nSize - m_nAt < sizeof(T))
            return false;
        value = At<T>(m_pData + m_nAt);
        m_nAt += sizeof(T);
        return true;
    }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nAt = 0;
};
}  // namespace GraphBytes
