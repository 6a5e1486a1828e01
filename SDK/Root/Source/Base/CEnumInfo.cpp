#include "Root/Source/Base/CEnumInfo.h"

#include "Root/Source/Base/CRTTI.h"

#include <cstring>

namespace Root
{

void CEnumInfo::SetConsts(TEnumConst const* consts, int32_t count)
{
    m_pConsts = consts;
    m_nCount = count;
}

void CEnumInfo::Register(CEnumInfo const* info)
{
    CRTTI::Register(info);
}

int64_t CEnumInfo::GetEnumConst(char const* name, bool* found) const
{
    for (int32_t i = 0; name && i < m_nCount; ++i)
    {
        if (std::strcmp(m_pConsts[i].m_szName, name) == 0)
        {
            if (found)
                *found = true;
            return m_pConsts[i].m_nValue;
        }
    }
    if (found)
        *found = false;
    return 0;
}

char const* CEnumInfo::GetEnumConst(int64_t value) const
{
    for (int32_t i = 0; i < m_nCount; ++i)
    {
        if (m_pConsts[i].m_nValue == value)
            return m_pConsts[i].m_szName;
    }
    return nullptr;
}

int CEnumInfo::GetEnumConstIndex(int32_t value) const
{
    for (int32_t i = 0; i < m_nCount; ++i)
    {
        if (m_pConsts[i].m_nValue == value)
            return i;
    }
    return -1;
}

CEnumInfo::TEnumConst const* CEnumInfo::GetEnumEnumConst(int32_t value) const
{
    int const index = GetEnumConstIndex(value);
    return index < 0 ? nullptr : &m_pConsts[index];
}

CEnumInfo::TEnumConst const* CEnumInfo::GetNextEnumEnumConst(int32_t value, bool wrap) const
{
    int const index = GetEnumConstIndex(value);
    if (index < 0)
        return nullptr;
    if (index + 1 < m_nCount)
        return &m_pConsts[index + 1];
    return wrap ? &m_pConsts[0] : &m_pConsts[index];
}

CEnumInfo::TEnumConst const* CEnumInfo::GetPrevEnumEnumConst(int32_t value, bool wrap) const
{
    int const index = GetEnumConstIndex(value);
    if (index < 0)
        return nullptr;
    if (index > 0)
        return &m_pConsts[index - 1];
    return wrap ? &m_pConsts[m_nCount - 1] : &m_pConsts[index];
}

}  // namespace Root
