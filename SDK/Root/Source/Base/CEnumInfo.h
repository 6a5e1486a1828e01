#pragma once

#include "Root/Source/Base/CType.h"

namespace Root
{

// Descriptor of a reflected enumeration: its storage size and its constants in declaration order, each
// under its fully qualified name ("Map::E2DCityColor::Factory").
class CEnumInfo : public CType
{
public:
    struct TEnumConst
    {
        char const* m_szName;
        int64_t m_nValue;
    };

    constexpr CEnumInfo(char const* name, uint64_t size) : CType(DtEnum, name), m_nSize(size) {}

    uint64_t GetSize() const { return m_nSize; }
    int32_t GetCount() const { return m_nCount; }
    TEnumConst const* GetConsts() const { return m_pConsts; }
    void SetConsts(TEnumConst const* consts, int32_t count);

    static void Register(CEnumInfo const* info);

    // Exact, case-sensitive name; 0 and *found false when no constant has it. Lookups return the first match.
    int64_t GetEnumConst(char const* name, bool* found = nullptr) const;
    // Name of the first constant with the value, or null.
    char const* GetEnumConst(int64_t value) const;
    int GetEnumConstIndex(int32_t value) const;
    TEnumConst const* GetEnumEnumConst(int32_t value) const;
    // The entry after (before) the value's; at the end the wrap flag gives the other end, else the same entry.
    TEnumConst const* GetNextEnumEnumConst(int32_t value, bool wrap) const;
    TEnumConst const* GetPrevEnumEnumConst(int32_t value, bool wrap) const;

private:
    uint64_t m_nSize;
    TEnumConst const* m_pConsts = nullptr;
    int32_t m_nCount = 0;
};

}  // namespace Root
