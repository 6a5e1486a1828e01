#include "Library/Source/OnlineMaps/OnlineMapKeys.h"

#include "Root/Source/String/CFilePath.h"

#include <cstring>

namespace Library
{
TOnlineMapFileKey::TOnlineMapFileKey(const char* name)
{
    const size_t length = name ? std::strlen(name) : 0;
    if (length < kSize)
        std::memcpy(m_name, name, length);
}

TOnlineMapFileKey TOnlineMapFileKey::FromPath(const Root::CFilePath& path)
{
    return TOnlineMapFileKey(path.GetFileName().GetBuffer());
}

Root::CString TOnlineMapFileKey::GetText() const
{
    return Root::CString(m_name, static_cast<int>(strnlen(m_name, kSize)));
}

uint64_t TOnlineMapFileKey::Value() const
{
    uint64_t value = 0;
    for (size_t i = kSize; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(m_name[i]);
    return value;
}
}  // namespace Library
