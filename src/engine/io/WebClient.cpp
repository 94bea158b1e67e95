/*
 * Carries out web requests with libcurl on one background thread and hands the results to the main
 * thread. Submit queues a request under the mutex and wakes the loop, which wraps it in a
 * Transfer, drives it through the multi handle and, at its end, fills the response and posts a
 * delivery. That delivery sets `done` and takes the request off `live`, both on the main thread.
 * Stop joins the thread before it frees the multi handle and cancels what is left; a later Submit
 * starts a new thread.
 */
#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/io/WebRequestState.h"

namespace engine {

namespace {

// Lives on the heap until Release, because curl keeps raw pointers to it and to `errorText` while
// the transfer runs.
struct Transfer {
    std::shared_ptr<WebRequestState> state;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
};

struct Client;
void Stop(Client& c);

// Shared with the network thread under `mutex`; `live` belongs to the main thread.
struct Client {
    // A process that ends without tearing its engine down still joins the thread.
    ~Client() { Stop(*this); }

    std::mutex mutex;
    std::vector<std::shared_ptr<WebRequestState>> incoming;
    bool stop = false;
    CURLM* multi = nullptr;
    std::thread thread;
    std::vector<std::shared_ptr<WebRequestState>> live;
};

Client& TheClient() {
    static Client client;
    return client;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string& body = t->state->response.body;
    // Counts the bytes received, so a body whose length was not announced is bounded too; one of
    // exactly maxBodyBytes still passes.
    if (body.size() + bytes > t->state->settings.maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    body.append(data, bytes);
    return bytes;
}

long Millis(double seconds) {
    return static_cast<long>(seconds * 1000.0);
}

Transfer* Begin(std::shared_ptr<WebRequestState> state) {
    auto* t = new Transfer{std::move(state)};
    const WebRequestState& s = *t->state;
    t->easy = curl_easy_init();
    for (const auto& [name, value] : s.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(s.settings.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(s.settings.totalTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.settings.maxBodyBytes));
    // Certificates are always checked: the configuration steers what the game shows.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect cannot lead to a local file; only the submitted URL itself may use the file
    // scheme.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    return t;
}

std::string ErrorText(const Transfer& t, CURLcode code, long status) {
    const std::string detail = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    // Tested first because an abort by OnBody reaches here as a plain write error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "too large: the body exceeds " + std::to_string(t.state->settings.maxBodyBytes) + " bytes";
    if (code == CURLE_OPERATION_TIMEDOUT) return "timed out: " + detail;
    if (code == CURLE_COULDNT_CONNECT) return "connection refused: " + detail;
    if (code != CURLE_OK) return detail;
    // curl reports a 404 as CURLE_OK here, since fail-on-error is not set; the status 0 of a file
    // URL passes.
    if (status >= 400) return "HTTP status " + std::to_string(status);
    return {};
}

void End(Transfer* t, CURLcode code) {
    WebResponse& r = t->state->response;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.error = ErrorText(*t, code, r.status);
    if (!r.ok()) r.body.clear();
    // The response is complete before the post, and `done` changes only on the main thread, so a
    // reader that sees `done` set never meets a half-written response.
    MainThreadDispatcher::Post([state = t->state] {
        if (state->cancelled) return;
        state->done = true;
        auto& live = TheClient().live;
        live.erase(std::remove(live.begin(), live.end(), state), live.end());
    });
}

// The handle leaves the multi before its own cleanup, and the header list is freed after both
// because the handle refers to it.
void Release(CURLM* multi, Transfer* t) {
    curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
    delete t;
}

// Returns false once asked to stop; moves new requests into the multi handle.
bool TakeIncoming(Client& c, std::vector<Transfer*>& running) {
    std::lock_guard lock(c.mutex);
    if (c.stop) return false;
    for (auto& state : c.incoming) {
        Transfer* t = Begin(std::move(state));
        curl_multi_add_handle(c.multi, t->easy);
        running.push_back(t);
    }
    c.incoming.clear();
    return true;
}

void DeliverFinished(CURLM* multi, std::vector<Transfer*>& running) {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // Reads the result before Release, as removing the handle from the multi invalidates
        // `msg`.
        End(t, msg->data.result);
        running.erase(std::find(running.begin(), running.end(), t));
        Release(multi, t);
    }
}

void Loop(Client& c) {
    std::vector<Transfer*> running;
    while (TakeIncoming(c, running)) {
        int active = 0;
        curl_multi_perform(c.multi, &active);
        DeliverFinished(c.multi, running);
        // Sleeps until there is socket activity, a curl timer, a wakeup or one second has passed;
        // a wakeup sent before the poll begins makes it return at once, so a new request does not
        // wait.
        curl_multi_poll(c.multi, nullptr, 0, 1000, nullptr);
    }
    for (Transfer* t : running)
        Release(c.multi, t);
}

void EnsureStarted(Client& c) {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (c.thread.joinable()) return;
    c.stop = false;
    c.multi = curl_multi_init();
    c.thread = std::thread([&c] { Loop(c); });
}

void Stop(Client& c) {
    if (c.thread.joinable()) {
        {
            std::lock_guard lock(c.mutex);
            c.stop = true;
            c.incoming.clear();
        }
        curl_multi_wakeup(c.multi);
        c.thread.join();
        curl_multi_cleanup(c.multi);
        c.multi = nullptr;
    }
    // The thread has ended by now, so no further delivery can be posted; those already queued find
    // `cancelled` set and return.
    for (auto& state : c.live)
        state->cancelled = true;
    c.live.clear();
}

}  // namespace

void WebClient::Submit(std::shared_ptr<WebRequestState> state) {
    Client& c = TheClient();
    EnsureStarted(c);
    c.live.push_back(state);
    {
        std::lock_guard lock(c.mutex);
        c.incoming.push_back(std::move(state));
    }
    curl_multi_wakeup(c.multi);
}

void WebClient::Shutdown() {
    Stop(TheClient());
}

std::size_t WebClient::InFlight() {
    return TheClient().live.size();
}

}  // namespace engine
