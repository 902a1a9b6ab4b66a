/*
 * Answers the framework from the game's own Director and PostParameter, and keeps no state itself.
 */
#include "shell/link/CommonRequestLink.h"

#include "shell/Director.h"
#include "shell/PostParameter.h"

namespace Shell {

std::string CommonRequestLink::AppName() const
{
    return Director::AppName;
}

void CommonRequestLink::WriteCommonBody(QMModel::JsonWriter& json) const
{
    PostParameter::WriteIdentification(json);
}

} // namespace Shell
