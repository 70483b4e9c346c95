#pragma once
// The JSON model's exceptions. JsonException is what parsing raises for malformed text; the two
// subclasses are raised by accessors used on a token that lacks them. Callers that must not raise
// use the Get and Opt accessors, or OptParse. Never let one cross a frame: catch at the call.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace QuibPlugin::Data::Json {

class JToken;
class JArray;

class JsonException : public std::runtime_error {
public:
    explicit JsonException(const std::string& message) : std::runtime_error(message) {}
};

class JInvalidTypeException : public JsonException {
public:
    explicit JInvalidTypeException(const std::string& message) : JsonException(message) {}
    // "Try to do {method}() on {type} token! (name=\"{name}\")"
    JInvalidTypeException(const JToken& token, std::string_view method);
    // "Can not cast from {valueType} to {targetType}!" (a value that has no token form).
    static JInvalidTypeException CastFailure(std::string_view valueType, std::string_view targetType);
};

class JIndexOutOfRangeException : public JsonException {
public:
    explicit JIndexOutOfRangeException(const std::string& message) : JsonException(message) {}
    // "Index {index} out of array range! (count={count},name=\"{name}\")"
    JIndexOutOfRangeException(const JArray& array, long long index);
};

}  // namespace QuibPlugin::Data::Json
