#pragma once

#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CString.h"

namespace Library::Details
{
// The compatibility table's messages: Info, and only while the debug output is on.
inline void CompatibilityLog(const Root::CString& message)
{
    if (Root::CDebug::ms_bMorvaDebug)
        MORVA_LOG(Info) << message;
}
}  // namespace Library::Details
