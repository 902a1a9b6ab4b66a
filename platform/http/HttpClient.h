#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpRequestHandle.h"

namespace Platform {

enum class HttpMethod { Get, Post };

// One part of a multipart form; a part with a file name is sent as a file.
struct HttpFormField {
    std::string Name{};
    std::string Data{};
    std::string FileName{};
};

// Every field has an initialiser, so callers name only the fields they set.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url{};
    // Appended to the address, each name and value URL-encoded.
    std::vector<std::pair<std::string, std::string>> Query{};
    std::vector<std::pair<std::string, std::string>> Headers{};
    // POST only: a non-empty form is sent as multipart/form-data, otherwise the body.
    std::string Body{};
    std::vector<HttpFormField> Form{};
};

// Non-blocking HTTP(S) requests, advanced by Poll() once per frame on the main thread. TLS peer and host
// names are always verified. A request whose handle nobody holds any more is dropped at the next Poll.
class HttpClient {
public:
    // The client the engine loop polls.
    static HttpClient& Instance();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request without waiting for anything. Throws std::runtime_error when it cannot be set up.
    std::shared_ptr<HttpRequestHandle> Send(const HttpRequest& request);
    void Poll();
    // Requests started and not yet finished or dropped.
    std::size_t InFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Platform
