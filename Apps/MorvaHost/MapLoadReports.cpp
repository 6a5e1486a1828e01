/*
 * Resolves package ids to map codes, has the map manager load or unload them in one call, and
 * prints the manager's signals under the catalogue's package names. Ids are resolved first, so an
 * unknown one throws before any map is touched. The listener is built, used and destroyed inside
 * one call on the engine thread, and its failure flag becomes the result.
 */
#include "MorvaHost/MapLoadReports.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageLookup.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/MapPackageState.h"

#include <cstdio>
#include <map>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
// The words that follow "not loaded: ". A status without a case of its own gives "unknown", so a
// new one needs a case here to be told apart.
const char* FailureName(MapReader::EMapReaderLoadStatus status)
{
    switch (status)
    {
    case MapReader::EMapReaderLoadStatus::NotFound:
        return "no map folder";
    case MapReader::EMapReaderLoadStatus::Superseded:
        return "a newer map folder is used";
    case MapReader::EMapReaderLoadStatus::FilesUnbound:
        return "its files cannot be bound";
    case MapReader::EMapReaderLoadStatus::HeaderRefused:
        return "its header was refused";
    case MapReader::EMapReaderLoadStatus::FileRefused:
        return "a file was refused";
    default:
        return "unknown";
    }
}

// The map manager's reports while it lives, on the engine thread, printed by the catalogue's packages.
class CMapLoadReports : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    CMapLoadReports(const CContentSession& session, const Online::MapPackages& catalogue)
        : m_session(session), m_catalogue(catalogue)
    {
        MapReader::MapSignals& signals = session.Maps().m_signals;
        signals.MapsLoaded.connect(this, &CMapLoadReports::OnLoaded);
        signals.MapsLoadFailed.connect(this, &CMapLoadReports::OnLoadFailed);
        signals.MapsDidRelease.connect(this, &CMapLoadReports::OnReleased);
        signals.MapsReleaseFailed.connect(this, &CMapLoadReports::OnReleaseFailed);
    }
    // Disconnects while the members still exist. The base class destructor runs only after they
    // are gone, which would be too late for a slot that reads the catalogue.
    ~CMapLoadReports() override { disconnect_all(); }

    bool Failed() const { return m_bFailed; }

private:
    void OnLoaded(const MapReader::MapList& maps) { Report(maps, "loaded"); }
    void OnReleased(const MapReader::MapList& maps) { Report(maps, "unloaded"); }
    void OnReleaseFailed(const MapReader::MapList& maps)
    {
        for (const auto& [code, online] : maps)
            Failure(code, online, "not unloaded: it was not loaded");
    }
    void OnLoadFailed(const MapReader::MapLoadFailures& maps)
    {
        for (const auto& [code, status, online] : maps)
            Failure(code, online, std::string("not loaded: ") + FailureName(status));
    }

    // "deu-west (deu01)" for a code that belongs to a package, and the bare code when the
    // catalogue has no package for it.
    std::string Name(const Library::CIso& code) const
    {
        const Online::MapPackage* package = Online::FindMapPackageOfCode(m_catalogue, code);
        return package ? std::string(package->mId.GetBuffer()) + " (" + code.GetText() + ")" : code.GetText();
    }
    void Failure(const Library::CIso& code, bool bOnline, const std::string& what)
    {
        // Online maps are passed over here and in Report: they print nothing and do not make the
        // command fail.
        if (bOnline)
            return;
        std::printf("%s %s\n", Name(code).c_str(), what.c_str());
        m_bFailed = true;
    }
    // Each package, then each country whose regions are now all alike.
    void Report(const MapReader::MapList& maps, const char* what)
    {
        // Keyed by the country's id, so a country is printed once however many of its regions the
        // signal names, and after all of the region lines. With deu01 and deu02 in one list and
        // the whole country now loaded, two package lines come first and then a single "loaded
        // deu, all its regions".
        std::map<std::string, const Online::MapPackage*> countries;
        for (const auto& [code, online] : maps)
        {
            if (online)
                continue;
            std::printf("%s %s\n", what, Name(code).c_str());
            const Online::MapPackage* package = Online::FindMapPackageOfCode(m_catalogue, code);
            // A code without a package, or a package for which no country is returned, adds no
            // country line.
            if (const Online::MapPackage* country =
                    package ? Online::CountryOfSameState(m_session.Loader(), m_session.Maps(), m_catalogue, *package)
                            : nullptr)
                countries[country->mId.GetBuffer()] = country;
        }
        for (const auto& [id, country] : countries)
            std::printf("%s %s, all its regions\n", what, id.c_str());
    }

    // Held by reference, so the session and the catalogue have to outlive the reports. In
    // LoadOrUnload both outlive the engine call.
    const CContentSession& m_session;
    const Online::MapPackages& m_catalogue;
    bool m_bFailed = false;
};
}  // namespace

bool LoadOrUnload(const CContentSession& session, const std::vector<std::string>& ids, bool bLoad)
{
    const Online::MapPackages catalogue = session.Catalogue();
    std::vector<Library::CIso> codes;
    for (const std::string& id : ids)
    {
        const Online::MapPackage* package = Online::FindMapPackage(catalogue, id.c_str());
        if (package == nullptr)
            throw std::runtime_error("the catalogue has no package \"" + id + "\"");
        const std::vector<Library::CIso> own = Online::MapCodesOf(*package);
        // One package may bring several map codes. Nothing removes duplicates, so an id given
        // twice puts its codes in the list twice.
        codes.insert(codes.end(), own.begin(), own.end());
    }
    bool bFailed = false;
    session.Engine().OnEngine(
        [&]
        {
            // Has to exist before the load or unload, since its constructor connects the slots.
            // Its flag is read right after the call, still on the engine thread, and so covers the
            // failures signalled by then.
            const CMapLoadReports reports(session, catalogue);
            if (bLoad)
                session.Maps().LoadMaps(codes);
            else
                session.Maps().UnloadMaps(codes);
            bFailed = reports.Failed();
        });
    return !bFailed;
}
}  // namespace MorvaHost
