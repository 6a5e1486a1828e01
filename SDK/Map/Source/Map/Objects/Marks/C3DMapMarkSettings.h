#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point2.h"

#include <cstdint>

// The style of the 3D marks of one model, a skin object (every key optional, these are the defaults):
//
//   <object name="vehicle_marks" type="C3DMapMarkSettings">
//     <height_above_ground value="0"/>   added to the mark's height, in the map view's height units
//     <scale value="1"/>                 scale = camera distance * scale ...
//     <min_scale value="1"/>             ... at least this (negative: no lower bound) ...
//     <max_globe_scale value="1"/>       ... at most this many real globe radii (negative: no upper bound)
//     <rotation><x value="0"/><y value="0"/></rotation>
//                                        degrees about the local x and y axes, added to the owner's rotation
//     <scaling_curve value="..."/>       a function of the camera distance that replaces the linear rule
//   </object>
//
// Engine thread only.
class C3DMapMarkSettings : public Library::CResource
{
    DECLARE_CLASS(C3DMapMarkSettings)

public:
    int32_t GetSize(EMemTarget target) const override;

    float GetHeightAboveGround() const { return m_fHeightAboveGround; }
    const Library::Point2& GetRotation() const { return m_vRotation; }
    // The model scale at the camera distance. A curve is written for a viewport 480 pixels high at screen scale 1;
    // where it has no value for the distance (std::out_of_range) the linear rule answers.
    float GetScale(float distance) const;

    float m_fHeightAboveGround = 0.0f;
    float m_fScale = 1.0f;
    float m_fMinScale = 1.0f;
    float m_fMaxGlobeScale = 1.0f;
    Library::Point2 m_vRotation{0.0f, 0.0f};
    Library::ResPtr<Library::COneParameterFunctionObject> m_ptrScalingCurve;

private:
    float GetLinearScale(float distance) const;
};
