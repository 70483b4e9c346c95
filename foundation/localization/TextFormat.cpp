#include "foundation/localization/TextFormat.h"

#include <cmath>
#include <optional>

#include "foundation/json/NumberFormat.h"
#include "foundation/localization/Localization.h"

namespace QuibPlugin::Localization {

namespace {

std::string FixedDouble(double v, bool isFloat, int decimals, bool grouped) {
    if (!std::isfinite(v)) return NumberFormat::General(v, 0);
    // Decimal gives the half-away-from-zero rounding of the culture formats and exact digits. A
    // float keeps its seven digits (1.005f gives 1.01), never the double it widens to (1.00499...).
    engine::Decimal d;
    const bool ok = isFloat ? engine::Decimal::TryFromFloat(static_cast<float>(v), d)
                            : engine::Decimal::TryFromDouble(v, d);
    if (!ok) return NumberFormat::General(v, 0, NumberFormat::DecimalSeparator());
    std::string sep(1, NumberFormat::DecimalSeparator());
    return d.ToFixedString(decimals, grouped ? Localization::GroupSeparator() : std::string_view(), sep);
}

}  // namespace

std::string TextArg::Text(std::string_view format) const {
    char kind = format.empty() ? '\0' : format[0];
    if (kind >= 'a' && kind <= 'z') kind = static_cast<char>(kind - 'a' + 'A');
    // Precision digits after the kind letter; -1 when none are given.
    int precision = -1;
    if (format.size() > 1) {
        std::optional<int32_t> p = NumberFormat::ParseInt(format.substr(1));
        if (p && *p >= 0 && *p <= 28) precision = *p;
        else kind = '\0';
    }
    auto digitsOr = [precision](int def) { return precision < 0 ? def : precision; };
    const std::string sep(1, NumberFormat::DecimalSeparator());

    if (const int64_t* i = std::get_if<int64_t>(&value_)) {
        if (kind == 'D') {
            std::string t = std::to_string(*i < 0 ? -*i : *i);
            int width = digitsOr(0);
            if (static_cast<int>(t.size()) < width) t.insert(0, static_cast<size_t>(width) - t.size(), '0');
            return *i < 0 ? "-" + t : t;
        }
        if (kind == 'N' || kind == 'F')
            return engine::Decimal(*i).ToFixedString(digitsOr(2),
                                                     kind == 'N' ? Localization::GroupSeparator() : std::string_view(), sep);
        return std::to_string(*i);
    }
    if (const double* d = std::get_if<double>(&value_)) {
        if (kind == 'N' || kind == 'F') return FixedDouble(*d, isFloat_, digitsOr(2), kind == 'N');
        return isFloat_ ? NumberFormat::ToText(static_cast<float>(*d)) : NumberFormat::ToText(*d);
    }
    if (const engine::Decimal* m = std::get_if<engine::Decimal>(&value_)) {
        if (kind == 'N' || kind == 'F')
            return m->ToFixedString(digitsOr(2), kind == 'N' ? Localization::GroupSeparator() : std::string_view(),
                                    sep);
        return m->ToString(sep);
    }
    return std::get<std::string>(value_);
}

bool TextFormat::Format(std::string_view f, std::span<const TextArg> args, std::string& out, std::string& error) {
    out.clear();
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            error = "unmatched '}' at " + std::to_string(i);
            return false;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = f.find('}', i + 1);
        if (close == std::string_view::npos) {
            error = "unmatched '{' at " + std::to_string(i);
            return false;
        }
        std::string_view item = f.substr(i + 1, close - i - 1);
        std::string_view spec;
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::optional<int32_t> w = NumberFormat::ParseInt(item.substr(comma + 1));
            if (!w) {
                error = "bad alignment in \"{" + std::string(item) + "}\"";
                return false;
            }
            width = *w;
            item = item.substr(0, comma);
        }
        std::optional<int32_t> index = NumberFormat::ParseInt(item);
        if (!index || *index < 0) {
            error = "bad format item \"{" + std::string(f.substr(i + 1, close - i - 1)) + "}\"";
            return false;
        }
        if (static_cast<size_t>(*index) >= args.size()) {
            error = "format item {" + std::to_string(*index) + "} but " + std::to_string(args.size()) + " argument(s)";
            return false;
        }
        std::string text = args[static_cast<size_t>(*index)].Text(spec);
        // Alignment counts bytes; the padded texts are digits and Latin letters.
        size_t pad = static_cast<size_t>(width < 0 ? -width : width);
        if (text.size() < pad) {
            if (width > 0) text.insert(0, pad - text.size(), ' ');
            else text.append(pad - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return true;
}

}  // namespace QuibPlugin::Localization
