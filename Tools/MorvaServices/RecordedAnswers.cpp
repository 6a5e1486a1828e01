/*
 * Builds the table of URL paths and handlers that the server answers from. A handler returns the
 * text of a recorded file or, for the upload, a bare 201; the checked ones first run a request
 * check and answer 400 with its reason. Files are read anew for each request, so a changed file
 * shows in the next answer. The server may call handlers on several threads at once, which works
 * because they only read what they captured.
 */
#include "MorvaServices/RecordedAnswers.h"

#include "MorvaServices/RequestChecks.h"

#include <fstream>
#include <iterator>
#include <string>

namespace MorvaServices
{
namespace
{
// A file that cannot be opened yields no characters, so the caller still answers 200, with an
// empty body.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The detail file that answers a request: by the query parameter that names what it asks for.
std::string DetailFile(const std::string& query)
{
    // The first match wins: a query with both parameters gets the category file.
    if (query.find("poiCategory=") != std::string::npos)
        return "detail-category.json";
    if (query.find("poiGroup=") != std::string::npos)
        return "detail-group.json";
    return "detail-poi.json";
}

// The file of the folder once the request is as the service takes it; a refusal with the reason else.
PathHandler CheckedFile(const std::filesystem::path& file, std::string (*fault)(const ServedRequest&))
{
    // Both are captured by value, since the handler runs long after this call has returned.
    return [file, fault](const ServedRequest& request)
    {
        if (const std::string why = fault(request); !why.empty())
            return ServedAnswer{400, "text/plain", why + "\n"};
        return ServedAnswer{200, "application/json", FileText(file)};
    };
}
}  // namespace

std::map<std::string, PathHandler> RecordedAnswers(const std::filesystem::path& data)
{
    return {
        {"/v0/api/autocomplete",
         [data](const ServedRequest&) {
             return ServedAnswer{200, "application/json", FileText(data / "autocomplete.json")};
         }},
        {"/v0/api/details",
         [data](const ServedRequest& request) {
             return ServedAnswer{200, "application/json", FileText(data / DetailFile(request.query))};
         }},
        {"/api/search",
         [data](const ServedRequest&) {
             return ServedAnswer{200, "application/json", FileText(data / "parking.json")};
         }},
        {"/api/FuelStation/Nearby", CheckedFile(data / "nearby.json", &NearbyRequestFault)},
        {"/api/FuelStation/OnRoute", CheckedFile(data / "onroute.json", &RouteRequestFault)},
        {"/api/speedcam/inarea", CheckedFile(data / "inarea.json", &IncidentsRequestFault)},
        {"/fcd/messages",
         [](const ServedRequest& request)
         {
             // Not made with CheckedFile, whose success is always 200 with a file's text.
             if (const std::string why = FcdRequestFault(request); !why.empty())
                 return ServedAnswer{400, "text/plain", why + "\n"};
             return ServedAnswer{201, "text/plain", ""};
         }},
        {"/oauth2/token", CheckedFile(data / "token.json", &TokenRequestFault)},
    };
}

std::map<std::string, PathHandler> FailingAnswers(const std::map<std::string, PathHandler>& answers)
{
    std::map<std::string, PathHandler> failing;
    // Only the paths are taken over; the given handlers are never called, so no request check
    // runs.
    for (const auto& [path, answer] : answers)
        failing[path] = [](const ServedRequest&) { return ServedAnswer{503, "text/plain", "the server is failing\n"}; };
    return failing;
}
}  // namespace MorvaServices
