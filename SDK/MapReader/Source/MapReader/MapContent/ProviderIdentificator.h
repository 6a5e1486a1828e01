#pragma once

#include "Root/Source/String/CString.h"

#include <ostream>

namespace MapReader
{
// Who made a POI set: "[pkg_name=..., vendor=..., version=...]" in a log line.
struct CProviderIdentificator
{
    Root::CString pkg_name;
    Root::CString vendor;
    Root::CString version;

    bool operator==(const CProviderIdentificator& other) const = default;
};

std::ostream& operator<<(std::ostream& stream, const CProviderIdentificator& identification);
}  // namespace MapReader
