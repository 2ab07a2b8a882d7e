/*
 * Performs one blocking request through libcurl and hands back the body, or throws with the
 * reason. `Perform` first turns a `file:` address without a posted body over to a plain file read.
 * Any other request gets an easy handle, which `Transfer` drives until the answer is complete, an
 * error occurs or a stop is requested. The body gathers in a string local to `Perform`, and the
 * handles are owned by smart pointers, so every way out frees them.
 */
#include "engine/online/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "engine/base/TextFile.h"

namespace engine {
namespace {

// The deleter is a stateless lambda type, and `unique_ptr` does not call it for null, so a failed
// libcurl constructor needs no special cleanup.
template <class T, auto kFree>
using CurlHandle = std::unique_ptr<T, decltype([](T* handle) { kFree(handle); })>;

// libcurl calls this for each piece of the body. Returning less than was offered ends the transfer
// with `CURLE_WRITE_ERROR`, which `Perform` reports as an answer that is too large. With 262000
// bytes held, a piece of 144 still fits under the limit of 262144, but one of 145 does not.
size_t AppendWithinLimit(char* data, size_t /*one*/, size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > HttpRequest::kSizeLimit) return 0;
    body.append(data, size);
    return size;
}

/// Unlike a plain transfer, this one ends the moment that it is asked to stop.
CURLcode Transfer(CURL* request, const std::stop_token& stop) {
    constexpr int kPollMilliseconds = 1000;
    const CurlHandle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // The callback runs on the thread that requests the stop, and `curl_multi_wakeup` may be
    // called from there. It must be declared after `multi`, so that it is unregistered before the
    // handle is freed.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), request);
    int running = 0;
    // A stop that comes between this check and the poll is not lost, because the wakeup makes the
    // next poll return at once.
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    // A message exists only for a transfer that has ended, so a stopped one counts as aborted. The
    // result is copied out before the handle is removed, since the message does not survive that.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &running);
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return result;
}

bool IsFileAddress(std::string_view url) {
    constexpr std::string_view kScheme = "file:";
    return url.size() >= kScheme.size() &&
           std::ranges::equal(url.substr(0, kScheme.size()), kScheme, {}, [](char letter) {
               // `std::tolower` is undefined for negative values, hence the cast. The scheme
               // matches in any case, such as "FILE:".
               return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
           });
}

/// A file is read here rather than by the transfer, whose reading of a pipe or a slow disk no stop request can end.
std::string ReadFileAddress(const std::string& url) {
    const CurlHandle<CURLU, curl_url_cleanup> parts(curl_url());
    char* path = nullptr;
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) {
        throw std::runtime_error(url + " is not the address of a file on this machine");
    }
    const CurlHandle<char, curl_free> decoded(path);
    return ReadTextFile(decoded.get(), HttpRequest::kSizeLimit);
}

}  // namespace

bool IsHttpAvailable() {
    // A static local is initialised once even when several threads arrive together, so the global
    // setup is not repeated.
    static const bool kAvailable = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return kAvailable;
}

bool IsWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string HttpRequest::Perform(const std::stop_token& stop) const {
    // A `file:` address with a posted body falls through and is refused by the protocol list
    // below.
    if (!postedJson && IsFileAddress(url)) return ReadFileAddress(url);
    const CurlHandle<CURL, curl_easy_cleanup> request(IsHttpAvailable() ? curl_easy_init() : nullptr);
    if (!request) throw std::runtime_error("Requests cannot be made");
    // libcurl keeps only pointers to the header list and the posted text, so both have to live
    // until the transfer is over.
    const CurlHandle<curl_slist, curl_slist_free_all> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"));
    std::string body;
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long`.
    const auto set = [&request](CURLoption option, auto value) { curl_easy_setopt(request.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name lookup that is still under way
    set(CURLOPT_WRITEFUNCTION, &AppendWithinLimit);
    set(CURLOPT_WRITEDATA, &body);
    if (postedJson) {
        set(CURLOPT_POSTFIELDS, postedJson->c_str());
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    const CURLcode result = Transfer(request.get(), stop);
    if (result == CURLE_WRITE_ERROR) throw std::runtime_error("The answer is too large");
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the first digit: 204 gives 2 and passes, while 301 gives 3 and
    // throws, as redirects are not followed.
    if (status / 100 != 2) throw std::runtime_error(fmt::format("The server answered {}", status));
    return body;
}

}  // namespace engine
