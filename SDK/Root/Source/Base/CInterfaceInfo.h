#pragma once

#include "Root/Source/String/CString.h"

#include <vector>

namespace Root
{

class CBaseObject;

// Identity of a reflected interface; each interface has one, registered on the first call of its GetInfo.
class CInterfaceInfo
{
public:
    explicit CInterfaceInfo(char const* name) : m_strName(name) {}

    CString const& GetName() const { return m_strName; }

    static void Register(CInterfaceInfo const* info);

private:
    CString m_strName;
};

// One interface a class implements and how to reach it from an object of that class.
struct TInterface
{
    using CastFunction = void* (*)(CBaseObject* object);

    CInterfaceInfo const* m_pInfo;
    CastFunction m_pfnCast;
};

}  // namespace Root
