// The loopback server of the online services' recorded answers, for trying the host's online commands and for their
// tests:
//
//   MorvaServices --port N [--failing] DATA [DATA...]
//
// serves on 127.0.0.1:N (a free port for 0) until it is interrupted (SIGINT or SIGTERM), answering the online search service's requests
// with the files of the folder DATA: GET "/v0/api/autocomplete" with "autocomplete.json", GET "/v0/api/details" with
// "detail-poi.json" for a result id, "detail-category.json" for a POI category and "detail-group.json" for a group,
// the parking service's GET "/api/search" with "parking.json", and the fuel-prices service's POSTs
// "/api/FuelStation/Nearby" and "/api/FuelStation/OnRoute" with "nearby.json" and "onroute.json", the incidents
// service's POST "/api/speedcam/inarea" with "inarea.json" and the floating-car-data upload's POST "/fcd/messages"
// with 201, and the online session's token POST "/oauth2/token" with "token.json", each once the request is as its
// service takes it (else 400 with the reason). A folder DATA that holds a catalogue description "catalogue.json"
// with a maps storage folder "maps" and a voices storage folder "voices" is served as the content server too: its
// catalogue of map groups, map packages and voice packages, the installations and the package files
// (ContentAnswers.h). Of several folders, a path is answered by the first that serves it. With --failing it answers
// every one of its paths with 503, as a server that is failing does. It prints "serving DATA on
// http://127.0.0.1:N" once it serves, with the port it got.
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
constexpr const char* kUsage = "usage: MorvaServices --port N [--failing] DATA [DATA...]\n"
                               "Serves the recorded answers of the online services in the folders DATA on "
                               "127.0.0.1:N (a free port for 0) until interrupted; with --failing, 503 for each.\n";

// The port of the words, or -1 when they name none.
int ReadPort(const std::string& word)
{
    if (word.empty() || word.size() > 5 || word.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int port = std::stoi(word);
    return port <= 65535 ? port : -1;
}

// The answers of one DATA folder merged into answers, where the paths of a folder before keep theirs: 0, or after
// the reason on the standard error 2 for a folder that holds nothing to serve and 1 for a catalogue that cannot be
// served.
int AddFolder(const char* folder, std::map<std::string, MorvaServices::PathHandler>& answers)
{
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
    if (recorded)
        answers.merge(MorvaServices::RecordedAnswers(data));
    if (!content)
        return 0;
    try
    {
        answers.merge(MorvaServices::ContentAnswers(std::make_shared<MorvaServices::ContentCatalogue>(
            data / "catalogue.json", std::vector{data / "maps"}, std::vector{data / "voices"})));
    }
    catch (const std::exception& exception)
    {
        std::fprintf(stderr, "the catalogue of \"%s\" cannot be served: %s\n", folder, exception.what());
        return 1;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    const bool failing = argc >= 5 && std::string(argv[3]) == "--failing";
    const int firstFolder = failing ? 4 : 3;
    if (argc <= firstFolder || std::string(argv[1]) != "--port")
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
    std::map<std::string, MorvaServices::PathHandler> answers;
    std::string folders;
    for (int at = firstFolder; at < argc; ++at)
    {
        if (const int failure = AddFolder(argv[at], answers); failure != 0)
            return failure;
        folders += (folders.empty() ? "" : " ") + std::string(argv[at]);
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
    std::printf("serving %s on http://127.0.0.1:%d\n", folders.c_str(), server.Port());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}
