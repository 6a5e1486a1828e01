#pragma once

#include "MapReader/Source/MapReader/MapSignals.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace MorvaTest
{
// Writes down every report of a set of map signals as one line, in the order they come:
//
//   "loaded: aut deu wcl"       "failed: fra NotFound, ita HeaderRefused"
//   "status: Loaded; HeaderRefused ita: the map header names another country than its folder"
//   "will release: deu"         "did release: deu"         "release failed: xyz"
//
// A streamed map carries a "+". Used on the thread that emits.
class MapSignalRecorder : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    void Connect(MapReader::MapSignals& signals)
    {
        signals.MapsLoaded.connect(this, &MapSignalRecorder::OnLoaded);
        signals.MapsLoadFailed.connect(this, &MapSignalRecorder::OnLoadFailed);
        signals.MapsLoadStatus.connect(this, &MapSignalRecorder::OnLoadStatus);
        signals.MapsWillRelease.connect(this, &MapSignalRecorder::OnWillRelease);
        signals.MapsDidRelease.connect(this, &MapSignalRecorder::OnDidRelease);
        signals.MapsReleaseFailed.connect(this, &MapSignalRecorder::OnReleaseFailed);
    }

    static std::string StatusName(MapReader::EMapReaderLoadStatus status)
    {
        static const char* const names[] = {"Unknown",    "Loaded",       "NotFound",      "3",          "4",
                                            "Superseded", "FilesUnbound", "HeaderRefused", "FileRefused"};
        const auto index = static_cast<size_t>(status);
        return index < std::size(names) ? names[index] : std::to_string(index);
    }

    // The lines so far, which are forgotten.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    static std::string Code(const Library::CIso& iso, bool streamed)
    {
        return std::string(iso.GetText()) + (streamed ? "+" : "");
    }

    void OnLoaded(const MapReader::MapList& maps) { m_lines.push_back("loaded:" + Codes(maps)); }
    void OnLoadFailed(const MapReader::MapLoadFailures& failures)
    {
        std::string line = "failed:";
        for (const auto& [iso, status, streamed] : failures)
            line += (line.back() == ':' ? " " : ", ") + Code(iso, streamed) + " " + StatusName(status);
        m_lines.push_back(line);
    }
    void OnLoadStatus(const MapReader::MapLoadStatuses& statuses)
    {
        std::string line = "status:";
        for (const auto& [status, text, streamed] : statuses)
        {
            line += (line.back() == ':' ? " " : "; ") + StatusName(status) + (streamed ? "+" : "");
            if (!text.IsEmpty())
                line += std::string(" ") + text.GetBuffer();
        }
        m_lines.push_back(line);
    }
    void OnWillRelease(const MapReader::MapList& maps) { m_lines.push_back("will release:" + Codes(maps)); }
    void OnDidRelease(const MapReader::MapList& maps) { m_lines.push_back("did release:" + Codes(maps)); }
    void OnReleaseFailed(const MapReader::MapList& maps) { m_lines.push_back("release failed:" + Codes(maps)); }

    static std::string Codes(const MapReader::MapList& maps)
    {
        std::string codes;
        for (const auto& [iso, streamed] : maps)
            codes += " " + Code(iso, streamed);
        return codes;
    }

    std::vector<std::string> m_lines;
};
}  // namespace MorvaTest
