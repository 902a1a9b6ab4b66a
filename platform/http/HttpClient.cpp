/*
 * Runs HTTP requests without blocking, on one libcurl multi handle shared by a client's transfers.
 * Send sets up a Transfer, adds its easy handle to the multi handle and keeps a shared pointer in
 * the running list; the caller gets the same object as its handle. Poll moves the network work
 * forward, gives finished transfers their result code and drops finished or abandoned ones. An
 * easy handle has to leave the multi handle before it is freed, so removal comes before the list
 * lets go.
 */
#include "platform/http/HttpClient.h"

#include <algorithm>
#include <stdexcept>

#include <curl/curl.h>

namespace Platform {
namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

// libcurl keeps raw pointers to this object and its error buffer, so it must stay at one address
// while the transfer runs; Send creates it straight in a shared pointer.
class Transfer final : public HttpRequestHandle {
public:
    Transfer()
        : m_easy(curl_easy_init())
    {
        if (!m_easy) {
            throw std::runtime_error("Could not create an HTTP request");
        }
    }

    bool IsDone() const override { return m_bDone; }
    std::optional<std::string> Error() const override { return m_error; }
    std::string Text() const override
    {
        // Before the end the body may be partial, so it is refused. Afterwards whatever arrived is
        // returned, even when Error is set.
        if (!m_bDone) {
            throw std::runtime_error("HTTP reply is not complete");
        }
        return m_body;
    }

    CURL* Easy() const { return m_easy.get(); }

    void Configure(const HttpRequest& request)
    {
        CURL* const easy = m_easy.get();
        const std::string url = withQuery(request.Url, request.Query);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);

        for (const auto& [name, value] : request.Headers) {
            // On success the list grows in place; on failure the old list is still ours.
            curl_slist* const grown = curl_slist_append(m_headers.get(), (name + ": " + value).c_str());
            if (!grown) {
                throw std::runtime_error("Could not add an HTTP header");
            }
            // The first header turns the null head into a new node. Later ones return the same
            // head, and resetting to it would free the list still in use.
            if (grown != m_headers.get()) {
                m_headers.reset(grown);
            }
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headers.get());

        if (request.Method == HttpMethod::Post && !request.Form.empty()) {
            m_form.reset(curl_mime_init(easy));
            for (const auto& field : request.Form) {
                curl_mimepart* const part = curl_mime_addpart(m_form.get());
                curl_mime_name(part, field.Name.c_str());
                curl_mime_data(part, field.Data.data(), field.Data.size());
                if (!field.FileName.empty()) {
                    curl_mime_filename(part, field.FileName.c_str());
                }
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, m_form.get());
        } else if (request.Method == HttpMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // Set before the copy below: without a size libcurl would measure the body as a C
            // string and stop at its first zero byte. Copying means the request need not outlive
            // Send.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
        }
    }

    void Finish(CURLcode code)
    {
        m_bDone = true;
        if (code != CURLE_OK) {
            m_error = m_errorBuffer[0] != '\0' ? m_errorBuffer : curl_easy_strerror(code);
            return;
        }
        // libcurl reports CURLE_OK for an error status too, so the status is looked at separately:
        // 404 gives "HTTP error 404", while 302 sets no error.
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= 400) {
            m_error = "HTTP error " + std::to_string(status);
        }
    }

private:
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self)
    {
        // Returning fewer bytes than were offered would make libcurl abort the transfer.
        static_cast<Transfer*>(self)->m_body.append(data, size * count);
        return size * count;
    }

    std::string withQuery(std::string url, const std::vector<std::pair<std::string, std::string>>& query) const
    {
        // An existing query is continued: "/find?a=1" with b=2 becomes "/find?a=1&b=2", while
        // plain "/find" becomes "/find?b=2".
        char separator = url.find('?') == std::string::npos ? '?' : '&';
        for (const auto& [name, value] : query) {
            url += separator;
            url += escape(name) + "=" + escape(value);
            separator = '&';
        }
        return url;
    }

    std::string escape(const std::string& text) const
    {
        char* const escaped = curl_easy_escape(m_easy.get(), text.data(), static_cast<int>(text.size()));
        if (!escaped) {
            throw std::runtime_error("Could not encode a query value");
        }
        std::string result(escaped);
        curl_free(escaped);
        return result;
    }

    // Declared before the easy handle so they are freed after it.
    std::unique_ptr<curl_slist, HeaderListDeleter> m_headers;
    std::unique_ptr<curl_mime, MimeDeleter> m_form;
    std::unique_ptr<CURL, EasyDeleter> m_easy;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    std::string m_body;
    std::optional<std::string> m_error;
    bool m_bDone = false;
};

} // namespace

struct HttpClient::Impl {
    Impl()
    {
        // A local static, so global set-up runs once per process however many clients are made.
        static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (global != CURLE_OK || !(multi = curl_multi_init())) {
            throw std::runtime_error("Could not start the HTTP client");
        }
    }

    ~Impl()
    {
        // Runs while the list still keeps the easy handles alive. A transfer whose handle a caller
        // holds outlives the client but never becomes done.
        for (const auto& transfer : running) {
            curl_multi_remove_handle(multi, transfer->Easy());
        }
        curl_multi_cleanup(multi);
    }

    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<Transfer>> running;
};

HttpClient& HttpClient::Instance()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient()
    : m_impl(std::make_unique<Impl>())
{
}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequestHandle> HttpClient::Send(const HttpRequest& request)
{
    auto transfer = std::make_shared<Transfer>();
    transfer->Configure(request);
    if (curl_multi_add_handle(m_impl->multi, transfer->Easy()) != CURLM_OK) {
        throw std::runtime_error("Could not start an HTTP request");
    }
    m_impl->running.push_back(transfer);
    return transfer;
}

void HttpClient::Poll()
{
    int stillRunning = 0;
    curl_multi_perform(m_impl->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* const message = curl_multi_info_read(m_impl->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Both are read out first because the message is no longer valid once its handle has been
        // removed.
        CURL* const easy = message->easy_handle;
        const CURLcode code = message->data.result;
        // The running list still owns the transfer here, so the pointer stored by Configure is
        // valid even if the caller has let go.
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        curl_multi_remove_handle(m_impl->multi, easy);
        transfer->Finish(code);
    }
    std::erase_if(m_impl->running, [this](const std::shared_ptr<Transfer>& transfer) {
        if (transfer->IsDone()) {
            return true;
        }
        // A count of one means the list is the last owner, so nobody can ask for the result.
        const bool abandoned = transfer.use_count() == 1;
        if (abandoned) {
            curl_multi_remove_handle(m_impl->multi, transfer->Easy());
        }
        return abandoned;
    });
}

std::size_t HttpClient::InFlight() const
{
    return m_impl->running.size();
}

} // namespace Platform
