#pragma once

// The value types of the root base that serialize as text.

#include "Root/Source/Base/RTTIDeclare.h"

#include <string>

namespace Root
{
class CFilePath;
class CString;
}  // namespace Root

DECLARE_CUSTOM_TYPE(std::string)
DECLARE_CUSTOM_TYPE(Root::CFilePath)
DECLARE_CUSTOM_TYPE(Root::CString)
