// The loopback server of the online services' recorded answers, for trying the host's online commands and for their
// tests:
//
//   MorvaServices --port N [--failing] DATA
//
// serves on 127.0.0.1:N (a free port for 0) until it is interrupted (SIGINT or SIGTERM), answering the online search service's requests
// with the files of the folder DATA: GET "/v0/api/autocomplete" with "autocomplete.json", GET "/v0/api/details" with
// "detail-poi.json" for a result id, "detail-category.json" for a POI category and "detail-group.json" for a group,
// the parking service's GET "/api/search" with "parking.json", and the fuel-prices service's POSTs
// "/api/FuelStation/Nearby" and "/api/FuelStation/OnRoute" with "nearby.json" and "onroute.json", the incidents
// service's POST "/api/speedcam/inarea" with "inarea.json" and the floating-car-data upload's POST "/fcd/messages"
// with 201, and the online session's token POST "/oauth2/token" with "token.json", each once the request is as its
// service takes it (else 400 with the reason). A folder DATA that holds a catalogue description "catalogue.json" and
// a maps storage folder "maps" is served as the content server too: its catalogue of map groups and packages, the
// installations and the package files (ContentAnswers.h). With --failing it answers every one of its paths with 503,
// as a server that is failing does. It prints "serving DATA on http://127.0.0.1:N" once it serves, with the port it
// got.
// Wrong words print the usage and exit 2.

#include "MorvaServices/ContentAnswers.h"
#include "MorvaServices/RecordedAnswers.h"
#include "MorvaServices/ServicesServer.h"

#include <pthread.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace
{
constexpr const char* kUsage = "usage: MorvaServices --port N [--failing] DATA\n"
                               "Serves the recorded answers of the online services in the folder DATA on "
                               "127.0.0.1:N (a free port for 0) until interrupted; with --failing, 503 for each.\n";

// The port of the words, or -1 when they name none.
int ReadPort(const std::string& word)
{
    if (word.empty() || word.size() > 5 || word.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int port = std::stoi(word);
    return port <= 65535 ? port : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool failing = argc == 5 && std::string(argv[3]) == "--failing";
    if ((argc != 4 && !failing) || std::string(argv[1]) != "--port")
    {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const int port = ReadPort(argv[2]);
    if (port < 0)
    {
        std::fprintf(stderr, "\"%s\" is no port\n\n%s", argv[2], kUsage);
        return 2;
    }
    const char* const folder = argv[argc - 1];
    const std::filesystem::path data = folder;
    std::error_code error;
    const bool content = std::filesystem::is_regular_file(data / "catalogue.json", error);
    bool recorded = false;
    for (const char* file : {"autocomplete.json", "parking.json", "nearby.json", "inarea.json", "token.json"})
        recorded = recorded || std::filesystem::is_regular_file(data / file, error);
    if (!content && !recorded)
    {
        std::fprintf(stderr,
                     "\"%s\" holds no autocomplete.json, parking.json, nearby.json, inarea.json, token.json nor "
                     "catalogue.json\n\n%s",
                     folder, kUsage);
        return 2;
    }
    std::map<std::string, MorvaServices::PathHandler> answers = MorvaServices::RecordedAnswers(data);
    if (content)
    {
        try
        {
            answers.merge(MorvaServices::ContentAnswers(
                std::make_shared<MorvaServices::ContentCatalogue>(data / "catalogue.json", std::vector{data / "maps"})));
        }
        catch (const std::exception& exception)
        {
            std::fprintf(stderr, "the catalogue of \"%s\" cannot be served: %s\n", folder, exception.what());
            return 1;
        }
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Blocked before the server's threads start, so that they inherit it and the signal waits for sigwait.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    const MorvaServices::CServicesServer server(port, failing ? MorvaServices::FailingAnswers(answers) : answers);
    if (!server.IsRunning())
    {
        std::fprintf(stderr, "port %d could not be bound\n", port);
        return 1;
    }
    std::printf("serving %s on http://127.0.0.1:%d\n", folder, server.Port());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}
