#pragma once

#include "MorvaServices/ContentCatalogue.h"
#include "MorvaServices/ServicesServer.h"
#include "Support/Servers/LoopbackHttpServer.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace MorvaTest
{
// The content server on the loopback server: Tools/MorvaServices' answers (ContentAnswers.h) over a catalogue, each
// path's reply passed through the change a test sets for it (a transfer cut short, other bytes, silence).
//
//   ContentServer content(ContentServer::BuildContent());
//   content.Change("/files/mco.osm.2016.03/mco.l2g", [](HttpReply reply) { reply.cutAfter = 100; return reply; });
//   productServer.OverrideServerUrl(content.Origin().c_str());
class ContentServer
{
public:
    using Change = std::function<HttpReply(HttpReply)>;

    explicit ContentServer(std::shared_ptr<const MorvaServices::ContentCatalogue> catalogue);

    // The build's content (BuildPaths.h): its catalogue description and maps, the maps of the storage folders
    // before searched first, read once per set of folders.
    static std::shared_ptr<const MorvaServices::ContentCatalogue>
    BuildContent(const std::vector<std::filesystem::path>& before = {});

    // "http://127.0.0.1:PORT".
    std::string Origin() const;
    // The path's replies from now on go through the change; an empty change serves them as they are.
    void SetChange(const std::string& path, Change change);
    // Another catalogue from now on.
    void Serve(std::shared_ptr<const MorvaServices::ContentCatalogue> catalogue);
    const LoopbackHttpServer& Server() const { return m_server; }

private:
    HttpReply Reply(const std::string& path, const HttpRecordedRequest& request);

    LoopbackHttpServer m_server;
    std::mutex m_mutex;
    std::map<std::string, MorvaServices::PathHandler> m_answers;
    std::map<std::string, Change> m_changes;
};
}  // namespace MorvaTest
