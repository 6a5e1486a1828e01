/*
 * Lists the watched places around the vehicle, starting afresh on each run. AnalyzerTask reads the
 * tiles around the location that PrepareParams stored, Select filters their POIs and asks for two
 * texts per place, and the last step puts both together and hands the list to Notify. Select
 * returns its future into the chain of AnalyzerTask, so a failed name read reaches the same
 * failure handler as a failed tile query. m_lastValue carries the published list over to the next
 * run.
 */
#include "Navigation/Source/Analyzers/Pois/CPoisAnalyzer.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <utility>

namespace Navigation
{
namespace
{
const CWarningSettings& Settings()
{
    return Root::CSingleton<CWarningSettings>::ref();
}

using NameRead = Library::CFuture<Root::CString>;
}  // namespace

void CPoisAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&&)
{
    m_location = Services().position.GetLocation().SnappedOrRaw();
}

void CPoisAnalyzer::AnalyzerTask()
{
    if (!m_location.IsValid())
    {
        Notify({});
        return;
    }
    const std::shared_ptr<CPoisAnalyzer> self = SharedSelf<CPoisAnalyzer>();
    Started();
    const Library::LONGPOSITION at = m_location.m_position.l();
    // A single point, grown to a rectangle. Tiles can reach beyond it, so Select measures the
    // distance of each POI itself.
    Library::LONGRECT around(at.lX, at.lY, at.lX, at.lY);
    around.GrowByDistance(static_cast<double>(Settings().m_maxPoisDistance.load()));
    ReadPoiTiles(Services().mapReader, around, Services().dispatcher)
        .Then(
            "PoisSelection",
            [self](Library::CFuture<std::vector<PoiRead>> read) { return self->Select(read.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "PoisFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

Library::CFuture<Library::CVoid> CPoisAnalyzer::Select(std::vector<PoiRead> tiles)
{
    // Copied once, so a change of the settings during the run does not split the tiles between two
    // choices.
    const std::set<MapReader::EPoiType> watched = Settings().PoisGetPoiCategories();
    std::vector<MapReader::IPoi::Ptr> kept;
    for (PoiRead& tile : tiles)
    {
        Root::Enumerator<MapReader::IPoi::Ptr> pois = tile.GetValue();
        if (!pois)
        {
            MORVA_LOG(Error) << "Mapreader interface returned null poi rect!!";
            continue;
        }
        while (const MapReader::IPoi::Ptr poi = pois->GetNext())
        {
            // Map units, longitude and latitude alike, as the distance setting is compared.
            const double distance = Library::Geometry::EuclideanDistance(poi->GetPosition(), m_location.m_position.l());
            // The limit itself is inside: a place 300 units east and 400 north is 500 away and
            // passes a limit of 500.
            if (distance <= static_cast<double>(Settings().m_maxPoisDistance.load()) &&
                watched.contains(poi->GetCategory()))
                kept.push_back(poi);
        }
    }
    // There are no names to wait for: the list is published at once, and the ready future
    // completes the chain.
    if (kept.empty())
    {
        Notify({});
        return Library::MakeReadyFuture();
    }
    // Two entries per place, name then brand name, so place i has 2i and 2i + 1; of three places
    // the last one's are 4 and 5.
    std::vector<NameRead> names;
    names.reserve(2 * kept.size());
    for (const MapReader::IPoi::Ptr& poi : kept)
    {
        names.push_back(NameText(poi->GetName(), Services().commonPool));
        names.push_back(NameText(poi->GetBrandName(), Services().commonPool));
    }
    const std::shared_ptr<CPoisAnalyzer> self = SharedSelf<CPoisAnalyzer>();
    return Library::WhenAll(names.begin(), names.end())
        .Then(
            "PoisAssembly",
            [self, kept = std::move(kept)](Library::CFuture<std::vector<NameRead>> read)
            {
                std::vector<NameRead> texts = read.GetValue();
                std::vector<CPoiInfo> list;
                list.reserve(kept.size());
                for (size_t i = 0; i < kept.size(); ++i)
                {
                    const MapReader::IPoi& poi = *kept[i];
                    // A name that failed to read throws here and the whole list is given up. The
                    // distance stays 0, since none is measured along a road.
                    list.push_back({poi.GetMapIso(), poi.GetId(), poi.GetPosition(), texts[2 * i].GetValue(),
                                    texts[2 * i + 1].GetValue(), 0, poi.GetCategory(), poi.GetGroup()});
                }
                self->Notify(std::move(list));
                return Library::CVoid{};
            },
            Services().dispatcher);
}

void CPoisAnalyzer::Notify(std::vector<CPoiInfo> pois)
{
    PublishChanged("PoisPublish", std::move(pois), m_lastValue, Signals().m_poisChanged);
}

void CPoisAnalyzer::NotifyWithLastValue(bool reset)
{
    Signals().m_poisChanged.emit(reset ? std::vector<CPoiInfo>() : m_lastValue);
}
}  // namespace Navigation
