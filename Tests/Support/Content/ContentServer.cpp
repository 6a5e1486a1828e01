/*
 * Puts a content catalogue behind the loopback server. Serve registers each path the catalogue
 * answers, and each request then goes through Reply, which picks the handler, converts the request
 * and the answer between the two libraries' types, and applies the change a test has set for that
 * path. The handlers and changes are shared between the test and the server's callbacks, so both
 * are touched only under the mutex.
 */
#include "Support/Content/ContentServer.h"

#include "MorvaServices/ContentAnswers.h"
#include "Support/Environment/BuildPaths.h"

#include <utility>

namespace MorvaTest
{
namespace
{
constexpr const char* kFiles = "/files/";

MorvaServices::ServedRequest Served(const HttpRecordedRequest& request)
{
    MorvaServices::ServedRequest served;
    served.method = request.method;
    const size_t query = request.target.find('?');
    served.path = request.target.substr(0, query);
    // Without a '?' find gives npos: substr above then takes the whole target, and the query stays
    // empty. "/a?b=1" splits into "/a" and "b=1".
    served.query = query == std::string::npos ? std::string() : request.target.substr(query + 1);
    served.contentType = request.Header("content-type");
    served.body = request.body;
    for (const auto& [name, value] : request.headers)
        served.headers.emplace(name, value);
    return served;
}

HttpReply ReplyOf(const MorvaServices::ServedAnswer& answer)
{
    std::vector<std::pair<std::string, std::string>> headers = answer.headers;
    headers.emplace_back("Content-Type", answer.contentType);
    return HttpReply::Answer(answer.status, answer.body, std::move(headers));
}
}  // namespace

ContentServer::ContentServer(std::shared_ptr<const MorvaServices::ContentCatalogue> catalogue)
{
    Serve(std::move(catalogue));
}

std::shared_ptr<const MorvaServices::ContentCatalogue>
ContentServer::BuildContent(const std::vector<std::filesystem::path>& before)
{
    static std::mutex mutex;
    static std::map<std::vector<std::filesystem::path>, std::shared_ptr<const MorvaServices::ContentCatalogue>> read;
    std::lock_guard lock(mutex);
    // A reference to the map's slot, so the assignment below fills the cache. The slot is null on
    // the first request for this list of folders, and stays null if reading the catalogue throws,
    // so the next call tries again. The same folders in another order are another key.
    std::shared_ptr<const MorvaServices::ContentCatalogue>& catalogue = read[before];
    if (!catalogue)
    {
        std::vector<std::filesystem::path> maps = before;
        maps.push_back(ContentFolder() / "maps");
        catalogue = std::make_shared<MorvaServices::ContentCatalogue>(ContentFolder() / "catalogue.json", maps);
    }
    return catalogue;
}

std::string ContentServer::Origin() const
{
    return m_server.Url("");
}

void ContentServer::SetChange(const std::string& path, Change change)
{
    std::lock_guard lock(m_mutex);
    // An empty function takes the path's change away, and the plain answer is served again.
    if (change)
        m_changes[path] = std::move(change);
    else
        m_changes.erase(path);
}

void ContentServer::Serve(std::shared_ptr<const MorvaServices::ContentCatalogue> catalogue)
{
    std::map<std::string, MorvaServices::PathHandler> answers = MorvaServices::ContentAnswers(catalogue);
    std::vector<std::string> paths;
    for (const auto& [path, handler] : answers)
        paths.push_back(path);
    std::vector<const MorvaServices::ContentPackage*> packages = catalogue->AllPackages();
    for (const MorvaServices::ContentPackage& voice : catalogue->Voices())
        packages.push_back(&voice);
    for (const MorvaServices::ContentPackage* package : packages)
    {
        for (const MorvaServices::ContentFile& file : package->files)
            paths.push_back(kFiles + file.path);
    }
    {
        // The answers are in place before the paths are registered, so a request for a new path
        // finds its handler.
        std::lock_guard lock(m_mutex);
        m_answers = std::move(answers);
    }
    // The loopback server serves exact paths: each file's path is served by the files' answer.
    for (const std::string& path : paths)
        m_server.Serve(path, [this, path](const HttpRecordedRequest& request) { return Reply(path, request); });
}

HttpReply ContentServer::Reply(const std::string& path, const HttpRecordedRequest& request)
{
    MorvaServices::PathHandler answer;
    Change change;
    {
        std::lock_guard lock(m_mutex);
        // File paths share the one "/files" handler, while changes are looked up by the full path:
        // a change for "/files/x/a" leaves "/files/x/b" alone.
        const auto found = m_answers.find(path.rfind(kFiles, 0) == 0 ? "/files" : path);
        if (found == m_answers.end())
            return HttpReply::Answer(404, "not served");
        // Handler and change are copied so that they run after the lock is released; a change that
        // calls SetChange would otherwise block on the mutex its own thread holds.
        answer = found->second;
        if (const auto changed = m_changes.find(path); changed != m_changes.end())
            change = changed->second;
    }
    // The handler runs even when the change then discards its reply, so whatever the handler does
    // for the request still happens.
    const HttpReply reply = ReplyOf(answer(Served(request)));
    return change ? change(reply) : reply;
}
}  // namespace MorvaTest
