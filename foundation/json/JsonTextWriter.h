#pragma once
// JsonTextWriter: the push writer beneath the JSON model, producing the model's text forms.
// Compact: no white space at all. Pretty: one member or element per line, a tab per nesting level,
// ": " after a name, "," at the end of a line, "{}" and "[]" when empty.
// Strings: \b \t \n \f \r \" \\ escaped by name; every other UTF-16 unit outside 32..126 (all
// non-ASCII text) as \u and four upper-case hex digits; malformed UTF-8 as \uFFFD.
// Numbers: integers in decimal; floats with up to 7 significant digits and doubles with up to 15 in
// the general form ("1.234568E+07"), ".0" appended when neither "." nor "E" occurs; NaN and
// infinity have no JSON text and are written as null (with an error line). Never culture dependent.
// Misuse (a value where a name is due) is a programmer error and asserts. Owned by its caller.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QuibPlugin::Data::Json {

class JsonTextWriter {
public:
    explicit JsonTextWriter(bool pretty = false) : pretty_(pretty) {}

    void ObjectStart();
    void ObjectEnd();
    void ArrayStart();
    void ArrayEnd();
    void PropertyName(std::string_view name);
    void String(std::string_view utf8);
    void Int(int64_t value);
    void Float(float value);
    void Double(double value);
    void Bool(bool value);
    void Null();

    // Starts a new text, keeping the memory of the last one (a writer kept for repeated saves).
    void Reset() {
        out_.clear();
        levels_.clear();
    }

    const std::string& str() const { return out_; }
    std::string Take() { return std::move(out_); }

    // The JSON number texts ("2.0", "1E-05", "1.234568E+07"); empty for NaN and infinity.
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    // Appends `utf8` as a quoted, escaped JSON string.
    static void AppendQuoted(std::string& out, std::string_view utf8);

private:
    void BeforeValue();
    void Newline();
    void NonFinite();

    const bool pretty_;
    std::string out_;
    struct Level {
        bool object;
        int count = 0;
        bool afterName = false;
    };
    std::vector<Level> levels_;
};

}  // namespace QuibPlugin::Data::Json
