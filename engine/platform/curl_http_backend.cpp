// libcurl behind HttpBackend: one worker thread drives a multi handle, so requests run side by side
// and Shutdown wakes the worker at once instead of waiting out a slow server.
#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/http_platform_backend.hpp"

namespace engine {

namespace {

constexpr long MAX_REDIRECTS = 5;
// The longest the worker sleeps with nothing to do; socket activity or a wakeup ends the wait
// sooner.
constexpr int IDLE_POLL_MS = 1000;
constexpr const char* ALLOWED_PROTOCOLS = "http,https";

// curl_global_init is not thread-safe: it runs once, from the first backend made on the main thread.
bool InitialiseCurlOnce() {
    // The static keeps the first result, so a failed initialisation is not tried again and later
    // backends are unusable too.
    static const bool ok = [] {
        CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) Log::Error(std::string("HTTP: libcurl failed to initialise: ") + curl_easy_strerror(code));
        return code == CURLE_OK;
    }();
    return ok;
}

// Options are validated by HttpClient (positive, finite); a day is more than any request needs.
long Milliseconds(float seconds) {
    // Adding 0.5 rounds to the nearest millisecond. The lower bound matters because libcurl reads
    // a timeout of 0 as its default: 0.0001 s gives 0.6, which is raised to 1.
    return static_cast<long>(std::clamp(static_cast<double>(seconds) * 1000.0 + 0.5, 1.0, 86400.0 * 1000.0));
}

// One request in progress. libcurl holds raw pointers to this object and its error buffer, so it
// lives on the heap, where growth of the list cannot move it.
struct Transfer {
    HttpJob job;
    HttpBackend::Completion done;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap, whereas adding the sizes
    // could. With a limit of 1000 and 900 bytes held, a piece of 200 is more than the 100 left and
    // aborts.
    if (length > transfer->job.options.maxBodySize - transfer->body.size()) {
        transfer->tooLarge = true;
        transfer->body.clear();
        return 0;  // anything but `length` aborts the transfer
    }
    transfer->body.append(data, length);
    return length;
}

std::string Describe(CURLcode code, const Transfer& t) {
    // Tested first because an abort from WriteBody reaches libcurl as a plain write error, which
    // would hide the real reason.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "body larger than " + std::to_string(t.job.options.maxBodySize) + " bytes";
    std::string text;
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: text = "timed out"; break;
        case CURLE_COULDNT_CONNECT: text = "could not connect"; break;
        case CURLE_COULDNT_RESOLVE_HOST: text = "could not resolve the host"; break;
        case CURLE_TOO_MANY_REDIRECTS: text = "too many redirects"; break;
        case CURLE_UNSUPPORTED_PROTOCOL: text = "unsupported protocol (only http and https)"; break;
        default: text = curl_easy_strerror(code); break;
    }
    if (t.errorText[0] != '\0') text += std::string(" (") + t.errorText + ")";
    return text;
}

// Calling threads touch only the two queues and the stop flag, under the mutex, and then wake the
// worker. The worker alone owns the running transfers and their easy handles. Completions run on
// the worker thread, except when the library is unusable: then Start calls them directly.
class CurlHttpBackend final : public HttpBackend {
public:
    CurlHttpBackend() : _usable(InitialiseCurlOnce()) {
        if (_usable) _multi = curl_multi_init();
        if (!_multi) _usable = false;
    }

    ~CurlHttpBackend() override {
        // The worker uses the multi handle until it is joined, so cleanup has to wait for that.
        Shutdown();
        if (_multi) curl_multi_cleanup(_multi);
    }

    // The worker thread is created with the first job. Once shutdown has begun, a job is dropped
    // without calling its completion.
    void Start(HttpJob job, Completion done) override {
        if (!_usable) {
            done(HttpResponse{"the HTTP library is not available", 0, {}});
            return;
        }
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _incoming.push_back(Pending{std::move(job), std::move(done)});
        if (!_worker.joinable()) _worker = std::thread([this] { Run(); });
        curl_multi_wakeup(_multi);
    }

    // Only queues the request. A cancelled transfer ends without its completion being called, but
    // one that finishes before the worker reads the queue still reports.
    void Cancel(std::uint64_t id) override {
        std::lock_guard lock(_mutex);
        if (_stopping || !_multi) return;
        _cancels.push_back(id);
        curl_multi_wakeup(_multi);
    }

    // The lock is released before the join, because the worker needs it to see the flag. Do not
    // call this from a completion: that runs on the worker, and a thread cannot join itself.
    void Shutdown() override {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) return;
            _stopping = true;
            if (_multi) curl_multi_wakeup(_multi);
        }
        if (_worker.joinable()) _worker.join();
    }

private:
    struct Pending {
        HttpJob job;
        Completion done;
    };

    void Run() {
        std::vector<std::unique_ptr<Transfer>> transfers;
        for (;;) {
            std::vector<Pending> incoming;
            std::vector<std::uint64_t> cancels;
            {
                std::lock_guard lock(_mutex);
                if (_stopping) break;
                // Swapping empties the queues in one short step. The lock is free again before
                // completions run, so they can call Start or Cancel without deadlock.
                incoming.swap(_incoming);
                cancels.swap(_cancels);
            }
            // New jobs begin before cancels are applied, so a job queued and cancelled in the same
            // round is found and dropped. Ids that match nothing are ignored.
            for (Pending& p : incoming) Begin(transfers, std::move(p));
            for (std::uint64_t id : cancels) {
                auto it = std::find_if(transfers.begin(), transfers.end(), [id](auto& t) { return t->job.id == id; });
                if (it != transfers.end()) Drop(transfers, it);
            }

            int running = 0;
            curl_multi_perform(_multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(_multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(transfers.begin(), transfers.end(), [&](auto& t) { return t->easy == msg->easy_handle; });
                if (it == transfers.end()) continue;
                Transfer& t = **it;
                HttpResponse response;
                // Success means that a response arrived, whatever its status: a 404 has a status
                // and a body but no error.
                if (msg->data.result == CURLE_OK && !t.tooLarge) {
                    long status = 0;
                    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
                    response.status = static_cast<int>(status);
                    response.body = std::move(t.body);
                } else {
                    response.error = Describe(msg->data.result, t);
                }
                // The completion is moved out first because Drop destroys the transfer that `t`
                // refers to. `msg` is not valid after that either, so its result has been read by
                // now.
                Completion done = std::move(t.done);
                Drop(transfers, it);
                done(std::move(response));
            }
            // A wakeup sent while the worker was busy makes this call return at once, so jobs
            // queued in the meantime do not wait for the timeout.
            curl_multi_poll(_multi, nullptr, 0, IDLE_POLL_MS, nullptr);
        }
        // Shutting down: abort whatever is left, silently.
        while (!transfers.empty()) Drop(transfers, transfers.end() - 1);
    }

    // Sets up one easy handle and hands it to the multi handle. Failures here are reported through
    // the completion, and the transfer is not added to the list.
    void Begin(std::vector<std::unique_ptr<Transfer>>& transfers, Pending pending) {
        auto t = std::make_unique<Transfer>();
        t->job = std::move(pending.job);
        t->done = std::move(pending.done);
        t->easy = curl_easy_init();
        if (!t->easy) {
            t->done(HttpResponse{"could not create an HTTP transfer", 0, {}});
            return;
        }
        const HttpOptions& o = t->job.options;
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, t->job.url.c_str());
        // Keeps libcurl from using signals for timeouts, which would affect the whole process
        // rather than this thread.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
#else
        curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        // Redirects are followed, but the protocol limits above apply to them as well, so one
        // cannot lead to a file or another scheme.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(o.connectTimeout));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(o.totalTimeout));
        // Stops early when the server announces too large a size. WriteBody covers bodies with no
        // announced size and those that grow when decompressed.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodySize));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Roomlock/" ROOMLOCK_VERSION);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        if (curl_multi_add_handle(_multi, e) != CURLM_OK) {
            // The handle never joined the multi handle, so it is freed directly instead of through
            // Drop.
            curl_easy_cleanup(e);
            t->done(HttpResponse{"could not start the HTTP transfer", 0, {}});
            return;
        }
        transfers.push_back(std::move(t));
    }

    void Drop(std::vector<std::unique_ptr<Transfer>>& transfers, std::vector<std::unique_ptr<Transfer>>::iterator it) {
        // The handle must leave the multi handle before it is freed, and the transfer goes last
        // because libcurl points into it. Erasing invalidates `it` and the iterators after it.
        curl_multi_remove_handle(_multi, (*it)->easy);
        curl_easy_cleanup((*it)->easy);
        transfers.erase(it);
    }

    bool _usable;
    CURLM* _multi = nullptr;
    std::mutex _mutex;
    bool _stopping = false;
    std::vector<Pending> _incoming;
    std::vector<std::uint64_t> _cancels;
    std::thread _worker;
};

}  // namespace

std::unique_ptr<HttpBackend> CreatePlatformHttpBackend() { return std::make_unique<CurlHttpBackend>(); }

}  // namespace engine
