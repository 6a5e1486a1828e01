// Feeds arbitrary text to the JSON readers of routes: the junction record, the route element and the routing
// settings. A reader never throws; what it accepts is written, read back and written again to the same text.
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"

#include "Fuzz/Support/FuzzRoots.h"
#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/Json/JSONObject.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
std::string Text(const Root::JSONObject& json)
{
    return json.ToCString().GetBuffer();
}

// Written, read back from its text, and written again: the same text both times.
template <class Record> void RequireRoundTrip(const Record& record)
{
    Root::JSONObject written;
    record.SerializeToJson(written);
    Root::JSONObject again;
    if (!again.Load(Text(written).c_str()))
        std::abort();
    Record read;
    if (!read.DeserializeFromJson(again))
        std::abort();
    Root::JSONObject rewritten;
    read.SerializeToJson(rewritten);
    if (Text(written) != Text(rewritten))
        std::abort();
}

void Junction(Root::JSONObject& json)
{
    Routing::CJunctionBaseData junction;
    if (junction.DeserializeFromJson(json))
        RequireRoundTrip(junction);
}

void Element(Root::JSONObject& json)
{
    RouteCompute::Track::CWPPartElementCommon element;
    if (element.DeserializeFromJson(json))
        RequireRoundTrip(element);
}

// The avoided roads are looked up in the maps of a running map manager without maps.
MapReader::ISDKMapReader& Maps()
{
    static const std::shared_ptr<MapReader::MapManagerImpl> manager = []
    {
        MorvaFuzz::CFuzzRoots::Get();
        auto instance = MapReader::MapManagerImpl::Create();
        instance->Initialize();
        return instance;
    }();
    return manager->Facade();
}

void Settings(Root::JSONObject& json)
{
    Library::CFuture<Routing::CRoutingSettings> read = Routing::CRoutingSettings::DeserializeFromJson(json, Maps());
    if (!read.IsReady())
        std::abort();
    if (read.HasException())
        return;
    Root::JSONObject written;
    read.GetValue().SerializeToJson(written);
    Library::CFuture<Routing::CRoutingSettings> again = Routing::CRoutingSettings::DeserializeFromJson(written, Maps());
    if (!again.IsReady() || again.HasException())
        std::abort();
    Root::JSONObject rewritten;
    again.GetValue().SerializeToJson(rewritten);
    if (Text(written) != Text(rewritten))
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (void (*reader)(Root::JSONObject&) : {Junction, Element, Settings})
    {
        Root::JSONObject json;
        if (!json.Load(text.c_str(), text.size()))
            return 0;
        reader(json);
    }
    return 0;
}
