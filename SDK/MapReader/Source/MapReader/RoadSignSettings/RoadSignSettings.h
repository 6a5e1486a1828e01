#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignRule.h"

#include <map>
#include <memory>
#include <vector>

namespace MapReader
{
class IMapServices;
}  // namespace MapReader

// The rule that gives a road number its shield, and the shield's label.
struct RoadSignMatchResult
{
    const CRoadSignRule* m_pRule = nullptr;  // inside the settings; null when no rule matched
    Root::CString m_label;
    int32_t m_nReserved = 0;
};

// The shield rules of "roadsigns.xml" in the skin folder, read once on construction, read-only afterwards:
// rules per country or region code and default rules for the numbers no rule of a country takes.
//
//   <Root><map><roadSign><object>
//     <defaultRules size="1"><data><prefix value="NONE"/><official value="NONE"/>
//       <textColor value="ESignColor::Black"/><shapes size="0"/>
//       <shape value="CRoadSignRule::ENumberShape::WhiteRect"/></data></defaultRules>
//     <rules size="1"><data><key value="deu"/><value size="1"><data>...a rule...</data></value></data></rules>
//   </object></roadSign></map></Root>
//
//   const RoadSignMatchResult shield = settings->Match(Library::CIso("deu"), Root::CString("A1"));
class CRoadSignSettings : public Root::CBaseObject
{
    DECLARE_CLASS(CRoadSignSettings)

public:
    using Ptr = std::shared_ptr<const CRoadSignSettings>;
    using Rules = std::vector<CRoadSignRule>;
    // Codes in the order of their packed form.
    struct IsoOrder
    {
        bool operator()(const Library::CIso& a, const Library::CIso& b) const { return a.GetPacked() < b.GetPacked(); }
    };

    // Loads "roadsigns.xml"; without it, or when it cannot be read (logged at Error), the settings hold what was
    // read, nothing at worst, and every Match finds no rule. Without services a code is its own country.
    CRoadSignSettings();
    // The country of a regional code is asked of the services while they live.
    explicit CRoadSignSettings(std::weak_ptr<MapReader::IMapServices> services);

    bool PostDeserialize() override;

    // The first matching rule of the code itself, else of its country, else of the default rules. In the USA and
    // Canada the label loses its trailing letters and spaces ("95 N" is shown as "95"). Takes no lock.
    RoadSignMatchResult Match(const Library::CIso& iso, const Root::CString& number) const;

    Rules m_defaultRules;
    std::map<Library::CIso, Rules, IsoOrder> m_rules;

private:
    std::map<Library::CIso, std::shared_ptr<const Rules>, IsoOrder> m_sharedRules;
    std::weak_ptr<MapReader::IMapServices> m_pServices;
};
