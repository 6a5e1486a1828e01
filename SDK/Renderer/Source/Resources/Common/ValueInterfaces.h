#pragma once

#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"
#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/String/CString.h"

#include <vector>

// The value interfaces through which effects and style functions read plain style values: asking a resource for
// one (Root::CClassInfo::GetInterface) gives its interface part, or null.
namespace Library
{
class IResourceFloat
{
    DECLARE_INTERFACE(Library::IResourceFloat)

public:
    virtual ~IResourceFloat() = default;
    virtual float GetFloat(const Root::CString& key) const = 0;
};

class IResourceFloatVec2
{
    DECLARE_INTERFACE(Library::IResourceFloatVec2)

public:
    virtual ~IResourceFloatVec2() = default;
    virtual Point2 GetFloatVec2(const Root::CString& key) const = 0;
};

class IResourceFloatVec3
{
    DECLARE_INTERFACE(Library::IResourceFloatVec3)

public:
    virtual ~IResourceFloatVec3() = default;
    virtual Point3 GetFloatVec3(const Root::CString& key) const = 0;
};

class IResourceFloatVec4
{
    DECLARE_INTERFACE(Library::IResourceFloatVec4)

public:
    virtual ~IResourceFloatVec4() = default;
    virtual Point4 GetFloatVec4(const Root::CString& key) const = 0;
    // The keys GetFloatVec4 answers to.
    virtual std::vector<Root::CString> EnumerateFloatVec4InterfacesKeys() const = 0;
};

class IResourceFloatMatrix4
{
    DECLARE_INTERFACE(Library::IResourceFloatMatrix4)

public:
    virtual ~IResourceFloatMatrix4() = default;
    virtual Matrix4 GetFloatMatrix4(const Root::CString& key) const = 0;
};
}  // namespace Library
