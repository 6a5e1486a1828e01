#include "Root/Source/Base/TMember.h"

#include "Root/Source/Base/CEnumInfo.h"

#include <cstring>

namespace Root
{

int32_t TMember::ms_pArrayDimensions[kMaxShapeLevels + 1] = {};
int TMember::ms_nCurrentDimensionIndex = 0;
EPointerType TMember::ms_pPointers[kMaxShapeLevels + 1] = {};
int TMember::ms_nCurrentPointerIndex = 0;
bool TMember::ms_bConst = false;

namespace
{

// Copies count entries and the terminating zero of a registration static into a shared list.
template <class T> std::shared_ptr<T[]> TakeShape(T const* source, int& count)
{
    if (count <= 0)
        return nullptr;
    std::shared_ptr<T[]> list(new T[count + 1]);
    std::memcpy(list.get(), source, sizeof(T) * (count + 1));
    count = 0;
    return list;
}

}  // namespace

TMember::TMember(TMemberData const& data, char const* name, char const* alias, uint32_t flags, bool /*unused*/,
                 Serialize::StringTree::IRTTISerializable const* serializer)
    : m_szName(name), m_szAlias(alias), m_pType(data.m_pType),
      m_pPointers(TakeShape(ms_pPointers, ms_nCurrentPointerIndex)), m_bConst(ms_bConst),
      m_pArrayDimensions(TakeShape(ms_pArrayDimensions, ms_nCurrentDimensionIndex)),
      m_szEnumMaskName(data.m_szEnumMaskName), m_nLocation(data.m_nLocation), m_bStatic(data.m_bStatic),
      m_nFlags(flags), m_pSerializer(serializer), m_pCopier(data.m_pCopier)
{
}

std::shared_ptr<void> TMember::CopyValue(void const* address) const
{
    return m_pCopier ? m_pCopier->m_pfnCopy(address) : nullptr;
}

void TMember::RestoreValue(void* address, void const* copy) const
{
    if (m_pCopier && copy)
        m_pCopier->m_pfnRestore(address, copy);
}

void* TMember::GetRealAddress(void* object) const
{
    return const_cast<void*>(GetRealAddress(static_cast<void const*>(object)));
}

void const* TMember::GetRealAddress(void const* object) const
{
    uintptr_t const location = m_nLocation == kNoLocation ? 0 : static_cast<uintptr_t>(m_nLocation);
    if (m_bStatic)
        return reinterpret_cast<void const*>(location);
    return static_cast<char const*>(object) + location;
}

uint32_t TMember::GetTotalArraySize() const
{
    if (!m_pArrayDimensions)
        return 0;
    uint32_t total = 1;
    for (int32_t const* dimension = m_pArrayDimensions.get(); *dimension; ++dimension)
        total *= static_cast<uint32_t>(*dimension);
    return total;
}

int64_t TMember::GetEnumValue(void const* address, uint64_t size)
{
    switch (size)
    {
    case 1:
        return *static_cast<int8_t const*>(address);
    case 2:
        return *static_cast<int16_t const*>(address);
    case 4:
        return *static_cast<int32_t const*>(address);
    case 8:
        return *static_cast<int64_t const*>(address);
    default:
        return 0;
    }
}

bool TMember::SetEnumValue(void* address, int64_t value, uint64_t size)
{
    switch (size)
    {
    case 1:
        *static_cast<int8_t*>(address) = static_cast<int8_t>(value);
        return true;
    case 2:
        *static_cast<int16_t*>(address) = static_cast<int16_t>(value);
        return true;
    case 4:
        *static_cast<int32_t*>(address) = static_cast<int32_t>(value);
        return true;
    case 8:
        *static_cast<int64_t*>(address) = value;
        return true;
    default:
        return false;
    }
}

uint64_t TMember::GetEnumSize() const
{
    if (!m_pType || m_pType->GetKind() != CType::DtEnum)
        return 0;
    return static_cast<CEnumInfo const*>(m_pType)->GetSize();
}

int64_t TMember::GetMemberEnumValue(void const* object) const
{
    uint64_t const size = GetEnumSize();
    return size ? GetEnumValue(GetRealAddress(object), size) : 0;
}

bool TMember::SetCurrentEnumValue(void* object, int64_t value, uint32_t index) const
{
    uint64_t const size = GetEnumSize();
    uint32_t const count = GetTotalArraySize() > 0 ? GetTotalArraySize() : 1;
    if (!size || index >= count)
        return false;
    return SetEnumValue(static_cast<char*>(GetRealAddress(object)) + index * size, value, size);
}

CString EMemberFlagToString(uint32_t flag)
{
    switch (flag)
    {
    case MfSer:
        return CString("SER");
    case MfHex:
        return CString("HEX");
    default:
        return CString("unknown");
    }
}

CString EMemberFlagsToString(uint32_t flags, char separator)
{
    CString text;
    for (uint32_t bit = 0; bit < 32; ++bit)
    {
        uint32_t const flag = uint32_t{1} << bit;
        if ((flags & flag) == 0)
            continue;
        if (!text.IsEmpty())
            text += separator;
        text += EMemberFlagToString(flag);
    }
    return text;
}

}  // namespace Root
