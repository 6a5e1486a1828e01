#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/Common/ValueInterfaces.h"

// The plainest style values of a skin: one float, vector or text under a reflected key ("float", "vec2", "vec3",
// "vec4", "string"), zero or empty when the skin leaves it out. The key given to the value operations is not
// consulted: each resource has one value.
//
//   <object name="width" type="Library::CFloatResource"><float value="2.5"/></object>
namespace Library
{
class CFloatResource : public CResource, public IResourceFloat
{
    DECLARE_CLASS(Library::CFloatResource)

public:
    int32_t GetSize(EMemTarget target) const override;
    float GetFloat(const Root::CString& /*key*/) const override { return mValue; }

    float mValue = 0.0f;
};

class CVec2Resource : public CResource, public IResourceFloatVec2
{
    DECLARE_CLASS(Library::CVec2Resource)

public:
    int32_t GetSize(EMemTarget target) const override;
    Point2 GetFloatVec2(const Root::CString& /*key*/) const override { return mValue; }

    Point2 mValue;
};

class CVec3Resource : public CResource, public IResourceFloatVec3
{
    DECLARE_CLASS(Library::CVec3Resource)

public:
    int32_t GetSize(EMemTarget target) const override;
    Point3 GetFloatVec3(const Root::CString& /*key*/) const override { return mValue; }

    Point3 mValue;
};

class CVec4Resource : public CResource, public IResourceFloatVec4
{
    DECLARE_CLASS(Library::CVec4Resource)

public:
    int32_t GetSize(EMemTarget target) const override;
    Point4 GetFloatVec4(const Root::CString& /*key*/) const override { return mValue; }
    // {"vec4"}
    std::vector<Root::CString> EnumerateFloatVec4InterfacesKeys() const override;

    Point4 mValue;
};

class CStringResource : public CResource
{
    DECLARE_CLASS(Library::CStringResource)

public:
    int32_t GetSize(EMemTarget target) const override;
    Root::CString GetString() const { return mValue; }

    Root::CString mValue;
};

// The base of the style functions of one parameter (a value of the camera distance, for example).
class COneParameterFunctionObject : public CResource
{
    DECLARE_CLASS(Library::COneParameterFunctionObject)

public:
    virtual float GetValue(float parameter) const = 0;
};
}  // namespace Library
