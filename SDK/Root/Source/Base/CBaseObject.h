#pragma once

#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/String/CString.h"

namespace Root
{

class CSerialize;

// Root of every reflected class: its reflection identity, an object name, a debugging switch and the hooks
// that serialization calls around reading and writing the object. Pre/post hooks return false to abort.
class CBaseObject
{
public:
    CBaseObject() = default;
    virtual ~CBaseObject() = default;

    virtual bool Debugging() const;
    virtual CClassInfo const* GetClassInfo() const;
    // Hands the object to the serializer.
    virtual bool Serialize(CSerialize& serializer);
    virtual bool PreSerialize() const;
    virtual bool PostSerialize() const;
    virtual bool PreDeserialize();
    virtual bool PostDeserialize();
    virtual void CopyFrom(CBaseObject const& other);

    CString const& GetObjectName() const { return m_strObjectName; }
    void SetObjectName(CString const& name) { m_strObjectName = name; }

    // The end of every chain of bases: no members, no base, no factory.
    static CClassInfo m_ClassInfo;
    static bool ms_bDebugging;

protected:
    CBaseObject(CBaseObject const&) = default;
    CBaseObject& operator=(CBaseObject const&) = default;

private:
    CString m_strObjectName;
};

}  // namespace Root
