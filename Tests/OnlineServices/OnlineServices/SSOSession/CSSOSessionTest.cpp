#include "OnlineServices/OnlineServices/Source/SSOSession/CSSOSession.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "PAL/System/CMorvaUserDefaults.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Online/OnlineTestSupport.h"
#include "Support/Samples/OnlineAnswers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

using Library::ESetting;
using MorvaTest::HttpReply;
namespace Answers = MorvaTest::OnlineAnswers;
using namespace std::chrono_literals;

namespace
{
// What one token request's completion reported.
class CTokenProbe
{
public:
    Online::AccessTokenCompletion Completion()
    {
        return [this](const Root::CString& token, bool success)
        {
            std::lock_guard lock(m_mutex);
            m_results.emplace_back(token.GetBuffer(), success);
            m_changed.notify_all();
        };
    }
    // The first result within the time; ("none", false) without one.
    std::pair<std::string, bool> Result()
    {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, 10s, [&] { return !m_results.empty(); }))
            return {"none", false};
        return m_results.front();
    }
    size_t Count()
    {
        std::lock_guard lock(m_mutex);
        return m_results.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<std::string, bool>> m_results;
};

// The timer refreshes the session reported.
class CRefreshProbe : public sigslot::has_slots<>
{
public:
    void OnRefreshed(const Root::CString& token, bool success)
    {
        std::lock_guard lock(m_mutex);
        m_refreshes.emplace_back(token.GetBuffer(), success);
    }
    std::vector<std::pair<std::string, bool>> Refreshes()
    {
        std::lock_guard lock(m_mutex);
        return m_refreshes;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<std::string, bool>> m_refreshes;
};

std::string FileText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class CSSOSessionTest : public COnlineTest
{
protected:
    void SetUp() override
    {
        COnlineTest::SetUp();
        m_session.SetAppCredentials("KEY", "SECRET");
        SetStatus(Online::ISDKOnline::Connecting);
        MakeSession();
    }
    void TearDown() override
    {
        OnDispatcher([this] { m_pSSO.reset(); });
        COnlineTest::TearDown();
    }

    // A new session, reading the stored values, that asks the loopback server for tokens.
    void MakeSession()
    {
        OnDispatcher(
            [this]
            {
                m_pSSO = std::make_unique<Online::CSSOSession>(Dispatcher(), Timer());
                m_pSSO->OverrideServerUrl(m_server.Url("").c_str());
            });
    }
    // Runs a token operation on the engine thread: whether it started, and what its completion reported.
    std::pair<std::string, bool> Call(const std::function<bool(Online::AccessTokenCompletion&&)>& operation,
                                      bool* started = nullptr)
    {
        CTokenProbe probe;
        bool bStarted = false;
        OnDispatcher([&] { bStarted = operation(probe.Completion()); });
        if (started)
            *started = bStarted;
        if (!bStarted)
            return {"not started", false};
        return probe.Result();
    }
    std::pair<std::string, bool> LoginAsDevice()
    {
        return Call([this](Online::AccessTokenCompletion&& done) { return m_pSSO->AuthenticateWithoutAccount(std::move(done)); });
    }
    std::pair<std::string, bool> Refresh()
    {
        return Call([this](Online::AccessTokenCompletion&& done) { return m_pSSO->RefreshAccessToken(std::move(done)); });
    }
    static Library::CTimer& Timer() { return Root::CSingleton<Library::CTimer>::ref(); }
    // Fires the refresh timer and waits until the refresh's answer armed it anew; the period it was armed with, or
    // -1 when it was not within the time.
    int32_t FireRefreshTimer()
    {
        uint32_t before = 0;
        OnDispatcher([&] { before = m_pSSO->RefreshTimerId(); });
        Timer().Fire(before);
        uint32_t after = before;
        for (const auto deadline = std::chrono::steady_clock::now() + 10s;
             after == before && std::chrono::steady_clock::now() < deadline;)
        {
            std::this_thread::sleep_for(5ms);
            OnDispatcher([&] { after = m_pSSO->RefreshTimerId(); });
        }
        return after == before ? -1 : Timer().GetDelta(after);
    }
    static std::string Stored(ESetting setting) { return Root::CString(Settings()[setting]).GetBuffer(); }
    // A value of the JSON body of the request with that index.
    std::string RequestValue(size_t index, const char* key) const
    {
        const auto requests = m_server.Requests();
        Root::JSONObject body;
        if (requests.size() <= index || !body.Load(requests[index].body.c_str(), requests[index].body.size()))
            return "no request " + std::to_string(index);
        return Online::JsonText(&body, key).GetBuffer();
    }

    std::unique_ptr<Online::CSSOSession> m_pSSO;
};

TEST_F(CSSOSessionTest, DeviceLoginKeepsTheTokensAmongTheSecretsOnly)
{
    // Texts that no device id, time or key in the files can hold by chance.
    const std::string access = "access-token-of-the-device";
    const std::string refresh = "refresh-token-of-the-device";
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token(access, refresh)));
    bool started = false;
    const auto result =
        Call([this](Online::AccessTokenCompletion&& done) { return m_pSSO->ContinueSession(std::move(done)); }, &started);
    EXPECT_TRUE(started);
    EXPECT_EQ(result, std::make_pair(access, true));

    const auto request = m_server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("content-type").rfind("application/json", 0), 0u);
    EXPECT_EQ(RequestValue(0, "grant_type"), "client_credentials");
    EXPECT_EQ(RequestValue(0, "client_id"), "KEY");
    EXPECT_EQ(RequestValue(0, "client_secret"), "SECRET");

    EXPECT_EQ(Stored(Library::OnlineIsLoginTypeDevice), "1");
    EXPECT_EQ(Stored(Library::OnlineAccessToken), access);
    EXPECT_EQ(Stored(Library::OnlineRefreshToken), refresh);
    EXPECT_FALSE(Stored(Library::OnlineTokenExpiration).empty());
    EXPECT_FALSE(m_pSSO->AppCredentialsChanged());

    const std::string secrets = m_roots.Writable(CMorvaUserDefaults::SecretsFile);
    EXPECT_NE(FileText(secrets).find(refresh), std::string::npos);
    struct stat info = {};
    ASSERT_EQ(stat(secrets.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << "the secrets are for their owner only";
    const std::string values = FileText(m_roots.Writable(CMorvaUserDefaults::ValuesFile));
    EXPECT_EQ(values.find(access), std::string::npos);
    EXPECT_EQ(values.find(refresh), std::string::npos);
}

// An answer that is not a usable token answer fails the request once and changes nothing: the refresh token that
// the next refresh needs survives.
TEST_F(CSSOSessionTest, UnusableAnswersKeepTheTokens)
{
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A1", "R1")));
    ASSERT_EQ(LoginAsDevice(), std::make_pair(std::string("A1"), true));
    const std::string expiration = Stored(Library::OnlineTokenExpiration);

    const char* const kNoConnection = "W Unable to connect to sso server! Aborting session initialization";
    const char* const kNoJson = "W Unable to get sso refresh token response data! Aborting session initialization";
    const char* const kInvalid = "W Invalid sso refresh token response data! Aborting session initialization";
    HttpReply cut = HttpReply::Answer(200, Answers::Token("A2", "R2"));
    cut.cutAfter = 20;
    const struct
    {
        const char* name;
        HttpReply reply;
        const char* message;
    } cases[] = {
        {"401", HttpReply::Answer(401, R"({"error":"invalid_grant"})"), kNoConnection},
        {"500", HttpReply::Answer(500, Answers::Token("A2", "R2")), kNoConnection},
        {"reset", HttpReply::Act(HttpReply::EAction::Reset), kNoConnection},
        {"cut body", cut, kNoConnection},
        {"not JSON", HttpReply::Answer(200, "<html>oops</html>"), kNoJson},
        {"JSON cut short", HttpReply::Answer(200, R"({"access_token":"A2","refresh_)"), kNoJson},
        {"error answer", HttpReply::Answer(200, R"({"error":"invalid_grant"})"), kInvalid},
        {"no refresh token", HttpReply::Answer(200, R"({"access_token":"A2","expires_in":60})"), kInvalid},
        {"empty refresh token", HttpReply::Answer(200, Answers::Token("A2", "")), kInvalid},
        {"tokens of other types", HttpReply::Answer(200, R"({"access_token":{"a":1},"refresh_token":["R2"]})"), kInvalid},
        {"token with a line break", HttpReply::Answer(200, R"({"access_token":"A2\r\nX-Evil: 1","refresh_token":"R2"})"),
         kInvalid},
        {"array", HttpReply::Answer(200, "[]"), kInvalid},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLogCapture log;
        m_server.Serve("/oauth2/token", c.reply);
        EXPECT_EQ(Refresh(), std::make_pair(std::string(), false));
        EXPECT_EQ(log.Count(c.message), 1u);
        EXPECT_EQ(Stored(Library::OnlineAccessToken), "A1");
        EXPECT_EQ(Stored(Library::OnlineRefreshToken), "R1");
        EXPECT_EQ(Stored(Library::OnlineTokenExpiration), expiration);
    }
    const size_t last = m_server.Requests().size() - 1;
    EXPECT_EQ(RequestValue(last, "grant_type"), "refresh_token");
    EXPECT_EQ(RequestValue(last, "refresh_token"), "R1");
}

TEST_F(CSSOSessionTest, AnswerWithoutExpirationKeepsTheLastOne)
{
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, R"({"access_token":"A1","refresh_token":"R1"})"));
    CLogCapture log;
    EXPECT_EQ(LoginAsDevice(), std::make_pair(std::string("A1"), true));
    EXPECT_EQ(log.Count("E Failed to get sso token expiration"), 1u);
    EXPECT_EQ(Stored(Library::OnlineTokenExpiration), "0");
}

TEST_F(CSSOSessionTest, LoginsWithoutCredentialsSendNothing)
{
    const std::function<bool(Online::AccessTokenCompletion&&)> logins[] = {
        [this](Online::AccessTokenCompletion&& done) { return m_pSSO->AuthenticateMorvaAccount(std::move(done), "me", ""); },
        [this](Online::AccessTokenCompletion&& done) { return m_pSSO->AuthenticateMorvaAccount(std::move(done), "", "pw"); },
        [this](Online::AccessTokenCompletion&& done) { return m_pSSO->AuthenticateWithFacebookToken(std::move(done), ""); },
        [this](Online::AccessTokenCompletion&& done) { return m_pSSO->AuthenticateWithGoogleToken(std::move(done), ""); },
        [this](Online::AccessTokenCompletion&& done) { return m_pSSO->RefreshAccessToken(std::move(done)); },
    };
    for (const auto& login : logins)
    {
        bool started = true;
        Call(login, &started);
        EXPECT_FALSE(started);
    }
    EXPECT_EQ(Stored(Library::OnlineIsLoginTypeDevice), "");
    EXPECT_FALSE(m_server.WaitForRequests(1, 100ms));
}

TEST_F(CSSOSessionTest, AccountLoginsSendTheirGrant)
{
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A1", "R1")));
    const struct
    {
        std::function<bool(Online::AccessTokenCompletion&&)> login;
        const char* grant;
        const char* key;
        const char* value;
    } cases[] = {
        {[this](Online::AccessTokenCompletion&& done) { return m_pSSO->AuthenticateMorvaAccount(std::move(done), "me", "pw"); },
         "password", "password", "pw"},
        {[this](Online::AccessTokenCompletion&& done) { return m_pSSO->AuthenticateWithFacebookToken(std::move(done), "FB"); },
         "facebook", "access_token", "FB"},
        {[this](Online::AccessTokenCompletion&& done) { return m_pSSO->AuthenticateWithGoogleToken(std::move(done), "GO"); },
         "google", "access_token", "GO"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].grant);
        EXPECT_EQ(Call(cases[i].login), std::make_pair(std::string("A1"), true));
        EXPECT_EQ(RequestValue(i, "grant_type"), cases[i].grant);
        EXPECT_EQ(RequestValue(i, cases[i].key), cases[i].value);
        EXPECT_EQ(Stored(Library::OnlineIsLoginTypeDevice), "0");
        EXPECT_FALSE(m_pSSO->IsAuthenticatedWithoutAccount());
    }
}

TEST_F(CSSOSessionTest, ContinueSessionUsesRefreshesOrStartsOver)
{
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A1", "R1")));
    ASSERT_EQ(LoginAsDevice(), std::make_pair(std::string("A1"), true));
    const auto continueSession = [this](Online::AccessTokenCompletion&& done)
    { return m_pSSO->ContinueSession(std::move(done)); };

    // Far from its expiration the stored token serves without a request.
    const Root::CString inAnHour = Settings()[Library::OnlineTokenExpiration];
    Settings()[Library::OnlineTokenExpiration] = Root::CString("4000000000");
    MakeSession();
    EXPECT_EQ(Call(continueSession), std::make_pair(std::string("A1"), true));
    EXPECT_EQ(m_server.Requests().size(), 1u);

    // Near it, it is refreshed.
    Settings()[Library::OnlineTokenExpiration] = inAnHour;
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A2", "R2")));
    MakeSession();
    EXPECT_EQ(Call(continueSession), std::make_pair(std::string("A2"), true));
    EXPECT_EQ(RequestValue(1, "grant_type"), "refresh_token");

    // Tokens of other credentials are forgotten, and the device logs in anew.
    m_session.SetAppCredentials("KEY2", "SECRET");
    EXPECT_TRUE(m_pSSO->AppCredentialsChanged());
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A3", "R3")));
    EXPECT_EQ(Call(continueSession), std::make_pair(std::string("A3"), true));
    EXPECT_EQ(RequestValue(2, "grant_type"), "client_credentials");
    EXPECT_FALSE(m_pSSO->AppCredentialsChanged());
}
// The timer refreshes a token that runs out within 25 days while the session is connected; the fourth failure in a
// row is reported, the ones before are retried sooner.
TEST_F(CSSOSessionTest, TimerRefreshesRetriesAndReportsTheFourthFailure)
{
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A1", "R1")));
    ASSERT_EQ(LoginAsDevice(), std::make_pair(std::string("A1"), true));
    CRefreshProbe probe;
    OnDispatcher([&] { m_pSSO->m_TokenRefreshed.connect(&probe, &CRefreshProbe::OnRefreshed); });

    // Not connected: the timer does nothing.
    uint32_t timer = 0;
    OnDispatcher([&] { timer = m_pSSO->RefreshTimerId(); });
    Timer().Fire(timer);
    EXPECT_FALSE(m_server.WaitForRequests(2, 150ms));

    SetStatus(Online::ISDKOnline::Connected);
    EXPECT_EQ(FireRefreshTimer(), 1800000);
    EXPECT_EQ(probe.Refreshes(), (std::vector<std::pair<std::string, bool>>{{"A1", true}}));

    m_server.Serve("/oauth2/token", HttpReply::Answer(500, ""));
    for (int failure = 1; failure < 4; ++failure)
        EXPECT_EQ(FireRefreshTimer(), 450000) << failure;
    EXPECT_EQ(probe.Refreshes().size(), 1u);
    EXPECT_EQ(FireRefreshTimer(), 1800000);
    EXPECT_EQ(probe.Refreshes().back(), std::make_pair(std::string(), false));
    // The count starts again.
    EXPECT_EQ(FireRefreshTimer(), 450000);
    OnDispatcher([&] { m_pSSO->m_TokenRefreshed.disconnect(&probe); });
}

// Once the token has run out, a failed refresh is retried within seconds rather than minutes.
TEST_F(CSSOSessionTest, TimerRetriesSoonerOnceTheTokenHasExpired)
{
    m_server.Serve("/oauth2/token", HttpReply::Answer(200, Answers::Token("A1", "R1")));
    ASSERT_EQ(LoginAsDevice(), std::make_pair(std::string("A1"), true));
    Settings()[Library::OnlineTokenExpiration] = Root::CString("1");
    MakeSession();
    SetStatus(Online::ISDKOnline::Connected);
    m_server.Serve("/oauth2/token", HttpReply::Answer(500, ""));
    EXPECT_EQ(FireRefreshTimer(), 5000);
    EXPECT_EQ(RequestValue(1, "refresh_token"), "R1");
}
}  // namespace
