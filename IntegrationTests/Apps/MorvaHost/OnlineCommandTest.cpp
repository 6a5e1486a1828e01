/*
 * Runs the host program's "online" commands as a child process and checks its exit status, its
 * printed lines and the HTTP requests it sends. Two kinds of server answer it: one inside the test
 * that hands out replies set beforehand and records requests, and the separate services program,
 * started on a loopback port with a folder of recorded replies. With the services program the
 * order counts: start it, read its first line, run the host, stop it. The last tests send that
 * program raw HTTP requests and bad command lines and compare the reasons it gives.
 */
#include "Apps/MorvaHost/HostRefusals.h"
#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Servers/LoopbackHttpServer.h"
#include "Support/Servers/LoopbackSocket.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using MorvaTest::HttpReply;

namespace
{
std::string RecordedReply(const std::string& name)
{
    // Nothing here reports a file that cannot be opened: the result is then an empty string, and
    // the test that serves it fails later, at the lines it expects the host to print.
    std::ifstream file(MorvaTest::SourceFolder() / "Tests/OnlineServices/OnlineSearch/Replies" / name);
    // Stream-buffer iterators copy the characters as they are; formatted reading would drop the
    // white space of the JSON.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string RecordedIncidents()
{
    std::ifstream file(MorvaTest::SourceFolder() / "Tests/OnlineServices/OnlineIncidents/Replies/inarea.json");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The loopback server's origin, as the command takes it.
std::string Origin(const MorvaTest::LoopbackHttpServer& server)
{
    // An empty path leaves the bare origin, to which the command adds a path of its own, such as
    // /v0/api/autocomplete for a search.
    return server.Url("");
}
}  // namespace

// The host asks the server for the text and prints the results the recorded reply holds.
TEST(OnlineCommandTest, SearchPrintsTheServersSuggestions)
{
    MorvaTest::LoopbackHttpServer server;
    // The path is registered without a query, although the request checked below carries one after
    // it.
    server.Serve("/v0/api/autocomplete", HttpReply::Answer(200, RecordedReply("autocomplete.json")));
    const MorvaTest::TempFolder data;
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"online", "search", "Brat sla", "--server", Origin(server)});
    // WEXITSTATUS has a meaning only for a process that exited by itself, so this is an ASSERT:
    // after a crash the later checks would read a meaningless code.
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    AppsTest::ExpectNoErrorLine(run);
    EXPECT_NE(run.output.find("results: 3\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Bratislava (kind 3) at 48.123450, 17.100000\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Null Island (kind 0) at 0.000000, 0.000000\n"), std::string::npos) << run.output;
    const std::vector<MorvaTest::HttpRecordedRequest> requests = server.Requests();
    // An ASSERT, because the next line indexes the first request; with none recorded it would read
    // past the end of the vector.
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 matches at the start only, so this compares a prefix and leaves
    // whatever follows "id=" open. The space of "Brat sla" is expected as %2b, a percent-encoded
    // plus sign, and the language as an empty value.
    EXPECT_EQ(requests[0].target.rfind("/v0/api/autocomplete?query=Brat%2bsla&lang=&id=", 0), 0u);
}

// The host asks the incidents service for the cameras of the first map's rectangle (Monaco) and prints what it
// answered.
TEST(OnlineCommandTest, CamerasPrintsTheServersCameras)
{
    MorvaTest::LoopbackHttpServer server;
    server.Serve("/api/speedcam/inarea", HttpReply::Answer(200, RecordedIncidents()));
    const MorvaTest::TempFolder data;
    // The command takes its rectangle from the map in the data folder. Without one it ends before
    // it sends a request, with the "holds no map" refusal that RefusalsSayWhy expects.
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"online", "cameras", "--server", Origin(server)});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    AppsTest::ExpectNoErrorLine(run);
    EXPECT_NE(run.output.find("cameras: 3\n"), std::string::npos) << run.output;
    // The expected text stops after "pair ", so the value printed there is left open.
    EXPECT_NE(run.output.find("  4101 at 48.208490, 16.372080: type 1, 50 km/h, heading 135, pair "), std::string::npos)
        << run.output;
    const std::vector<MorvaTest::HttpRecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/api/speedcam/inarea?version=2");
    // Coordinates travel as quoted text, with a space on both sides of the colon. Only the whole
    // degrees of the southern edge are compared, so the decimals may differ with the map's exact
    // rectangle.
    EXPECT_NE(requests[0].body.find(R"("latitudeFrom" : "43.)"), std::string::npos) << requests[0].body;
    // The rest of the header is not compared, only that it starts with the scheme's name and a
    // space.
    EXPECT_EQ(requests[0].Header("x-morva-authorization").rfind("MorvaHMAC ", 0), 0u);
}

// A success that is no list of cameras (a proxy's page) is a failed download, with its reason and a failing exit,
// not an area without cameras.
TEST(OnlineCommandTest, CamerasOfAReplyThatIsNoListFail)
{
    MorvaTest::LoopbackHttpServer server;
    server.Serve("/api/speedcam/inarea", HttpReply::Answer(200, "<html>bad gateway</html>"));
    const MorvaTest::TempFolder data;
    // The map is needed here too: without it the command would also exit with a failure, but for a
    // reason that has nothing to do with the reply.
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"online", "cameras", "--server", Origin(server)});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_NE(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_EQ(run.output.find("cameras: 0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the cameras download failed: incidents download failed: the reply is no list of speed "
                              "cameras"),
              std::string::npos)
        << run.output;
}

// The services program runs as a child of the test, which stops it by its id.
class CServicesProgram
{
public:
    // Starts the program with its standard output tied to a pipe that FirstLine reads. A failure
    // is not reported here: the process id stays or becomes -1, FirstLine then returns an empty
    // string and Stop returns -1, so a test has to check the first line before it relies on the
    // program.
    CServicesProgram(uint16_t port, const std::string& data)
    {
        int fds[2] = {-1, -1};
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the child in the order they are added, before the program starts: its
        // standard output becomes the write end of the pipe.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        // The child must not keep the read end. If it did, the pipe would still have a reader
        // after the test closed its own end, and the child's writes would not fail.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // The argument vector below holds bare pointers into this string, portText and data, so
        // they need to be named objects that live until posix_spawn has returned.
        const std::string program = MorvaTest::ServicesProgram().string();
        const std::string portText = std::to_string(port);
        // posix_spawn wants pointers to non-const characters but does not change them, hence the
        // casts. The closing nullptr marks the end of the list.
        std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--port"),
                                   const_cast<char*>(portText.c_str()), const_cast<char*>(data.c_str()), nullptr};
        // The program is started by its path, without a search through PATH, and inherits the
        // environment of the test.
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The test has to give up its copy of the write end. While it is open, a read would never
        // see the end of the stream, and FirstLine would hang if the program ended without
        // printing. This holds after a failed spawn as well.
        close(fds[1]);
        // The stream takes over the descriptor, so the fclose in the destructor closes the read
        // end too.
        m_pOutput = fdopen(fds[0], "r");
    }
    ~CServicesProgram()
    {
        // The child is ended while the pipe still has its reader. With the stream closed first, a
        // line it printed at that moment would meet a broken pipe. After an explicit Stop this
        // call does nothing more, and a test that leaves early through an ASSERT gets its child
        // stopped here.
        Stop();
        if (m_pOutput != nullptr)
            fclose(m_pOutput);
    }
    // A copy would signal and wait for the same process a second time and close the same stream
    // twice.
    CServicesProgram(const CServicesProgram&) = delete;
    CServicesProgram& operator=(const CServicesProgram&) = delete;

    // The first line it printed; empty when it printed none.
    std::string FirstLine()
    {
        // fgets blocks until the program has printed a line or closed its output, which makes this
        // call the test's way of waiting for the start. It keeps the newline and takes at most 511
        // characters; a longer line comes back cut. A second call would return the next line.
        std::array<char, 512> line{};
        return m_pOutput != nullptr && fgets(line.data(), line.size(), m_pOutput) != nullptr ? line.data() : "";
    }
    // Its wait status after SIGTERM.
    int Stop()
    {
        // This guard keeps kill away from ids that are not a single process: -1 would signal every
        // process the user may signal, and 0 the test's own group. It also lets Stop be called
        // again, which returns the status kept from the first call.
        if (m_pid <= 0)
            return m_nStatus;
        kill(m_pid, SIGTERM);
        // Waiting collects the child, so it does not stay behind as a zombie, and returns only
        // once it has ended. A new program can therefore be started on the same port afterwards,
        // as the fuel test does.
        waitpid(m_pid, &m_nStatus, 0);
        m_pid = -1;
        return m_nStatus;
    }

private:
    pid_t m_pid = -1;
    FILE* m_pOutput = nullptr;
    // Stays -1 until a child has been waited for.
    int m_nStatus = -1;
};

// The services program serving one folder of recorded replies on an unused port.
struct CServedReplies
{
    // Members are initialised in the order they are declared, not in the order of this list:
    // origin is built from port, and program needs both port and replies. Keep program declared
    // last; it is then also destroyed first, so the child is stopped while the other members still
    // exist.
    explicit CServedReplies(const std::string& service)
        : port(MorvaTest::UnusedLoopbackPort()), origin("http://127.0.0.1:" + std::to_string(port)),
          replies((MorvaTest::SourceFolder() / "Tests/OnlineServices" / service / "Replies").string()),
          program(port, replies)
    {
    }
    // The first line it printed, which should say it serves the folder at the origin.
    std::string Said() { return program.FirstLine(); }
    // The newline at the end is part of the comparison, because fgets leaves it in the line that
    // Said returns.
    std::string Serving() const { return "serving " + replies + " on " + origin + "\n"; }

    const uint16_t port;
    const std::string origin;
    const std::string replies;
    CServicesProgram program;
};

// The services program answers the host from the recorded replies.
TEST(OnlineCommandTest, SearchAgainstTheServicesProgram)
{
    CServedReplies services("OnlineSearch");
    // Reading the line comes before the host runs, so the host does not start asking while the
    // program is still starting up. If the program failed to start, the empty line ends the test
    // here.
    ASSERT_EQ(services.Said(), services.Serving());
    const std::string& origin = services.origin;

    const MorvaTest::TempFolder data;
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"online", "search", "Monte", "--server", origin});
    // Stopped by hand, not by the destructor, because the status is checked: it must be a normal
    // exit with 0. A program that simply died of SIGTERM would make WIFEXITED false.
    const int stopped = services.program.Stop();
    EXPECT_TRUE(WIFEXITED(stopped) && WEXITSTATUS(stopped) == 0) << stopped;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    // The search was for "Monte", yet Bratislava is expected: the program answers with the
    // recorded reply whatever the text is.
    EXPECT_NE(run.output.find("Bratislava (kind 3) at 48.123450, 17.100000\n"), std::string::npos) << run.output;
}

// The services program answers the host's parking query from the recorded answer; the signed request reaches it.
TEST(OnlineCommandTest, ParkingAgainstTheServicesProgram)
{
    CServedReplies services("OnlineParking");
    ASSERT_EQ(services.Said(), services.Serving());
    const std::string& origin = services.origin;

    const MorvaTest::TempFolder data;
    const AppsTest::HostRun run =
        AppsTest::RunHost(data, {"online", "parking", "48.14816, 17.10674", "--server", origin});
    services.program.Stop();
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    AppsTest::ExpectNoErrorLine(run);
    EXPECT_NE(run.output.find("places: 3\n"), std::string::npos) << run.output;
    // The names hold letters outside ASCII and are compared byte by byte, so this source has to
    // stay in the encoding the host prints.
    EXPECT_NE(run.output.find("  Garáže Eurovea (kind 1) free 2 (13 spaces) 0.83EUR / 1 hour\n"), std::string::npos)
        << run.output;
    // A place with nothing recorded for the last column prints "-" there, where the line above has
    // its price.
    EXPECT_NE(run.output.find("  Rybné námestie (kind 2) free 0 (0 spaces) -\n"), std::string::npos) << run.output;
}

// The services program answers the host's fuel-prices queries around a position and along a route from the recorded
// answers, once the request's body is as the service takes it.
TEST(OnlineCommandTest, FuelAgainstTheServicesProgram)
{
    CServedReplies services("OnlineFuelPrices");
    ASSERT_EQ(services.Said(), services.Serving());
    const std::string& origin = services.origin;

    const MorvaTest::TempFolder data;
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"online", "fuel", "48.14816, 17.10674", "--server", origin});
    services.program.Stop();
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("stations: 2\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  Slovnaft Einsteinova (Slovnaft) at 48.12901, 17.10744: petrol Natural 95 1.629 EUR; "
                              "diesel Diesel 1.529 EUR;\n"),
              std::string::npos)
        << run.output;
    // The station without a brand shows "-" in the brackets, and with no prices the line ends
    // right after the colon.
    EXPECT_NE(run.output.find("  OMV Panónska (-) at 48.10022, 17.09871:\n"), std::string::npos) << run.output;

    // Along a route: the station nearest to each point.
    CServicesProgram again(services.port, services.replies);
    ASSERT_NE(again.FirstLine(), "");
    const AppsTest::HostRun route =
        AppsTest::RunHost(data, {"online", "fuel", "48.14500, 17.12900; 48.22000, 17.39800", "--server", origin});
    again.Stop();
    ASSERT_TRUE(WIFEXITED(route.status)) << route.output;
    EXPECT_EQ(WEXITSTATUS(route.status), 0) << route.output;
    // The three lines are one string, so the count, the order of the stations and the absence of
    // other lines between them are checked together.
    EXPECT_NE(route.output.find("stations: 2\n"
                                "  OMV Mlynské nivy (OMV) at 48.14501, 17.12950: diesel MaxxMotion Diesel 1.689 EUR;\n"
                                "  Shell Senec (Shell) at 48.22010, 17.39810: lpg Autogas 0.799 EUR;\n"),
              std::string::npos)
        << route.output;
}

// The services program answers the host's signed incidents request for the map's rectangle from the recorded
// answer.
TEST(OnlineCommandTest, CamerasAgainstTheServicesProgram)
{
    CServedReplies services("OnlineIncidents");
    ASSERT_EQ(services.Said(), services.Serving());
    const std::string& origin = services.origin;

    const MorvaTest::TempFolder data;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(data).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    const AppsTest::HostRun run = AppsTest::RunHost(data, {"online", "cameras", "--server", origin});
    services.program.Stop();
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("cameras: 3\n"), std::string::npos) << run.output;
}

// The services program answers the host's signed incidents request for the area around a position, without a map,
// from the recorded answer.
TEST(OnlineCommandTest, IncidentsAgainstTheServicesProgram)
{
    CServedReplies services("OnlineIncidents");
    ASSERT_EQ(services.Said(), services.Serving());
    const std::string& origin = services.origin;

    const MorvaTest::TempFolder data;
    const AppsTest::HostRun run =
        AppsTest::RunHost(data, {"online", "incidents", "48.20849, 16.37208", "--server", origin});
    services.program.Stop();
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    AppsTest::ExpectNoErrorLine(run);
    // The area reaches 0.3 degrees from the position on each side: 48.20849 gives 47.908490 to
    // 48.508490, and 16.37208 gives 16.072080 to 16.672080. The lower corner is printed first,
    // latitude before longitude.
    EXPECT_NE(run.output.find("online incidents: 47.908490, 16.072080 to 48.508490, 16.672080 at " + origin + "\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("cameras: 3\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  4210 at 48.231150, 16.413770: type 3, 80 km/h, heading 90, pair "), std::string::npos)
        << run.output;
}

// The services program answers a POST only when it is as its service takes it, else 400 with the reason.
TEST(OnlineCommandTest, ServicesProgramRefusesPostsItDoesNotTake)
{
    // One request and a piece of the answer it must get. headers holds complete header lines, each
    // with its own line break at the end, since they are pasted into the request as they are. An
    // empty contentType leaves that header out. A said that starts with "20" means the request is
    // accepted; any other text is the reason of a refusal.
    struct TCase
    {
        std::string target;
        std::string method;
        std::string contentType;
        std::string headers;
        std::string body;
        std::string said;
    };
    // A body that is accepted, with five members, all of them text. The coordinates are whole
    // numbers of 1/100000 degree: 48.14816 is sent as 4814816 and 17.10674 as 1710674.
    const std::string nearby = R"({"DeviceId" : "d","Latitude" : "4814816","Limit" : "10","Longitude" : "1710674",)"
                               R"("Radius" : "5000"})";
    const std::string area = R"({"latitudeFrom" : "43.723000","latitudeTo" : "43.752000",)"
                             R"("longitudeFrom" : "7.409000","longitudeTo" : "7.440000"})";
    // The digest is just forty times the letter a, not computed from the body, and a row with it
    // expects 200 OK: what the rows test is the form of the header, not the signature's value.
    const std::string signedArea =
        "X-Morva-Authorization: MorvaHMAC 1714521600:" + std::string(40, 'a') + "\r\nAuthorization: Bearer token\r\n";
    const std::string fcdTarget = "/fcd/messages?timeout=60&api-version=2015-01";
    const std::string fcdHeaders =
        "Authorization: SharedAccessSignature sr=fcd&sig=x&se=1&skn=Sender\r\nBrokerProperties: "
        "{\"PartitionKey\":\"0123\"}\r\n";
    // Most refused rows change one thing in a request that is accepted, so the reason can be
    // traced to that change. Examples: Latitude as a number instead of text, "43" where
    // "43.723000" passes as degrees, or a missing header. For the fcd target the body's length
    // counts: 80 bytes are two records of 40 and pass, 41 leave one byte over and are refused.
    const TCase cases[] = {
        {"/api/FuelStation/Nearby", "POST", "application/json", "", nearby, "200 OK"},
        {"/api/FuelStation/Nearby", "GET", "", "", "", "the service takes POST, not GET"},
        {"/api/FuelStation/Nearby", "POST", "text/plain", "", nearby,
         "the body is no application/json but \"text/plain\""},
        {"/api/FuelStation/Nearby", "POST", "application/json", "", "{\"DeviceId\"", "the body is no JSON"},
        {"/api/FuelStation/Nearby", "POST", "application/json", "", R"({"DeviceId" : "d"})",
         "the body holds 1 members, not 5"},
        {"/api/FuelStation/Nearby", "POST", "application/json", "",
         R"({"DeviceId" : "d","Latitude" : 4814816,"Limit" : "10","Longitude" : "1710674","Radius" : "5000"})",
         "the body has no decimal integer text \"Latitude\""},
        {"/api/FuelStation/OnRoute", "POST", "application/json", "",
         R"({"DeviceId" : "d","Limit" : "1","Points" : [{"Latitude" : "4814816","Longitude" : "-1710674"}]})",
         "200 OK"},
        {"/api/FuelStation/OnRoute", "POST", "application/json", "",
         R"({"DeviceId" : "d","Limit" : "1","Points" : []})", "the route has no points"},
        {"/api/FuelStation/OnRoute", "POST", "application/json", "",
         R"({"DeviceId" : "d","Limit" : "1","Points" : [{"Latitude" : "4814816"}]})", "a point holds 1 members, not 2"},
        {"/api/FuelStation/OnRoute", "POST", "application/json", "", nearby, "the body has no array \"Points\""},
        {"/api/speedcam/inarea?version=2", "POST", "application/json", signedArea, area, "200 OK"},
        {"/api/speedcam/inarea?version=1", "POST", "application/json", signedArea, area,
         "the query is \"version=1\", not \"version=2\""},
        {"/api/speedcam/inarea?version=2", "POST", "application/json", signedArea,
         R"({"latitudeFrom" : "43","latitudeTo" : "43.752000","longitudeFrom" : "7.409000","longitudeTo" : "7.44"})",
         "the body has no degrees text \"latitudeFrom\""},
        {"/api/speedcam/inarea?version=2", "POST", "application/json", "Authorization: Bearer token\r\n", area,
         "\"X-Morva-Authorization\" is no \"MorvaHMAC T:DIGEST\" but \"\""},
        {"/api/speedcam/inarea?version=2", "POST", "application/json",
         "X-Morva-Authorization: MorvaHMAC 1714521600:" + std::string(40, 'a') + "\r\n", area,
         "\"Authorization\" carries no bearer token"},
        {fcdTarget, "POST", "application/octet-stream", fcdHeaders, std::string(80, 'r'), "201 Created"},
        {fcdTarget, "POST", "application/octet-stream", fcdHeaders, std::string(41, 'r'),
         "the body of 41 bytes is no whole number of 40-byte records"},
        {fcdTarget, "POST", "application/json", fcdHeaders, std::string(40, 'r'),
         "the body is no application/octet-stream but \"application/json\""},
        {fcdTarget, "POST", "application/octet-stream", "BrokerProperties: {\"PartitionKey\":\"0123\"}\r\n",
         std::string(40, 'r'), "\"Authorization\" is no shared-access signature"},
        {fcdTarget, "POST", "application/octet-stream",
         "Authorization: SharedAccessSignature sr=fcd&sig=x&se=1&skn=Sender\r\n", std::string(40, 'r'),
         "\"BrokerProperties\" names no \"PartitionKey\""},
    };
    const uint16_t port = MorvaTest::UnusedLoopbackPort();
    const std::string replies = (MorvaTest::SourceFolder() / "Tests/OnlineServices/OnlineFuelPrices/Replies").string();
    CServicesProgram services(port, replies);
    // The line's text is not compared here; a line that is not empty shows that the program got as
    // far as printing.
    ASSERT_NE(services.FirstLine(), "");
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.target + " " + test.headers + test.body);
        // A new connection for each case, because the request asks the server to close it after
        // the answer.
        MorvaTest::LoopbackConnection connection = MorvaTest::LoopbackConnection::Connect(port);
        ASSERT_TRUE(connection.IsOpen());
        // "Connection: close" matters: HTTP/1.1 keeps connections open by default, and
        // ReceiveUntilClosed would then go on waiting after the answer had come.
        std::string request =
            test.method + " " + test.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + test.headers;
        if (!test.contentType.empty())
            request += "Content-Type: " + test.contentType + "\r\n";
        // The length is counted in bytes from the body itself, so the broken bodies are still
        // complete as HTTP and are refused for their content. The GET case sends 0. The empty line
        // ends the headers.
        request += "Content-Length: " + std::to_string(test.body.size()) + "\r\n\r\n" + test.body;
        ASSERT_TRUE(connection.SendAll(request));
        const std::string answer = connection.ReceiveUntilClosed();
        EXPECT_NE(answer.find(test.said), std::string::npos) << answer;
        // True when the expected text does not begin with "20". "200 OK" and "201 Created" skip
        // the check; a reason such as "the route has no points" must also come with status 400. A
        // new reason that began with "20" would escape it.
        if (test.said.find("20") != 0)
            EXPECT_EQ(answer.rfind("HTTP/1.1 400 ", 0), 0u) << answer;
    }
}

// Failures of the server, and words the command does not take, each with its reason.
TEST(OnlineCommandTest, RefusalsSayWhy)
{
    MorvaTest::LoopbackHttpServer failing;
    failing.Serve("/v0/api/autocomplete", HttpReply::Answer(503, "busy"));
    failing.Serve("/api/search", HttpReply::Answer(503, "busy"));
    failing.Serve("/api/FuelStation/Nearby", HttpReply::Answer(503, "busy"));
    failing.Serve("/api/speedcam/inarea", HttpReply::Answer(503, "busy"));
    // A success status with a body that cannot be parsed, to tell a bad reply apart from a failed
    // request.
    MorvaTest::LoopbackHttpServer garbage;
    garbage.Serve("/v0/api/autocomplete", HttpReply::Answer(200, "<html>"));
    // Ends where the host's general usage text begins, so changes further down in that text do not
    // matter here.
    const std::string usage =
        "online needs its words: online search \"TEXT\" --server URL | online parking \"LAT, LON\" "
        "--server URL | online fuel \"LAT, LON[; LAT, LON...]\" --server URL | online cameras --server URL | online "
        "incidents \"LAT, LON\" --server URL\n\n"
        "usage: MorvaHost";
    const MorvaTest::TempFolder data;
    // Exit status 2 stands for words the command does not take, 1 for a command that was
    // understood but failed. So "48.1, 17.1;" gives 2, as its last semicolon is followed by no
    // point, and "48.1; 17.1" gives 2 for incidents, which takes one position with a comma. The
    // rows that expect "no HTTP answer" need port 1 of the loopback to have no listener; their
    // text stops before the system's own reason.
    AppsTest::ExpectRefusals(data,
                             {
                                 {{"online", "search", "x", "--server", Origin(failing)},
                                  1,
                                  "the online search failed: the request failed (the server's error, or no answer)\n"},
                                 {{"online", "search", "x", "--server", Origin(garbage)},
                                  1,
                                  "the online search failed: the reply is no valid JSON\n"},
                                 {{"online", "cameras", "--server", Origin(failing)},
                                  1,
                                  "the cameras were not asked for: the data folder holds no map\n"},
                                 {{"online"}, 2, usage},
                                 {{"online", "search", "x"}, 2, usage},
                                 {{"online", "find", "x", "--server", "http://127.0.0.1:1"}, 2, usage},
                                 {{"online", "parking", "north", "--server", "http://127.0.0.1:1"},
                                  2,
                                  "online parking needs a position \"LAT, LON\" in degrees, not \"north\"\n"},
                                 {{"online", "parking", "48.1, 17.1", "--server", Origin(failing)},
                                  1,
                                  "the parking query failed: status 5 503\n"},
                                 {{"online", "fuel", "48.1", "--server", "http://127.0.0.1:1"},
                                  2,
                                  "online fuel needs a position \"LAT, LON\" or a route \"LAT, LON; LAT, LON\" in "
                                  "degrees, not \"48.1\"\n"},
                                 {{"online", "fuel", "48.1, 17.1;", "--server", "http://127.0.0.1:1"},
                                  2,
                                  "online fuel needs a position \"LAT, LON\" or a route \"LAT, LON; LAT, LON\" in "
                                  "degrees, not \"48.1, 17.1;\"\n"},
                                 {{"online", "fuel", "48.1, 17.1", "--server", Origin(failing)},
                                  1,
                                  "the fuel-prices query failed: status 5 503\n"},
                                 {{"online", "incidents", "48.1; 17.1", "--server", "http://127.0.0.1:1"},
                                  2,
                                  "online incidents needs a position \"LAT, LON\" in degrees, not \"48.1; 17.1\"\n"},
                                 {{"online", "incidents", "48.1, 17.1", "--server", Origin(failing)},
                                  1,
                                  "the cameras download failed: incidents download failed: http code 503\n"},
                                 {{"online", "incidents", "48.1, 17.1", "--server", "http://127.0.0.1:1"},
                                  1,
                                  "the cameras download failed: incidents download failed: no HTTP answer: "},
                                 {{"online", "incidents", "--server", "http://127.0.0.1:1"}, 2, usage},
                                 {{"online", "cameras", "http://127.0.0.1:1"}, 2, usage},
                                 {{"online", "cameras"}, 2, usage},
                             });
    // A second folder, because the first must stay without a map for the "holds no map" row. With
    // a map the cameras command gets as far as the request, and its failures are those of the
    // download.
    const MorvaTest::TempFolder monaco;
    ASSERT_FALSE(AppsTest::CopyDefaultMap(monaco).empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    AppsTest::ExpectRefusals(monaco, {
                                         {{"online", "cameras", "--server", Origin(failing)},
                                          1,
                                          "the cameras download failed: incidents download failed: http code 503\n"},
                                         {{"online", "cameras", "--server", "http://127.0.0.1:1"},
                                          1,
                                          "the cameras download failed: incidents download failed: no HTTP answer: "},
                                     });
}

// Command lines that the services program must turn down with its reason and exit status 2. Every
// row has to make it end by itself: if it began to serve, the read loop below would wait for the
// end of its output and the test would hang.
TEST(OnlineCommandTest, ServicesProgramRefusesWordsItDoesNotTake)
{
    struct TCase
    {
        std::string words;
        std::string said;
    };
    const std::string replies = (MorvaTest::SourceFolder() / "Tests/OnlineServices/OnlineSearch/Replies").string();
    // The rows go from no words at all to an unknown option, a port that is not wholly a number, a
    // port above 65535 and a folder without recorded replies. In the last row a good folder comes
    // first, which shows that the folders after it are checked too.
    const TCase cases[] = {
        {"", "usage: MorvaServices --port N [--failing] DATA [DATA...]\n"},
        {"--port 8080 --fail '" + replies + "'", "usage: MorvaServices"},
        {"--port 80x '" + replies + "'", "\"80x\" is no port\n\nusage: MorvaServices"},
        {"--port 70000 '" + replies + "'", "\"70000\" is no port\n"},
        {"--port 8080 /nonexistent",
         "\"/nonexistent\" holds no autocomplete.json, parking.json, nearby.json, inarea.json, token.json nor "
         "catalogue.json\n"},
        {"--port 8080 '" + replies + "' /nonexistent", "\"/nonexistent\" holds no autocomplete.json"},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.words);
        // The words pass through a shell, which splits them; the single quotes keep a path with
        // spaces in one piece. Standard error is joined to standard output because popen reads
        // only the latter.
        FILE* run = popen(("'" + MorvaTest::ServicesProgram().string() + "' " + test.words + " 2>&1").c_str(), "r");
        ASSERT_NE(run, nullptr);
        std::string output;
        std::array<char, 512> buffer{};
        // fread adds no terminating zero, so the number of bytes read decides how much is
        // appended.
        for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), run)) > 0;)
            output.append(buffer.data(), read);
        // pclose waits for the shell and returns its wait status. The shell passes on the
        // program's exit code, so the 2 checked below is the program's own.
        const int status = pclose(run);
        ASSERT_TRUE(WIFEXITED(status)) << output;
        EXPECT_EQ(WEXITSTATUS(status), 2) << output;
        EXPECT_NE(output.find(test.said), std::string::npos) << output;
    }
}
