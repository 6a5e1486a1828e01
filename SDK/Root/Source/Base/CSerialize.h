#pragma once

#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>
#include <vector>

namespace Root
{

// The serializer that reflected objects are handed to: opened for reading or writing, used for any number
// of Serialize calls, flushed and closed. Which members take part is decided by the member filter.
class CSerialize : public CBaseObject
{
    DECLARE_CLASS(Root::CSerialize)

public:
    enum EMode : int32_t
    {
        ModeNone = 0,
        ModeRead = 1,   // objects are loaded
        ModeWrite = 2,  // objects are stored
    };

    // Bits of the member filter.
    enum EMemberFilter : uint32_t
    {
        FilterStatic = 0x1,        // static members
        FilterSerializable = 0x2,  // instance members flagged MfSer
    };

    explicit CSerialize(uint32_t memberFilter);
    CSerialize(EMode mode, uint32_t memberFilter, bool typeCheck);

    using CBaseObject::Serialize;
    virtual void Close();
    virtual bool Serialize(CBaseObject& object) = 0;
    virtual void SetMode(EMode mode);
    virtual bool Flush();
    // A class or POD member takes part when anything inside it does; other members by the filter.
    virtual bool IsSerializable(TMember const& member) const;
    virtual uint32_t GetMemorySize() const = 0;

    bool InspectSerializableMembers(std::vector<TMember> const& members) const;
    // The class and its bases up to, not including, Root::CBaseObject.
    bool InspectSerializableMembers(CClassInfo const* info) const;

    EMode GetMode() const { return m_eMode; }
    uint32_t GetMemberFilter() const { return m_nMemberFilter; }
    // Type texts are written beside values and compared when reading.
    bool GetTypeCheck() const { return m_bTypeCheck; }

protected:
    EMode m_eMode;
    uint32_t m_nMemberFilter;
    bool m_bTypeCheck;
};

}  // namespace Root
