#pragma once

#include "Renderer/Source/Resources/Common/ValueInterfaces.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"

#include "Library/Source/Math/Point4.h"

#include <cstdint>
#include <vector>

// The clamped linear function of the map styles: from (fromX, fromY) to (toX, toY) linearly, flat outside, written
// in the skin as the four numbers of "definition" (x fromY, y toY, z fromX, w toX). Effects read its parameters
// (fromY, toY, fromX, slope) through IResourceFloatVec4.
//
//   <object name="function.max_tilt_by_distance" type="CLinearFunction">
//     <parent type="CFunctionObject">
//       <definition><x value="60"/><y value="0"/><z value="2000"/><w value="200000"/></definition>
//     </parent>
//   </object>
//
// A definition whose fromX equals its toX has no slope: its value is fromY everywhere.
class CFunctionObject : public Library::COneParameterFunctionObject, public Library::IResourceFloatVec4
{
    DECLARE_CLASS(CFunctionObject)

public:
    bool PostDeserialize() override;
    int32_t GetSize(EMemTarget target) const override;
    // (fromY, toY, fromX, slope), whatever the key.
    Library::Point4 GetFloatVec4(const Root::CString& key) const override;
    // {"FunctionObject"}
    std::vector<Root::CString> EnumerateFloatVec4InterfacesKeys() const override;

    Library::Point4 m_vDefinition;

protected:
    float Linear(float x) const;

private:
    float m_fFromY = 0.0f;
    float m_fToY = 0.0f;
    float m_fFromX = 0.0f;
    float m_fSlope = 0.0f;
};

class CLinearFunction : public CFunctionObject
{
    DECLARE_CLASS(CLinearFunction)

public:
    float GetValue(float parameter) const override { return Linear(parameter); }
};

// Which quantity of the current map view a C3DMapFunctionResult reads.
enum class E3DMapValue : int32_t
{
    GroundDistance = 1,      // the view's camera above the terrain, scene units
    GroundDistanceInKm = 2,  // the same in thousands
    GroundMpp = 3,           // ground metres per pixel of the render camera
};

// The clamped linear function, also evaluated at a quantity of the map view whose frame runs (for an effect,
// through IResourceFloat): "mapvalue" names it ("E3DMapValue::GroundDistanceInKm").
class C3DMapFunctionResult : public CFunctionObject, public Library::IResourceFloat
{
    DECLARE_CLASS(C3DMapFunctionResult)

public:
    float GetValue(float parameter) const override { return Linear(parameter); }
    // At the view's quantity, whatever the key; an unknown quantity is logged and read as 0, and so is any while no
    // view runs.
    float GetFloat(const Root::CString& key) const override;

    E3DMapValue m3DMapValue = static_cast<E3DMapValue>(0);
};

DECLARE_ENUM(E3DMapValue)
