/*
 * Builds the messages of the model's exceptions, reading the type, name and count from the token
 * or array while the exception is constructed, so what it carries is finished text and no
 * reference to the token.
 */
#include "foundation/json/JsonException.h"

#include <fmt/format.h>

#include "foundation/json/JArray.h"
#include "foundation/json/JToken.h"

namespace QuibPlugin::Data::Json {

JInvalidTypeException::JInvalidTypeException(const JToken& token, std::string_view method)
    : JsonException(fmt::format("Try to do {}() on {} token! (name=\"{}\")", method, JTypeName(token.Type()),
                                token.Name())) {}

JInvalidTypeException JInvalidTypeException::CastFailure(std::string_view valueType, std::string_view targetType) {
    // With no token to ask, this uses the string constructor.
    return JInvalidTypeException(fmt::format("Can not cast from {} to {}!", valueType, targetType));
}

JIndexOutOfRangeException::JIndexOutOfRangeException(const JArray& array, long long index)
    : JsonException(
          fmt::format("Index {} out of array range! (count={},name=\"{}\")", index, array.Count(), array.Name())) {}

}  // namespace QuibPlugin::Data::Json
