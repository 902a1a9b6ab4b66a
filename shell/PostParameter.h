#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/model/JsonWriter.h"
#include "platform/http/HttpRequestHandle.h"

// The JSON body of a request to the game's own services: unless pure, it opens with the game's identification
// ("app", "os", "AppVersion" and, once the player has a server id, "uuid"), then the caller's members in the
// order added. Made, filled and finished once, for one request.
class PostParameter {
public:
    explicit PostParameter(bool pure = false);

    void addValue(std::string_view key, std::string_view value);
    void addValue(std::string_view key, std::int32_t value);
    void addValue(std::string_view key, std::int64_t value);
    void WritePropertyName(std::string_view name);
    void StartArray();
    void EndArray();
    void StartObject();
    void EndObject();

    // Closes the body and keeps its text.
    std::string Finish();
    const std::string& PostData() const { return m_strData; }
    // Finish, then a POST of the body to `url` as "application/json".
    std::shared_ptr<Platform::HttpRequestHandle> MakeRequest(const std::string& url);

    // The identification members, into an open object.
    static void WriteIdentification(QMModel::JsonWriter& json);

private:
    QMModel::JsonWriter m_json;
    std::string m_strData;
};
