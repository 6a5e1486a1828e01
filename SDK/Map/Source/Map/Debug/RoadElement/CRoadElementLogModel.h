#pragma once

#include <memory>
#include <sstream>
#include <string>

namespace MapReader
{
class ISDKMapReader;
class IMapServices;
}  // namespace MapReader

namespace Search
{
class IReverseSearchResult;
}  // namespace Search

namespace Map
{
// The developer's log of the road tapped on a map view: its identity and ends, routing attributes, the turns
// banned at its start junction, its speed now, its signposts and its lanes, as plain lines.
//
//   Map::CRoadElementLogModel log(facade, maps);
//   log.ClearLog();
//   log.Stream() << "Clicked: [" << x << ", " << y << "]\n";    // the view's own lines
//   log.Display(*result);                                       // blocks for each read
//
// Display waits for map reads that complete on the map reader's and the search module's workers, never on the
// calling thread. A read that fails leaves its lines out (with a log line) and the next steps go on. One thread.
class CRoadElementLogModel
{
public:
    // Both must outlive the log.
    CRoadElementLogModel(MapReader::ISDKMapReader& reader, std::shared_ptr<MapReader::IMapServices> maps);

    void ClearLog();
    std::string GetText() const { return m_stream.str(); }
    std::ostream& Stream() { return m_stream; }

    // Appends the lines of the result's road.
    void Display(Search::IReverseSearchResult& result);

private:
    MapReader::ISDKMapReader& m_reader;
    std::shared_ptr<MapReader::IMapServices> m_maps;
    std::ostringstream m_stream;
};
}  // namespace Map
