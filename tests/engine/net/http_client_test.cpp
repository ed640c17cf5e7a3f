// HttpClient against a real loopback server: answers, network failures, limits, and the rule that
// requests finish on the main thread during World::Step.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_client.hpp"
#include "loopback_server.hpp"

using namespace engine;
using test::LoopbackServer;

namespace {

std::optional<std::string> Route(const std::string& path) {
    if (path == "/hello") return LoopbackServer::Response(200, "OK", "hello");
    if (path == "/missing") return LoopbackServer::Response(404, "Not Found", "no such page");
    if (path == "/broken") return LoopbackServer::Response(500, "Internal Server Error", "oops");
    if (path == "/empty") return LoopbackServer::Response(204, "No Content", "");
    if (path == "/unsized") return LoopbackServer::UnsizedResponse("until the end");
    // The text has 14 characters, so a chunk size of 5 sends pieces of 5, 5 and 4.
    if (path == "/chunked") return LoopbackServer::ChunkedResponse("in three parts", 5);
    // The extra header carries its own line end because Response pastes it in unchanged before the
    // blank line that closes the headers.
    if (path == "/old") return LoopbackServer::Response(301, "Moved", "", "Location: /hello\r\n");
    if (path == "/loop") return LoopbackServer::Response(302, "Found", "", "Location: /loop\r\n");
    if (path == "/to-file") return LoopbackServer::Response(302, "Found", "", "Location: file:///etc/hostname\r\n");
    if (path == "/kilo") return LoopbackServer::Response(200, "OK", std::string(1000, 'k'));
    // One byte more than /kilo, so the two sit on either side of a 1000 byte cap.
    if (path == "/big") return LoopbackServer::Response(200, "OK", std::string(1001, 'b'));
    // No Content-Length is sent here, so the excess can be noticed only while the body is
    // arriving.
    if (path == "/big-unsized") return LoopbackServer::UnsizedResponse(std::string(5000, 'u'));
    if (path == "/big-chunked") return LoopbackServer::ChunkedResponse(std::string(5000, 'c'), 700);
    // Drops the six characters of "/echo/", so "/echo/3" is answered with "3".
    if (path.starts_with("/echo/")) return LoopbackServer::Response(200, "OK", path.substr(6));
    // No value makes the server keep the connection open and silent, which leaves the request
    // running for as long as a test needs.
    if (path == "/hang") return std::nullopt;
    return LoopbackServer::Response(404, "Not Found", "");
}

class HttpClientTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are built but before the test body, so the variables are in
    // place before the first request is made.
    void SetUp() override {
        // A proxy from the environment would swallow loopback traffic.
        setenv("NO_PROXY", "127.0.0.1", 1);
        // HTTP libraries differ in which spelling they read, so both are set; the final 1 replaces
        // a value that is already there.
        setenv("no_proxy", "127.0.0.1", 1);
    }

    // Steps frames until the request is done, or about five seconds of real time have passed.
    bool StepUntilDone(const HttpRequest& request) {
        // The condition itself steps the world, so at least one frame runs even if the answer is
        // already in. Each try advances game time by 1/60 s, however much real time has passed.
        return LoopbackServer::WaitFor([&] {
            world->Step(1.0f / 60.0f);
            return request.IsDone();
        });
    }

    // Declared before the world and so destroyed after it: the client shuts down while the server
    // is still running.
    LoopbackServer server{Route};
    // Held by pointer so that a test can destroy the world early and look at what remains.
    std::unique_ptr<World> world = std::make_unique<World>();
    HttpClient& http = world->GetSystem<HttpClient>();
};

TEST_F(HttpClientTest, AnswerWaitsForTheNextFrameAndFinishesOnTheMainThread) {
    auto request = http.Get(server.Url("/hello"));
    std::thread::id callbackThread;
    int callbackFrame = -1;
    request->OnCompleted([&] {
        callbackThread = std::this_thread::get_id();
        callbackFrame = world->time().frameCount;
    });
    // Waits without stepping, so the answer is known to have arrived while the request must still
    // be unfinished.
    ASSERT_TRUE(LoopbackServer::WaitFor([&] { return http.arrivedCount() == 1; }));
    EXPECT_FALSE(request->IsDone()) << "an answer must not finish the request off the frame loop";
    EXPECT_EQ(callbackFrame, -1);

    // Read before the step. The callback has to see this same number, so requests must finish
    // before the frame count goes up.
    const int frame = world->time().frameCount;
    world->Step(1.0f / 60.0f);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(callbackFrame, frame) << "finished in the Input phase of the very next frame";
    EXPECT_TRUE(request->succeeded());
    EXPECT_FALSE(request->Failed());
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->body(), "hello");
    EXPECT_EQ(http.runningCount(), 0u);
}

TEST_F(HttpClientTest, ServerAnswersArriveWithStatusAndBody) {
    struct Case {
        const char* path;
        int status;
        std::string body;
    };
    const std::vector<Case> cases{
        {"/hello", 200, "hello"},
        {"/missing", 404, "no such page"},  // an HTTP error is an answer, not a network error
        {"/broken", 500, "oops"},
        {"/empty", 204, ""},
        {"/unsized", 200, "until the end"},
        {"/chunked", 200, "in three parts"},
        {"/old", 200, "hello"},  // redirect followed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = http.Get(server.Url(c.path));
        // Stops the test on a timeout, since the checks below would read an unfinished request.
        ASSERT_TRUE(StepUntilDone(*request));
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->body(), c.body);
        // Integer division picks out the 2xx range: 204 / 100 is 2, while 404 / 100 is 4.
        EXPECT_EQ(request->succeeded(), c.status / 100 == 2);
    }
}

TEST_F(HttpClientTest, NetworkFailuresCarryAnErrorAndNoBody) {
    // Stays alive for the whole loop, keeping its port bound so that nothing else can start
    // listening there.
    test::RefusingPort refusing;
    HttpOptions quick;
    // Both limits are far below the five seconds of StepUntilDone, so the request times out before
    // the wait does.
    quick.connectTimeout = 0.2f;
    quick.totalTimeout = 0.3f;
    HttpOptions smallCap;
    smallCap.maxBodySize = 1000;

    struct Case {
        std::string url;
        HttpOptions options;
        const char* error;
    };
    // The three oversized bodies differ in framing: a declared length, an end marked by closing,
    // and chunks. The file address is tried both directly and as a redirect target, so the
    // protocol rule must hold for each hop.
    const std::vector<Case> cases{
        {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/", {}, "could not connect"},
        {server.Url("/hang"), quick, "timed out"},
        {server.Url("/big"), smallCap, "body larger than 1000 bytes"},
        {server.Url("/big-unsized"), smallCap, "body larger than 1000 bytes"},
        {server.Url("/big-chunked"), smallCap, "body larger than 1000 bytes"},
        {server.Url("/loop"), {}, "too many redirects"},
        {server.Url("/to-file"), {}, "unsupported protocol"},
        {"file:///etc/hostname", {}, "unsupported protocol"},
        {"ftp://127.0.0.1/", {}, "unsupported protocol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = http.Get(c.url, c.options);
        ASSERT_TRUE(StepUntilDone(*request));
        EXPECT_TRUE(request->Failed());
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
        EXPECT_EQ(request->response().error, request->Error());
        // Holds even where the server did send a status line, such as 200 for /big or 302 for
        // /loop.
        EXPECT_EQ(request->status(), 0);
        EXPECT_EQ(request->body(), "") << "no partial body";
        EXPECT_FALSE(request->succeeded());
    }
}

TEST_F(HttpClientTest, BodyExactlyAtTheCapIsKept) {
    HttpOptions options;
    // The cap is inclusive: 1000 bytes pass here, while the 1001 of /big fail under the same
    // limit.
    options.maxBodySize = 1000;
    auto request = http.Get(server.Url("/kilo"), options);
    ASSERT_TRUE(StepUntilDone(*request));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->body().size(), 1000u);
}

TEST_F(HttpClientTest, BadRequestsFailAtTheNextFrameWithoutTouchingTheNetwork) {
    HttpOptions noConnect;
    noConnect.connectTimeout = 0;
    HttpOptions endless;
    // NaN compares false with everything, so a plain "less than or equal to zero" check would let
    // it through.
    endless.totalTimeout = std::nanf("");
    HttpOptions noBody;
    noBody.maxBodySize = 0;
    struct Case {
        std::string url;
        HttpOptions options;
        const char* error;
    };
    const std::vector<Case> cases{
        {server.Url("/hello"), noConnect, "connect timeout"},
        {server.Url("/hello"), endless, "total timeout"},
        {server.Url("/hello"), noBody, "maximum body size"},
        {"", {}, "URL is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        auto request = http.Get(c.url, c.options);
        // A refused request is still handed back unfinished, so callers can attach callbacks and
        // handle the error the same way as a network failure.
        EXPECT_FALSE(request->IsDone());
        world->Step(1.0f / 60.0f);
        ASSERT_TRUE(request->IsDone());
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << request->Error();
    }
    // Three of the URLs point at this server, so an empty list shows that the options were
    // rejected before anything was sent.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, ConcurrentRequestsEachGetTheirOwnAnswer) {
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 8; ++i) requests.push_back(http.Get(server.Url("/echo/" + std::to_string(i))));
    // A request whose pointer nobody keeps still runs and calls back.
    bool dropped = false;
    // The returned pointer dies at the end of this statement, so the client has to keep the
    // request alive itself.
    http.Get(server.Url("/hello"))->OnCompleted([&] { dropped = true; });
    ASSERT_TRUE(LoopbackServer::WaitFor([&] {
        world->Step(1.0f / 60.0f);
        // Counts the dropped request too, which has no pointer left to ask.
        return http.runningCount() == 0;
    }));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(requests[static_cast<size_t>(i)]->body(), std::to_string(i));
    EXPECT_TRUE(dropped);
}

TEST_F(HttpClientTest, CancelFinishesAtTheNextFrameAndDropsTheConnection) {
    auto request = http.Get(server.Url("/hang"));
    // Makes sure the request has reached the server, so the cancel hits an open connection and not
    // one yet to be made.
    ASSERT_TRUE(LoopbackServer::WaitFor([&] { return server.heldConnections() == 1; }));
    http.Cancel(request);
    EXPECT_FALSE(request->IsDone());
    world->Step(1.0f / 60.0f);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), HttpClient::CANCELLED);
    EXPECT_TRUE(LoopbackServer::WaitFor([&] { return server.droppedByClient() == 1; }));
}

TEST_F(HttpClientTest, DestroyingTheWorldAbortsARunningRequestPromptly) {
    auto request = http.Get(server.Url("/hang"));  // default timeouts: 10 s to connect, 30 s in all
    bool called = false;
    request->OnCompleted([&] { called = true; });
    ASSERT_TRUE(LoopbackServer::WaitFor([&] { return server.heldConnections() == 1; }));

    // A hang check, not a speed measurement: waiting out the request would take 30 s.
    const auto start = std::chrono::steady_clock::now();
    // Destroys the client with the request still running. The test's own shared pointer keeps the
    // request object readable afterwards.
    world.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(LoopbackServer::WaitFor([&] { return server.droppedByClient() == 1; }))
        << "the connection is closed, not left to a detached thread";
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(called);
}

// A backend that answers inside Start, on the calling thread.
class InstantBackend : public HttpBackend {
public:
    // Not owned: the vector belongs to the test and must be alive whenever a request is started.
    std::vector<std::string>* urls;
    explicit InstantBackend(std::vector<std::string>* seen) : urls(seen) {}
    void Start(HttpJob job, Completion done) override {
        urls->push_back(job.url);
        // Calls back before Start has returned, so the client receives the answer while still
        // inside Get.
        done(HttpResponse{"", 200, "from " + job.url});
    }
    // Nothing is left to cancel, as each job is over by the time Start returns.
    void Cancel(std::uint64_t) override {}
    void Shutdown() override {}
};

TEST_F(HttpClientTest, ReplacementBackendCancelsRunningRequestsAndStillAnswersOnTheFrame) {
    auto running = http.Get(server.Url("/hang"));
    std::vector<std::string> seen;
    http.SetBackend(std::make_unique<InstantBackend>(&seen));
    auto instant = http.Get("test://page");
    EXPECT_FALSE(instant->IsDone()) << "even an answer given inside Get waits for the frame";
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(running->Error(), HttpClient::CANCELLED);
    EXPECT_EQ(instant->body(), "from test://page");
    // The request cancelled by the swap is not started again on the new backend.
    EXPECT_EQ(seen, std::vector<std::string>{"test://page"});
}

TEST_F(HttpClientTest, AThrowingCallbackDoesNotLoseTheOtherAnswers) {
    std::vector<std::string> seen;
    http.SetBackend(std::make_unique<InstantBackend>(&seen));
    auto first = http.Get("test://one");
    auto second = http.Get("test://two");
    first->OnCompleted([] { throw std::runtime_error("boom"); });
    // The exception must not escape from this step, and the second request must finish in the same
    // frame.
    world->Step(1.0f / 60.0f);
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
}

}  // namespace
