/*
 * Builds one JSON object as a stream: the constructor opens it, the callers' writes append to it
 * in order, and Finish closes it and keeps the text that MakeRequest sends. Arrays and objects
 * opened in between must be closed before that.
 */
#include "shell/PostParameter.h"

#include "framework/model/Util.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "shell/Director.h"

PostParameter::PostParameter(bool pure)
{
    m_json.StartObject();
    if (!pure) {
        WriteIdentification(m_json);
    }
}

// Static, so a body built with another writer can carry the same members; that writer must already
// be inside an object.
void PostParameter::WriteIdentification(QMModel::JsonWriter& json)
{
    json.WritePropertyName("app");
    json.WriteValue(Director::AppName);
    json.WritePropertyName("os");
    json.WriteValue("and");
    json.WritePropertyName("AppVersion");
    json.WriteValue(Platform::Device::Instance().ApplicationVersion());
    // Without a server id the member is left out altogether, not sent empty.
    if (QMModel::Util::HasUniqueID()) {
        json.WritePropertyName("uuid");
        json.WriteValue(QMModel::Util::GetUniqueID());
    }
}

void PostParameter::addValue(std::string_view key, std::string_view value)
{
    m_json.WritePropertyName(key);
    m_json.WriteValue(value);
}

void PostParameter::addValue(std::string_view key, std::int32_t value)
{
    addValue(key, std::int64_t{value});
}

void PostParameter::addValue(std::string_view key, std::int64_t value)
{
    m_json.WritePropertyName(key);
    m_json.WriteValue(value);
}

// For a member whose value is an array or object: the name comes first, then StartArray or
// StartObject.
void PostParameter::WritePropertyName(std::string_view name)
{
    m_json.WritePropertyName(name);
}

void PostParameter::StartArray()
{
    m_json.StartArray();
}

void PostParameter::EndArray()
{
    m_json.EndArray();
}

void PostParameter::StartObject()
{
    m_json.StartObject();
}

void PostParameter::EndObject()
{
    m_json.EndObject();
}

std::string PostParameter::Finish()
{
    // Closes the object opened in the constructor, so Finish must run once only; after MakeRequest
    // it has already run.
    m_json.EndObject();
    m_strData = m_json.Text();
    return m_strData;
}

std::shared_ptr<Platform::HttpRequestHandle> PostParameter::MakeRequest(const std::string& url)
{
    return Platform::HttpClient::Instance().Send({.Method = Platform::HttpMethod::Post,
        .Url = url,
        .Headers = {{"Content-Type", "application/json"}},
        .Body = Finish()});
}
