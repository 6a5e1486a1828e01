#pragma once

#include "Root/Source/Base/CEnumInfo.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Root::Details
{

// The constants of one registered enumeration under their qualified names, kept for the whole process.
class CEnumConstTable
{
public:
    struct TEntry
    {
        char const* m_szName;  // unqualified
        int64_t m_nValue;
    };

    CEnumConstTable(char const* enumName, std::initializer_list<TEntry> entries);
    CEnumConstTable(CEnumConstTable const&) = delete;
    CEnumConstTable& operator=(CEnumConstTable const&) = delete;

    CEnumInfo::TEnumConst const* GetConsts() const { return m_vecConsts.data(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_vecConsts.size()); }

private:
    std::vector<std::string> m_vecNames;
    std::vector<CEnumInfo::TEnumConst> m_vecConsts;
};

}  // namespace Root::Details
