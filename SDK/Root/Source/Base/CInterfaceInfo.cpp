#include "Root/Source/Base/CInterfaceInfo.h"

#include "Root/Source/Base/CRTTI.h"

namespace Root
{

void CInterfaceInfo::Register(CInterfaceInfo const* info)
{
    CRTTI::Register(info);
}

}  // namespace Root
