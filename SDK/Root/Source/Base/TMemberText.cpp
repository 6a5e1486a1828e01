#include "Root/Source/Base/CBaseType.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/FloatingText.h"
#include "Root/Source/Base/TMember.h"

#include "PAL/System/CLowMem.h"
#include "Root/Source/String/CStringConversion.h"
#include "Root/Source/String/CStringTokenizer.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace Root
{

namespace
{

char const* const kEnumMaskDelimiter = ";";  // ENUM_MASK_DELIM_STR

// Narrow unsigned values are stored as the first bytes of a wider one.
static_assert(std::endian::native == std::endian::little);

template <class... Args> CString Format(char const* format, Args... arguments)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, arguments...);
    return CString(buffer);
}

template <class T> T Read(void const* address)
{
    T value;
    std::memcpy(&value, address, sizeof(T));
    return value;
}

template <class T> void Write(void* address, T value)
{
    std::memcpy(address, &value, sizeof(T));
}

bool ReadUnsigned(void const* address, uint64_t size, uint64_t& value)
{
    switch (size)
    {
    case 1:
        value = Read<uint8_t>(address);
        return true;
    case 2:
        value = Read<uint16_t>(address);
        return true;
    case 4:
        value = Read<uint32_t>(address);
        return true;
    case 8:
        value = Read<uint64_t>(address);
        return true;
    default:
        return false;
    }
}

}  // namespace

CString TMember::ValueToString(void const* address, bool hex) const
{
    if (!m_pType || m_pType->GetKind() != CType::DtBase)
        return CString();
    if (hex && HasFlag(MfColor))
        return Format("0x%08x", __builtin_bswap32(Read<uint32_t>(address)));

    auto const* type = static_cast<CBaseType const*>(m_pType);
    // Unsigned values print as the names of their flags when the member has a mask that covers them.
    auto const unsignedText = [&](char const* format, auto value)
    {
        CString mask;
        if (!hex && WriteEnumMask(m_pEnumMask, address, type->GetSize(), mask))
            return mask;
        return Format(format, value);
    };
    switch (type->GetBaseType())
    {
    case CBaseType::BtBool:
        return CString(Read<uint8_t>(address) ? "true" : "false");
    case CBaseType::BtInt8:
        return Format("%u", static_cast<uint32_t>(static_cast<int32_t>(Read<int8_t>(address))));
    case CBaseType::BtInt16:
        return Format("%d", Read<int16_t>(address));
    case CBaseType::BtInt32:
        return Format("%d", Read<int32_t>(address));
    case CBaseType::BtLong:
        return Format("%ld", static_cast<long>(Read<uint32_t>(address)));
    case CBaseType::BtInt64:
        return Format("%" PRId64, Read<int64_t>(address));
    case CBaseType::BtUInt8:
        return unsignedText(hex ? "0x%x" : "%u", uint32_t{Read<uint8_t>(address)});
    case CBaseType::BtUInt16:
        return unsignedText(hex ? "0x%x" : "%u", uint32_t{Read<uint16_t>(address)});
    case CBaseType::BtUInt32:
    case CBaseType::BtULong:
        return unsignedText(hex ? "0x%x" : "%u", Read<uint32_t>(address));
    case CBaseType::BtUInt64:
        return unsignedText(hex ? "0x%" PRIx64 : "%" PRIu64, Read<uint64_t>(address));
    case CBaseType::BtFloat:
        return FloatingToText(Read<float>(address));
    case CBaseType::BtDouble:
        return FloatingToText(Read<double>(address));
    default:
        return CString();
    }
}

void TMember::StringToValue(CString const& text, void* address) const
{
    if (!m_pType || m_pType->GetKind() != CType::DtBase)
        return;
    auto const* type = static_cast<CBaseType const*>(m_pType);
    if (HasFlag(MfColor) && !ReadEnumMask(m_pEnumMask, text, address, type->GetSize()))
    {
        Write(address, __builtin_bswap32(CStringConversion::ToUInt(text, nullptr)));
        return;
    }

    switch (type->GetBaseType())
    {
    case CBaseType::BtBool:
        Write(address, text.CompareNoCase(CString("true")) == 0);
        break;
    case CBaseType::BtInt8:
        Write(address, static_cast<int8_t>(CStringConversion::ToInt(text, nullptr)));
        break;
    case CBaseType::BtInt16:
        Write(address, static_cast<int16_t>(CStringConversion::ToInt(text, nullptr)));
        break;
    case CBaseType::BtInt32:
    case CBaseType::BtLong:
        Write(address, static_cast<int32_t>(CStringConversion::ToInt(text, nullptr)));
        break;
    case CBaseType::BtInt64:
        Write(address, static_cast<int64_t>(CStringConversion::ToLongLong(text, nullptr)));
        break;
    case CBaseType::BtUInt8:
    case CBaseType::BtUInt16:
    case CBaseType::BtUInt32:
    case CBaseType::BtULong:
        if (!ReadEnumMask(m_pEnumMask, text, address, type->GetSize()))
        {
            uint32_t const value = CStringConversion::ToUInt(text, nullptr);
            std::memcpy(address, &value, type->GetSize());
        }
        break;
    case CBaseType::BtUInt64:
        if (!ReadEnumMask(m_pEnumMask, text, address, type->GetSize()))
            Write(address, static_cast<uint64_t>(CStringConversion::ToULongLong(text, nullptr)));
        break;
    case CBaseType::BtFloat:
        Write(address, FloatingFromText<float>(text));
        break;
    case CBaseType::BtDouble:
        Write(address, FloatingFromText<double>(text));
        break;
    default:
        break;
    }
}

CString TMember::BaseTypeToString(void const* object, bool hex) const
{
    return ValueToString(GetRealAddress(object), hex);
}

void TMember::StringToBaseType(CString const& text, void* object) const
{
    StringToValue(text, GetRealAddress(object));
}

bool TMember::WriteEnumMask(CEnumInfo const* info, void const* address, uint64_t size, CString& text)
{
    if (!info || info->GetSize() != size)
        return false;
    text.Clear();
    uint64_t uncovered = 0;
    if (!ReadUnsigned(address, size, uncovered))
        return false;
    for (int32_t i = 0; i < info->GetCount() && uncovered != 0; ++i)
    {
        CEnumInfo::TEnumConst const& constant = info->GetConsts()[i];
        uint64_t const bits = static_cast<uint64_t>(constant.m_nValue);
        if ((uncovered & bits) != bits)
            continue;
        if (!text.IsEmpty())
            text += kEnumMaskDelimiter;
        text += constant.m_szName;
        uncovered &= ~bits;
    }
    return uncovered == 0;
}

bool TMember::ReadEnumMask(CEnumInfo const* info, CString const& text, void* address, uint64_t size)
{
    if (!info || info->GetSize() != size)
        return false;
    if (size != 1 && size != 2 && size != 4 && size != 8)
        return false;
    CLowMem::MemSet(address, 0, static_cast<uint32_t>(size));
    if (text.IsEmpty())
        return true;

    CStringTokenizer tokens(text, false, CString(kEnumMaskDelimiter));
    uint64_t value = 0;
    while (tokens.HasMoreTokens())
    {
        bool found = false;
        value |= static_cast<uint64_t>(info->GetEnumConst(tokens.NextToken().GetBuffer(), &found));
        if (!found)
            return false;
    }
    std::memcpy(address, &value, size);
    return true;
}

}  // namespace Root
