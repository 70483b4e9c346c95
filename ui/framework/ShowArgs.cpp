/*
 * Keeps the table of typed show entries, keyed by exact class, and words the message for arguments
 * that do not fit. Registration fills the table through Add, and Find looks a class up when a
 * screen is shown.
 */
#include "ui/framework/ShowArgs.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace QuibUI {

namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free, which also accepts null. On
    // failure the raw name is used; on success "i" becomes "int".
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : name;
    std::free(d);
    return out;
}

}  // namespace

std::string ShowArg::TypeName() const {
    struct Namer {
        std::string operator()(int32_t) const { return "int32"; }
        std::string operator()(int64_t) const { return "int64"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(double) const { return "double"; }
        std::string operator()(bool) const { return "bool"; }
        std::string operator()(const std::string&) const { return "string"; }
        std::string operator()(const engine::Decimal&) const { return "Decimal"; }
        std::string operator()(const ObjectArg& o) const { return o.isNull() ? "null" : Demangle(o.typeName); }
    };
    return std::visit(Namer{}, value_);
}

std::unordered_map<std::type_index, ShowArgsRegistry::Entry>& ShowArgsRegistry::Entries() {
    static std::unordered_map<std::type_index, Entry> entries;
    return entries;
}

// Registering a class again replaces its earlier entry.
void ShowArgsRegistry::Add(std::type_index type, Entry entry) { Entries()[type] = std::move(entry); }

const ShowArgsRegistry::Entry* ShowArgsRegistry::Find(std::type_index type) {
    auto& e = Entries();
    if (e.empty()) return nullptr;
    auto it = e.find(type);
    return it == e.end() ? nullptr : &it->second;
}

std::string ShowArgsRegistry::Mismatch(const ShowArgs& args, size_t index, size_t parameters,
                                       const char* parameterType) {
    std::string given;
    for (size_t i = 0; i < args.size(); ++i) given += (i ? ", " : "") + args[i].TypeName();
    // A null parameterType marks a wrong count, as in "1 argument(s) [int32] for 2 parameter(s)".
    // The index then equals args.size(), so it must not be used to read args.
    if (!parameterType)
        return fmt::format("{} argument(s) [{}] for {} parameter(s)", args.size(), given, parameters);
    std::string param = Demangle(parameterType);
    // Renamed to the words TypeName uses, so both sides of the message compare directly: "argument
    // 0 is string, parameter 0 is int32".
    if (param == "int") param = "int32";
    else if (param == "long") param = "int64";
    return fmt::format("argument {} is {}, parameter {} is {} (arguments [{}])", index, args[index].TypeName(), index,
                       param, given);
}

}  // namespace QuibUI
