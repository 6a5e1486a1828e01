#include "Root/Source/Base/CEnumConstTable.h"

namespace Root::Details
{

CEnumConstTable::CEnumConstTable(char const* enumName, std::initializer_list<TEntry> entries)
{
    m_vecNames.reserve(entries.size());
    m_vecConsts.reserve(entries.size());
    for (TEntry const& entry : entries)
    {
        m_vecNames.push_back(std::string(enumName) + "::" + entry.m_szName);
        m_vecConsts.push_back({m_vecNames.back().c_str(), entry.m_nValue});
    }
}

}  // namespace Root::Details
