/*
 * Runs HTTP requests through a libcurl that is opened at run time with dlopen. Begin starts the
 * load on another thread and returns a wrapper at once; the wrapper makes the real transfer when
 * it is polled after the load, or waited for. A runtime error on the way becomes an ended transfer
 * with failure text. Begun transfers share one multi handle, so polling one of them drives the
 * others too and passes an ended transfer's result to its owner. That handle has no lock here, so
 * transfers must be begun, polled and destroyed on one thread.
 */
#include "desktop/curl_client.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <chrono>
#include <future>
#include <stdexcept>

#include "platform/core/log.h"

namespace shop::desktop {
namespace {

constexpr char kLibrary[] = "libcurl.so.4";
constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kLongestSleepMs = 100;

template <class Function>
Function* Import(const char* name) {
    // Nothing calls dlclose, so the imported pointers stay good. Each function type has its own
    // copy of this static, but dlopen gives the same handle for a library that is already open.
    static void* const library = dlopen(kLibrary, RTLD_NOW);
    void* const function = library ? dlsym(library, name) : nullptr;
    if (!function) throw std::runtime_error(Format("cannot load {} from {}", name, kLibrary));
    return reinterpret_cast<Function*>(function);
}

// For easy_init this declares a member easy_init with the type of curl_easy_init, and looks up
// "curl_easy_init". decltype needs only the header, so nothing has to link with the library.
#define SHOP_CURL_FUNCTION(name) \
    decltype(curl_##name)* const name = Import<decltype(curl_##name)>("curl_" #name)

/// The library, and the pool of connections that all transfers share.
struct Curl {
    SHOP_CURL_FUNCTION(easy_init);
    SHOP_CURL_FUNCTION(easy_setopt);
    SHOP_CURL_FUNCTION(easy_getinfo);
    SHOP_CURL_FUNCTION(easy_strerror);
    SHOP_CURL_FUNCTION(easy_cleanup);
    SHOP_CURL_FUNCTION(slist_append);
    SHOP_CURL_FUNCTION(slist_free_all);
    SHOP_CURL_FUNCTION(multi_init);
    SHOP_CURL_FUNCTION(multi_add_handle);
    SHOP_CURL_FUNCTION(multi_remove_handle);
    SHOP_CURL_FUNCTION(multi_perform);
    SHOP_CURL_FUNCTION(multi_poll);
    SHOP_CURL_FUNCTION(multi_info_read);
    SHOP_CURL_FUNCTION(multi_cleanup);

    // Must come after the imports, since members are initialised in the order of declaration and
    // this one calls two of them.
    const std::unique_ptr<CURLM, decltype(multi_cleanup)> pool{multi_init(), multi_cleanup};
};

/// A line break would let a text add headers of its own, and a zero byte would cut it short.
const std::string& OneLine(const std::string& text) {
    // The count of 3 takes in the zero byte, at which the set would otherwise end.
    if (text.find_first_of("\r\n\0", 0, 3) != text.npos) throw std::runtime_error("line break in a request");
    return text;
}

class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<const Curl> curl, const HttpRequest& request)
        : curl_(std::move(curl)), mostBytes_(request.mostBytes) {
        Set(CURLOPT_URL, OneLine(request.url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // A request with a body is not sent on to another address; its caller gets the redirect
        // status as the reply.
        Set(CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.seconds * 1000));
        // Or giving up would wait for a name server that does not answer.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Poll reads this pointer back to find the owner of an ended handle.
        Set(CURLOPT_PRIVATE, this);
        if (request.body) {
            // The size goes first, because the next option copies that many bytes and would
            // otherwise stop at a zero byte.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
        }
        for (const auto& [name, value] : request.headers) {
            // A colon with nothing after it would remove the header.
            const std::string line = OneLine(name) + (value.empty() ? ";" : ": " + OneLine(value));
            // Appending returns the head of the list. Ownership is released first, or reset would
            // free the list that it has just been given.
            headers_.reset(curl_->slist_append(headers_.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());
        // This comes last: when a constructor throws, the destructor does not run, and nothing
        // would take the handle out of the pool again.
        if (curl_->multi_add_handle(curl_->pool.get(), handle_.get()) != CURLM_OK)
            throw std::runtime_error("cannot begin the request");
    }

    // The handle must leave the pool before its member frees it. This also abandons a transfer
    // that is still running.
    ~CurlTransfer() override { curl_->multi_remove_handle(curl_->pool.get(), handle_.get()); }

    std::optional<HttpReply> Poll() override {
        int count = 0;
        if (curl_->multi_perform(curl_->pool.get(), &count) != CURLM_OK) End(CURLE_FAILED_INIT);
        // The library hands out a message only once, so one that belongs to another transfer has
        // to be delivered now. That transfer then finds its reply at its own next Poll.
        while (const CURLMsg* ended = curl_->multi_info_read(curl_->pool.get(), &count)) {
            void* transfer = nullptr;
            curl_->easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<CurlTransfer*>(transfer)->End(ended->data.result);
        }
        return reply_;
    }

    // Between polls it sleeps until a connection of the pool has something to do, or for 100 ms at
    // most.
    HttpReply WaitForReply() override {
        while (!Poll()) curl_->multi_poll(curl_->pool.get(), nullptr, 0, kLongestSleepMs, nullptr);
        return *reply_;
    }

private:
    /// A safeguard that cannot be set must stop the request.
    template <class Value>
    void Set(CURLoption option, Value value) {
        // The function is variadic and converts nothing, so a number must already be a long here,
        // hence 0L and the casts.
        const CURLcode result = curl_->easy_setopt(handle_.get(), option, value);
        if (result != CURLE_OK) throw std::runtime_error(curl_->easy_strerror(result));
    }

    // With a limit of 10 bytes and 8 received, 2 more are taken but 3 end the transfer with
    // CURLE_WRITE_ERROR, which End reports as a reply that is too long.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        if (self.received_.size() + count > self.mostBytes_) return CURL_WRITEFUNC_ERROR;
        self.received_.append(bytes, count);
        return count;
    }

    // A status such as 404 is still a reply; only a transfer that broke off gets a failure text,
    // and its partial bytes are not passed on.
    void End(CURLcode result) {
        long status = 0;
        curl_->easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK) {
            reply_ = {static_cast<int>(status), std::move(received_)};
        } else {
            reply_ = {.failure = result == CURLE_WRITE_ERROR ? "the reply is too long"
                                                             : curl_->easy_strerror(result)};
        }
    }

    std::shared_ptr<const Curl> curl_;
    // Declared before the handle and so freed after it, because the handle only points at this
    // list.
    std::unique_ptr<curl_slist, decltype(Curl::slist_free_all)> headers_{nullptr, curl_->slist_free_all};
    std::unique_ptr<CURL, decltype(Curl::easy_cleanup)> handle_{curl_->easy_init(), curl_->easy_cleanup};
    std::size_t mostBytes_;
    std::string received_;
    std::optional<HttpReply> reply_;
};

std::unique_ptr<HttpTransfer> BeginNow(const std::shared_future<std::shared_ptr<const Curl>>& curl,
                                       const HttpRequest& request) {
    try {
        // get() waits for a load that is still going on, and rethrows what it threw, so a missing
        // library gives each request the same failure.
        return std::make_unique<CurlTransfer>(curl.get(), request);
    } catch (const std::runtime_error& failure) {
        return std::make_unique<EndedTransfer>(HttpReply{.failure = failure.what()});
    }
}

/// One that begins once the library is there. Loading it takes longer than a frame may.
class LoadingTransfer : public HttpTransfer {
public:
    LoadingTransfer(std::shared_future<std::shared_ptr<const Curl>> curl, HttpRequest request)
        : curl_(std::move(curl)), request_(std::move(request)) {}

    std::optional<HttpReply> Poll() override {
        if (!begun_ && curl_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
        return Begun().Poll();
    }
    HttpReply WaitForReply() override { return Begun().WaitForReply(); }

private:
    HttpTransfer& Begun() {
        if (!begun_) begun_ = BeginNow(curl_, request_);
        return *begun_;
    }

    std::shared_future<std::shared_ptr<const Curl>> curl_;
    // A copy, since the transfer may begin long after the caller's request has gone.
    HttpRequest request_;
    std::unique_ptr<HttpTransfer> begun_;
};

class CurlClient : public HttpClient {
public:
    void Prepare() override {
        // The future stays valid after the first call, so the library is loaded once, and a failed
        // load is not tried again.
        if (!curl_.valid()) {
            curl_ = std::async(std::launch::async, [] { return std::make_shared<const Curl>(); }).share();
        }
    }
    std::unique_ptr<HttpTransfer> Begin(const HttpRequest& request) override {
        Prepare();
        return std::make_unique<LoadingTransfer>(curl_, request);
    }

private:
    // As with any future from std::async, dropping the last copy waits for a load that is still
    // running.
    std::shared_future<std::shared_ptr<const Curl>> curl_;
};

}  // namespace

std::shared_ptr<HttpClient> MakeCurlClient() {
    return std::make_shared<CurlClient>();
}

}  // namespace shop::desktop
