// Feeds arbitrary text to the answer parsers of the three online routing providers and to the reader of the
// online route form: the form each parser writes, and the text itself as a form. Nothing throws; every route read
// has parts, and every part elements.
#include "Fuzz/Support/FuzzRoots.h"

#include "OnlineServices/OnlineRouting/Source/Google/GoogleRouting.h"
#include "OnlineServices/OnlineRouting/Source/Morva/MorvaRouting.h"
#include "OnlineServices/OnlineRouting/Source/Tomtom/TomtomRouting.h"

#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Routing/Source/Routing/Track/OnlineRouteJson/OnlineRouteFormat.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Root/Source/Json/JSONObject.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// The route reader places the legs' ends on the maps of a running map manager without maps.
const RouteCompute::RoutingMaps& Maps()
{
    static const std::shared_ptr<MapReader::MapManagerImpl> manager = []
    {
        MorvaFuzz::CFuzzRoots::Get();
        auto instance = MapReader::MapManagerImpl::Create();
        instance->Initialize();
        return instance;
    }();
    static const RouteCompute::RoutingMaps maps{manager->Facade(), *manager, MapReader::SharedGraphReader(), manager};
    return maps;
}

const Routing::CRoutingSettings& Settings()
{
    static const Routing::CRoutingSettings settings = []
    {
        Routing::CRoutingSettings made(false);
        made.m_eService = Routing::Morva;
        made.m_eVehicle = Routing::CarBasic;
        made.m_bAvoidTollRoads = true;
        made.m_mapCountryAvoids[Library::CIso("aut")].insert(Routing::CAvoids::tolls);
        return made;
    }();
    return settings;
}

void ReadForm(Root::JSONObject& form)
{
    for (const auto& route : Routing::RouteSerialize::OnlineRouteFormat::FromJson(Settings(), form, Maps()))
    {
        if (route->PartCount() == 0)
            std::abort();
        for (size_t i = 0; i < route->PartCount(); ++i)
        {
            if (route->At(i)->GetPartsCount() == 0)
                std::abort();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CString text(std::string(reinterpret_cast<const char*>(data), size));
    const Routing::CRoutingSettings& settings = Settings();
    {
        Root::JSONObject form;
        if (OnlineRouting::COnlineRoutingMorva::ParseResponse(form, text, settings))
            ReadForm(form);
    }
    {
        Root::JSONObject form;
        if (OnlineRouting::COnlineRoutingGoogle::ParseResponse(form, text))
            ReadForm(form);
    }
    {
        Root::JSONObject form;
        if (OnlineRouting::COnlineRoutingTomtom::ParseResponse(form, text))
            ReadForm(form);
    }
    Root::JSONObject form;
    if (form.Load(text.GetBuffer(), text.GetBufferSize()))
        ReadForm(form);
    return 0;
}
