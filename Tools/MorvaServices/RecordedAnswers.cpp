#include "MorvaServices/RecordedAnswers.h"

#include <fstream>
#include <iterator>
#include <string>

namespace MorvaServices
{
namespace
{
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The detail file that answers a request: by the query parameter that names what it asks for.
std::string DetailFile(const std::shared_ptr<CLowHttpConnection>& connection)
{
    if (!connection->Get("poiCategory").empty())
        return "detail-category.json";
    if (!connection->Get("poiGroup").empty())
        return "detail-group.json";
    return "detail-poi.json";
}
}  // namespace

void ServeRecordedAnswers(const std::shared_ptr<CLowHttpServer>& server, const std::filesystem::path& data)
{
    CLowHttp::HttpServerAddHandler(server, "/v0/api/autocomplete",
                                   [data](std::shared_ptr<CLowHttpConnection> connection)
                                   {
                                       connection->Set("mimeType", "application/json");
                                       *connection << FileText(data / "autocomplete.json");
                                   });
    CLowHttp::HttpServerAddHandler(server, "/v0/api/details",
                                   [data](std::shared_ptr<CLowHttpConnection> connection)
                                   {
                                       connection->Set("mimeType", "application/json");
                                       *connection << FileText(data / DetailFile(connection));
                                   });
    CLowHttp::HttpServerAddHandler(server, "/api/search",
                                   [data](std::shared_ptr<CLowHttpConnection> connection)
                                   {
                                       connection->Set("mimeType", "application/json");
                                       *connection << FileText(data / "parking.json");
                                   });
}
}  // namespace MorvaServices
