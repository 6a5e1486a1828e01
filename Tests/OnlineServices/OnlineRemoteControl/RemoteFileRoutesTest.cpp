#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/RemoteFileRoutes.h"
#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/ServedPath.h"

#include "MapWriter/Folder/MapFolder.h"
#include "Support/Environment/LiveHeapBytes.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Servers/LoopbackSocket.h"
#include "Support/Servers/RawHttpExchange.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>

namespace
{
using namespace std::chrono_literals;

struct CurlAnswer
{
    long status = 0;
    std::string contentType;
    std::string disposition;
    std::string body;
};

size_t AppendBody(char* data, size_t size, size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

size_t KeepDisposition(char* data, size_t size, size_t count, void* disposition)
{
    const std::string line(data, size * count);
    constexpr std::string_view kField = "Content-Disposition: ";
    if (line.compare(0, kField.size(), kField) == 0)
        *static_cast<std::string*>(disposition) = line.substr(kField.size(), line.find('\r') - kField.size());
    return size * count;
}

// A GET through libcurl, the way a browser asks: dot segments are resolved by the client before it sends. A page
// that asks names itself in the Referer field ("" for none).
CurlAnswer CurlGet(uint16_t port, const std::string& target, const std::string& referer = "")
{
    CurlAnswer answer;
    CURL* curl = curl_easy_init();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + target;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepDisposition);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer.disposition);
    if (!referer.empty())
        curl_easy_setopt(curl, CURLOPT_REFERER, referer.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    if (curl_easy_perform(curl) == CURLE_OK)
    {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
        char* type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        answer.contentType = type ? type : "";
    }
    curl_easy_cleanup(curl);
    return answer;
}

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// res/  data/web/index.html, data/web/main.js (with "\", "`" and "${"), data/web/logo.PNG, data/web/icon.png
// maps/ info.txt, page.html, a map folder written by the map writer, and two links out of the folder:
//       outside -> secret/ and leak.txt -> secret/secret.txt
// secret/secret.txt lies beside both folders and must never be served.
class RemoteFileRoutesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root.WriteFile("res/data/web/index.html", "<html>client</html>");
        m_root.WriteFile("res/data/web/main.js", kScript);
        m_root.WriteFile("res/data/web/logo.PNG", "not really a png");
        m_root.WriteFile("res/data/web/icon.png", "\x89PNG");
        m_root.WriteFile("maps/info.txt", "maps of the test");
        m_root.WriteFile("maps/page.html", "<script>open('/maps/')</script>");
        m_root.WriteFile("secret/secret.txt", kSecret);
        m_mapFolder = MapWriter::WriteMapFolder(Maps(), MorvaTest::CountryMapFolder("deu"));
        std::filesystem::create_directory_symlink(m_root.Path("secret"), Maps() / "outside");
        std::filesystem::create_symlink(m_root.Path("secret/secret.txt"), Maps() / "leak.txt");

        m_port = MorvaTest::UnusedLoopbackPort();
        m_server = CLowHttp::HttpServerStart(m_port, CLowHttp::eHttpServerWeb);
        Online::AddRemoteFileRoutes(m_server, {.resources = m_root.Path("res"), .maps = Maps()});
    }
    void TearDown() override { CLowHttp::HttpServerStop(m_server); }

    std::filesystem::path Maps() const { return m_root.Path("maps"); }

    static constexpr const char* kScript = "var path = 'a\\\\b'; var t = `x${1}`;";
    static constexpr const char* kSecret = "top secret";

    MorvaTest::TempFolder m_root;
    std::filesystem::path m_mapFolder;
    uint16_t m_port = 0;
    std::shared_ptr<CLowHttpServer> m_server;
};
}  // namespace

// Each address from its folder: what a browser shows with its type, the web client's own page and scripts to run,
// anything else (a page in the maps, a name of no known type) as a download; the script form only for the remote
// control's own pages; not found with 404.
TEST_F(RemoteFileRoutesTest, AnswersEachAddressFromItsFolder)
{
    const std::string listingStart = "<html><body><h1>";
    const std::string ownPage = "http://127.0.0.1:" + std::to_string(m_port) + "/index.html";
    struct Case
    {
        std::string target;
        long status;
        std::string contentType;
        std::string body;
        std::string referer = {};
        std::string disposition = {};
    };
    const Case cases[] = {
        {"/", 200, "text/html", "<script>window.document.location = '/resources/data/web/';</SCRIPT>"},
        {"/cache/", 404, "text/html", "Folder not found"},
        {"/maps/nothing/", 200, "text/html", listingStart + "/maps/nothing/</h1><pre>\n</pre></body></html>\n"},
        {"/index.html", 200, "text/html", "<html>client</html>"},
        {"/resources/data/web/index.html", 200, "text/html", "<html>client</html>"},
        {"/main.js", 200, "text/javascript", kScript},
        {"/maps/info.txt", 200, "text/plain", "maps of the test"},
        {"/maps/page.html", 200, "application/octet-stream", "<script>open('/maps/')</script>", "", "attachment"},
        {"/logo.PNG", 200, "application/octet-stream", "not really a png", "", "attachment"},
        {"/icon.png", 200, "image/png", "\x89PNG"},
        {"/main.js?format=jsonp&callback=cb", 200, "text/javascript",
         "cb(`var path = 'a\\\\\\\\b'; var t = \\`x\\${1}\\`;`);", ownPage},
        {"/icon.png?format=jsonp&callback=handlers.file", 200, "text/javascript", "handlers.file(`\x89PNG`);", ownPage},
        {"/main.js?format=jsonp&callback=cb", 403, "text/html",
         "The script form answers the remote control's own pages only"},
        {"/main.js?format=jsonp&callback=cb", 403, "text/html",
         "The script form answers the remote control's own pages only", "http://maps.example.org/steal.html"},
        {"/main.js?format=JSONP&callback=cb", 200, "text/javascript", kScript},
        {"/main.js?format=jsonp&callback=alert(1)//", 400, "text/html", "Callback is not a script name", ownPage},
        {"/missing.js", 404, "text/html", "File not found"},
        {"/maps/missing.txt", 404, "text/html", "File not found"},
        {"/maps/deu.x.2018.06", 404, "text/html", "File not found"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target + " from " + c.referer);
        const CurlAnswer answer = CurlGet(m_port, c.target, c.referer);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.contentType, c.contentType);
        EXPECT_EQ(answer.disposition, c.disposition);
        EXPECT_EQ(answer.body, c.body);
    }
}

TEST_F(RemoteFileRoutesTest, ListsFoldersFirstAndLeavesOutLinksThatLeadAway)
{
    const std::string maps = CurlGet(m_port, "/maps/").body;
    // The address asked for, not where the folder lies on the device.
    const std::string heading = "<html><body><h1>/maps/</h1><pre>\n";
    EXPECT_EQ(maps.substr(0, heading.size()), heading);
    const size_t folder = maps.find("<b><a href=\"deu.x.2018.06/\">[deu.x.2018.06]</a></b>\n");
    const size_t file = maps.find("<a href=\"info.txt\">info.txt</a>\n");
    ASSERT_NE(folder, std::string::npos) << maps;
    ASSERT_NE(file, std::string::npos) << maps;
    EXPECT_LT(folder, file);
    EXPECT_EQ(maps.find("outside"), std::string::npos);
    EXPECT_EQ(maps.find("leak.txt"), std::string::npos);
    EXPECT_EQ(maps.substr(maps.size() - 21), "</pre></body></html>\n");

    const std::string resources = CurlGet(m_port, "/resources/").body;
    EXPECT_NE(resources.find("<b><a href=\"data/\">[data]</a></b>"), std::string::npos) << resources;
    EXPECT_EQ(resources.find(m_root.Path("res")), std::string::npos) << resources;
}

TEST_F(RemoteFileRoutesTest, ListingAndFetchingAMapFileGiveItsBytes)
{
    const std::string mapFile = m_mapFolder.filename().string() + "/deu.l2g";
    const std::string listing = CurlGet(m_port, "/maps/" + m_mapFolder.filename().string() + "/").body;
    EXPECT_NE(listing.find("<a href=\"deu.l2g\">deu.l2g</a>"), std::string::npos) << listing;

    const CurlAnswer answer = CurlGet(m_port, "/maps/" + mapFile);
    EXPECT_EQ(answer.contentType, "application/octet-stream");
    EXPECT_EQ(answer.disposition, "attachment");
    const std::string written = FileBytes(Maps() / mapFile);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(answer.body.size(), written.size());
    EXPECT_TRUE(answer.body == written);
}

// A large file goes out as it is read, to each client at its own pace: two clients fetching 512 MB at once, a third
// reading slowly and leaving half-way, and the process holds nothing like the file's size, meanwhile or after; the
// server goes on answering.
TEST_F(RemoteFileRoutesTest, ALargeFileGoesOutWithoutBeingHeld)
{
    constexpr size_t kPiece = 1 << 20;
    constexpr size_t kPieces = 512;
    // Sparse: it takes no room on the disk.
    std::ofstream(Maps() / "large.bin").close();
    std::filesystem::resize_file(Maps() / "large.bin", kPieces * kPiece);
    const size_t before = MorvaTest::LiveHeapBytes();
    std::atomic<size_t> peak = before;
    // The pieces a client read, at most the count, each after the pause.
    const auto fetch = [&](size_t count, std::chrono::milliseconds pause)
    {
        auto connection = MorvaTest::LoopbackConnection::Connect(m_port);
        connection.SendAll("GET /maps/large.bin HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const std::string head = connection.ReceiveThrough("\r\n\r\n", 16 * 1024).value_or("");
        EXPECT_NE(head.find("Content-Length: " + std::to_string(kPieces * kPiece) + "\r\n"), std::string::npos);
        size_t read = 0;
        while (read < count && connection.ReceiveExact(kPiece, 10s))
        {
            ++read;
            size_t seen = peak;
            const size_t live = MorvaTest::LiveHeapBytes();
            while (live > seen && !peak.compare_exchange_weak(seen, live))
            {
            }
            std::this_thread::sleep_for(pause);
        }
        return read;
    };
    auto first = std::async(std::launch::async, fetch, kPieces, 0ms);
    auto second = std::async(std::launch::async, fetch, kPieces, 0ms);
    auto slow = std::async(std::launch::async, fetch, 8, 100ms);
    EXPECT_EQ(first.get(), kPieces);
    EXPECT_EQ(second.get(), kPieces);
    EXPECT_EQ(slow.get(), 8u);
    EXPECT_LT(peak - before, size_t{16} << 20);
    EXPECT_EQ(CurlGet(m_port, "/maps/info.txt").body, "maps of the test");
    EXPECT_LT(MorvaTest::LiveHeapBytes(), before + (size_t{4} << 20));
}

// Sent as raw bytes, so that no client resolves the dots first. The server may resolve them itself (then the path
// lands inside a folder, or at "/"); it never answers with what lies outside.
TEST_F(RemoteFileRoutesTest, RefusesEveryPathOutOfTheFolders)
{
    const char* const targets[] = {
        "/maps/../secret/secret.txt",
        "/resources/../secret/secret.txt",
        "/../secret/secret.txt",
        "/maps/%2e%2e/secret/secret.txt",
        "/maps/..%2fsecret%2fsecret.txt",
        "/maps/%2E%2E%2Fsecret%2Fsecret.txt",
        "/maps/..",
        "/maps/..\\secret\\secret.txt",
        "/maps/outside/secret.txt",
        "/maps/leak.txt",
        "//etc/passwd",
        "/resources//etc/passwd",
        "/maps/%2fetc%2fpasswd",
        "/maps/outside/",
        "/maps/%2e%2e/",
        "/maps/..%2f/",
        "/maps/%2e%2e%2fsecret/",
        "/resources/%2e%2e/secret/",
    };
    for (const char* target : targets)
    {
        SCOPED_TRACE(target);
        const auto answer = MorvaTest::RawHttpGet(m_port, target);
        const bool bRedirected = answer.body == "<script>window.document.location = '/resources/data/web/';</SCRIPT>";
        EXPECT_EQ(answer.status, bRedirected ? 200 : 404);
        EXPECT_TRUE(answer.body == "File not found" || answer.body == "Folder not found" || bRedirected) << answer.body;
    }
}

TEST(ServedPathTest, RefusesParentComponentsBeforeLookingAtTheFolder)
{
    struct Case
    {
        const char* path;
        bool bParent;
    };
    const Case cases[] = {
        {"/maps/../x", true}, {"/maps/..", true},   {"..", true},          {"/../", true},
        {"/maps/..x", false}, {"/maps/x..", false}, {"/maps/.../", false}, {"/maps/./x", false},
    };
    MorvaTest::TempFolder root;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Online::HasParentComponent(c.path), c.bParent);
        EXPECT_EQ(Online::ServedPath(root.Path(), c.path).has_value(), !c.bParent);
    }
}
