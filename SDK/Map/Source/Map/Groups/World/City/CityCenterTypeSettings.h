#pragma once

#include "Map/Source/Map/Groups/World/Collections/ECollectionGroup.h"
#include "Map/Source/Map/Objects/Icons/CIconConfig.h"
#include "Map/Source/Map/Objects/Icons/CIconDrawer.h"
#include "Map/Source/Map/Objects/Styles/CCityConfig.h"

#include "Library/Source/Screen/CSize.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterType.h"
#include "Renderer/Source/Resources/ResPtr.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>

namespace Map
{
// The icon kind of a city label: the capital icon serves the capitals of every size (CityAllCapital) only.
enum class EIconType : int32_t
{
    Capital = 0,
    Other = 1,
};

// The icon style of one kind and the drawer of its glyphs.
struct IconSettings
{
    Library::ResPtr<CIconConfig> m_IconConfig;
    CIconDrawer m_IconDrawer;
};

// What a city label of one type is drawn with, built by the city layer from the skin entry of the type; the label
// views point into the layer's table of these, which is sized once and never resized. A type without a skin entry
// keeps a ground distance of 0 and so never shows.
struct CityCenterTypeSettings
{
    MapReader::ECityCentersType m_eType = MapReader::ECityCentersType::UnknownType;
    CCityConfig m_Config;
    ECollectionGroup m_eCollectionGroup = ECollectionGroup::Unused0;
    IconSettings* m_pIconSettings = nullptr;  // the layer's, of the type's icon kind
    Root::CStringHashKey m_Icon;              // the glyph name of the type's icon, with the hash glyphs are selected by
    Library::CSize m_TextPadding{0, 0};       // pixels around the name
    Library::CSize m_MaxScreenSize{0, 0};     // pixels a name may grow to
};
}  // namespace Map
