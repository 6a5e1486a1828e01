/*
 * Packs a short file name into eight bytes and reads them as one number, on which equality, order
 * and hash rest.
 */
#include "Library/Source/File/Online/TOnlineMapChunkKey.h"

#include "Root/Source/String/CFilePath.h"

#include <cstring>

namespace Library
{
TOnlineMapFileKey::TOnlineMapFileKey(std::string_view name)
{
    // Strictly less, so at least one zero byte remains: "cze.lv1" with 7 characters just fits.
    if (name.size() < sizeof(m_szName))
        std::memcpy(m_szName, name.data(), name.size());
}

TOnlineMapFileKey TOnlineMapFileKey::FromPath(const Root::CFilePath& path)
{
    return TOnlineMapFileKey(path.GetFileName().GetBuffer());
}

std::string_view TOnlineMapFileKey::GetText() const
{
    return std::string_view(m_szName, strnlen(m_szName, sizeof(m_szName)));
}

uint64_t TOnlineMapFileKey::GetValue() const
{
    uint64_t value = 0;
    // Runs from the last byte down, so the first character ends up lowest on any processor: "ab"
    // gives 0x6261.
    for (size_t i = sizeof(m_szName); i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(m_szName[i]);
    return value;
}

bool TOnlineMapChunkKey::operator<(const TOnlineMapChunkKey& other) const
{
    const uint64_t file = m_fileKey.GetValue();
    const uint64_t otherFile = other.m_fileKey.GetValue();
    // The first character weighs least, so the order is not alphabetical: "b" (0x62) comes before
    // "aa" (0x6161).
    return file != otherFile ? file < otherFile : m_nIndex < other.m_nIndex;
}
}  // namespace Library
