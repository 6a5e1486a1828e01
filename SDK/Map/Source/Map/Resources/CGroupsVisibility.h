#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include "Root/Source/Base/RTTIDeclareValue.h"
#include "Root/Source/String/CString.h"

#include <map>

// Up to which camera distance and within which radius each map layer draws, the skin object
// "map/settings/visibility": one record per layer class name (as its class information registers it, say
// "Map::CRoadsGroup"), and one for "default", the record of every layer without its own.
//
//   <object name="visibility" type="CGroupsVisibility">
//     <visibility_data size="1">
//       <data><key value="default"/><value><max_distance value="100"/><max_radius value="2"/></value></data>
//     </visibility_data>
//   </object>
class CGroupsVisibility : public Library::CResource
{
    DECLARE_CLASS(CGroupsVisibility)

public:
    struct Data
    {
        // The largest camera distance at which the layer draws, in thousands of scene units.
        float mMaxDistance = 0.0f;
        // The factor of the layer's own visible radius that gives its largest visible radius.
        float mMaxRadius = 0.0f;

        bool operator==(const Data&) const = default;
    };

    int32_t GetSize(EMemTarget target) const override;

    std::map<Root::CString, Data> mVisibilities;
};

DECLARE_POD(CGroupsVisibility::Data)
