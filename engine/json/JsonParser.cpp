// The document parser's fast path: one pass over the text without tokens, every string and number
// copied once straight into its final place, children built in reused scratch stacks and moved once
// into an exactly sized container. It accepts exactly what the token reader accepts; on anything it
// refuses, Parse reads the text again through the reader, whose error is the one reported.
#include <cassert>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "engine/json/Json.h"
#include "engine/json/JsonDetail.h"

namespace engine::json::detail {

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;
constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

inline uint64_t Load8(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Non-zero when a byte of v is zero / below n (n <= 128).
inline uint64_t HasZero(uint64_t v) { return (v - kOnes) & ~v & kHighs; }
inline uint64_t HasLess(uint64_t v, uint64_t n) { return (v - kOnes * n) & ~v & kHighs; }

// True when none of the eight bytes ends a plain run of string text: the closing quote, a backslash,
// a control byte or the start of a multi-byte sequence.
inline bool PlainWord(uint64_t v, uint64_t quotes) {
    return (HasZero(v ^ quotes) | HasZero(v ^ (kOnes * '\\')) | HasLess(v, 0x20) | (v & kHighs)) == 0;
}

// Per byte: whether it ends a plain run in a string opened by `quote`.
struct RunEnds {
    bool at[256] = {};
    constexpr explicit RunEnds(unsigned char quote) {
        for (int b = 0; b < 256; ++b) at[b] = b == quote || b == '\\' || b < 0x20 || b >= 0x80;
    }
};
constexpr RunEnds kDoubleQuoted('"');
constexpr RunEnds kSingleQuoted('\'');

inline uint64_t KeyHash(const std::string& key) {
    const char* p = key.data();
    size_t n = key.size();
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    for (; n >= 8; p += 8, n -= 8) {
        h = (h ^ Load8(p)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    // The last 0-7 bytes, read in at most two loads (overlapping is fine: only equal keys must agree).
    uint64_t tail = 0;
    if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        tail = (static_cast<uint64_t>(a) << 32) | b;
    } else if (n > 0) {
        tail = (static_cast<uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
               (static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) | static_cast<unsigned char>(p[n - 1]);
    }
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
}

}  // namespace

// The stacks a parse builds its containers in. Kept per thread between parses, so that a warm parse
// does not grow them again; a parse that grew them past kKeepBytes gives the memory back.
struct Scratch {
    struct Frame {
        bool object;
        size_t start;  // the container's first child in members or items
    };
    std::vector<Frame> frames;
    std::vector<JsonValue::Member> members;
    std::vector<JsonValue> items;
    std::vector<uint32_t> index;  // open addressing over a large object's keys
    std::string text;             // a string's decoded text when it has escapes
    bool busy = false;

    static constexpr size_t kKeepBytes = size_t{1} << 20;

    void Done() {
        frames.clear();
        members.clear();
        items.clear();
        if (members.capacity() * sizeof(JsonValue::Member) > kKeepBytes) std::vector<JsonValue::Member>().swap(members);
        if (items.capacity() * sizeof(JsonValue) > kKeepBytes) std::vector<JsonValue>().swap(items);
        if (index.capacity() * sizeof(uint32_t) > kKeepBytes) std::vector<uint32_t>().swap(index);
        if (text.capacity() > kKeepBytes) std::string().swap(text);
        busy = false;
    }
};

class DocumentParser {
public:
    DocumentParser(std::string_view text, const ReadOptions& options, int maxDepth, Scratch& scratch)
        : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth), options_(options),
          frames_(scratch.frames), members_(scratch.members), items_(scratch.items), index_(scratch.index),
          scratch_(scratch.text) {
        // As the reader: a leading byte order mark is ignored.
        if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) p_ += 3;
    }

    // False when the text is refused; `root` is then left in some state the caller drops.
    bool Run(JsonValue& root) {
        if (!SkipSpace()) return false;
        JsonValue* slot = &root;
        for (;;) {
            // A value is due at p_.
            if (p_ == end_) return false;
            const char c = *p_;
            if (c == '{' || c == '[') {
                if (static_cast<int>(frames_.size()) >= maxDepth_) return false;
                ++p_;
                if (!SkipSpace()) return false;
                const bool object = c == '{';
                if (p_ < end_ && *p_ == (object ? '}' : ']')) {
                    ++p_;
                    if (object) {
                        new (&slot->members_) std::vector<JsonValue::Member>();
                        slot->type_ = JsonType::Object;
                    } else {
                        new (&slot->items_) std::vector<JsonValue>();
                        slot->type_ = JsonType::Array;
                    }
                } else {
                    frames_.push_back(Frame{object, object ? members_.size() : items_.size()});
                    if (object) {
                        if (!Key()) return false;
                        slot = &members_.back().second;
                    } else {
                        slot = &items_.emplace_back();
                    }
                    continue;
                }
            } else if (!Scalar(*slot)) {
                return false;
            }
            // A value is complete: on to the next one due, closing containers on the way.
            for (;;) {
                if (!SkipSpace()) return false;
                if (frames_.empty()) return p_ == end_;
                if (p_ == end_) return false;
                const Frame frame = frames_.back();
                const char d = *p_;
                if (d == ',') {
                    ++p_;
                    if (!SkipSpace()) return false;
                    if (frame.object) {
                        if (!Key()) return false;
                        slot = &members_.back().second;
                    } else {
                        if (p_ < end_ && *p_ == ']') return false;
                        slot = &items_.emplace_back();
                    }
                    break;
                }
                if (d != (frame.object ? '}' : ']')) return false;
                ++p_;
                frames_.pop_back();
                JsonValue done;
                if (frame.object) {
                    CloseObject(frame.start, done);
                } else {
                    CloseArray(frame.start, done);
                }
                JsonValue& parent =
                    frames_.empty() ? root : frames_.back().object ? members_.back().second : items_.back();
                parent.TakeFrom(done);
            }
        }
    }

private:
    using Frame = Scratch::Frame;

    // False on an unterminated block comment, which the reader refuses.
    bool SkipSpace() {
        // Compact text: the next byte is already significant.
        if (p_ < end_ && static_cast<unsigned char>(*p_) > ' ' && *p_ != '/') return true;
        return SkipSpaceSlow();
    }

    bool SkipSpaceSlow() {
        for (;;) {
            while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
            if (!options_.comments || p_ + 1 >= end_ || *p_ != '/') return true;
            if (p_[1] == '/') {
                const void* eol = std::memchr(p_ + 2, '\n', static_cast<size_t>(end_ - p_ - 2));
                p_ = eol ? static_cast<const char*>(eol) + 1 : end_;
            } else if (p_[1] == '*') {
                const std::string_view rest(p_ + 2, static_cast<size_t>(end_ - p_ - 2));
                const size_t close = rest.find("*/");
                if (close == std::string_view::npos) return false;
                p_ = rest.data() + close + 2;
            } else {
                return true;
            }
        }
    }

    bool Scalar(JsonValue& slot) {
        switch (*p_) {
            case '\'':
                if (!options_.singleQuotes) return false;
                [[fallthrough]];
            case '"': {
                std::string_view text;
                if (!String(text)) return false;
                new (&slot.text_) std::string(text);
                slot.type_ = JsonType::String;
                return true;
            }
            case 't':
                slot.type_ = JsonType::Bool;
                slot.bool_ = true;
                return Literal("true");
            case 'f':
                slot.type_ = JsonType::Bool;
                return Literal("false");
            case 'n':
                return Literal("null");
            default:
                return Number(slot);
        }
    }

    bool Literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) {
            return false;
        }
        p_ += word.size();
        return true;
    }

    bool Number(JsonValue& slot) {
        const char* start = p_;
        if (*p_ == '-') ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
            if (p_ < end_ && IsDigit(*p_)) return false;
        } else {
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        new (&slot.text_) std::string(start, static_cast<size_t>(p_ - start));
        slot.type_ = JsonType::Number;
        return true;
    }

    // A member's name, the colon and the space after it; the member waits in members_ for its value.
    bool Key() {
        if (p_ == end_ || (*p_ != '"' && !(*p_ == '\'' && options_.singleQuotes))) return false;
        std::string_view name;
        if (!String(name)) return false;
        members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple());
        if (!SkipSpace() || p_ == end_ || *p_ != ':') return false;
        ++p_;
        return SkipSpace();
    }

    // p_ at the opening quote. `text` is the decoded text: the source bytes themselves when there is no
    // escape (non-ASCII bytes are checked where they stand), else the scratch buffer's.
    bool String(std::string_view& text) {
        const auto quote = static_cast<unsigned char>(*p_++);
        const uint64_t quotes = kOnes * quote;
        const bool* ends = (quote == '"' ? kDoubleQuoted : kSingleQuoted).at;
        const char* run = p_;
        std::string* out = nullptr;  // the scratch buffer once an escape is met
        for (;;) {
            while (end_ - p_ >= 8 && PlainWord(Load8(p_), quotes)) p_ += 8;
            while (p_ < end_ && !ends[static_cast<unsigned char>(*p_)]) ++p_;
            if (p_ == end_) return false;
            const auto b = static_cast<unsigned char>(*p_);
            if (b == quote) {
                if (out) {
                    out->append(run, static_cast<size_t>(p_ - run));
                    text = *out;
                } else {
                    text = std::string_view(run, static_cast<size_t>(p_ - run));
                }
                ++p_;
                return true;
            }
            if (b >= 0x80) {
                uint32_t cp = 0;
                const size_t len = DecodeUtf8(reinterpret_cast<const unsigned char*>(p_),
                                              reinterpret_cast<const unsigned char*>(end_), cp);
                if (len == 0) return false;
                p_ += len;
                continue;
            }
            if (b < 0x20) return false;
            if (!out) {
                out = &scratch_;
                out->clear();
            }
            out->append(run, static_cast<size_t>(p_ - run));
            if (!Escape(*out)) return false;
            run = p_;
        }
    }

    // p_ at a backslash.
    bool Escape(std::string& out) {
        if (end_ - p_ < 2) return false;
        const char e = p_[1];
        char plain = SimpleEscape(e);
        if (plain == 0) {
            if (e == 'u') return Unicode(out);
            if (e != '\'' || !options_.singleQuotes) return false;
            plain = '\'';
        }
        out += plain;
        p_ += 2;
        return true;
    }

    bool Hex4(const char* at, uint32_t& v) const { return ReadHex4(at, end_, v); }

    // As the reader: a surrogate pair joins; a lone surrogate reads as U+FFFD.
    bool Unicode(std::string& out) {
        uint32_t unit = 0;
        if (!Hex4(p_ + 2, unit)) return false;
        p_ += 6;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            uint32_t low = 0;
            if (end_ - p_ >= 2 && p_[0] == '\\' && p_[1] == 'u' && Hex4(p_ + 2, low) && low >= 0xDC00 && low <= 0xDFFF) {
                p_ += 6;
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            } else {
                AppendUtf8(out, kReplacementChar);
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacementChar);
        } else {
            AppendUtf8(out, unit);
        }
        return true;
    }

    void CloseArray(size_t start, JsonValue& done) {
        const auto first = items_.begin() + static_cast<std::ptrdiff_t>(start);
        new (&done.items_) std::vector<JsonValue>(std::make_move_iterator(first), std::make_move_iterator(items_.end()));
        done.type_ = JsonType::Array;
        items_.erase(first, items_.end());
    }

    void CloseObject(size_t start, JsonValue& done) {
        const auto first = members_.begin() + static_cast<std::ptrdiff_t>(start);
        if (!HasRepeats(start)) {
            new (&done.members_)
                std::vector<JsonValue::Member>(std::make_move_iterator(first), std::make_move_iterator(members_.end()));
        } else {
            new (&done.members_) std::vector<JsonValue::Member>();
            MergeRepeats(start, done.members_);
        }
        done.type_ = JsonType::Object;
        members_.erase(first, members_.end());
    }

    // Sizes the open-addressing index for n keys and empties it.
    uint32_t ClearIndex(size_t n) {
        size_t cap = 16;
        while (cap < 2 * n) cap <<= 1;
        index_.assign(cap, kNoSlot);
        return static_cast<uint32_t>(cap - 1);
    }

    static constexpr size_t kPairwiseUpTo = 24;

    bool HasRepeats(size_t start) {
        const size_t n = members_.size() - start;
        const JsonValue::Member* m = members_.data() + start;
        if (n <= 4) {
            for (size_t i = 1; i < n; ++i) {
                for (size_t j = 0; j < i; ++j) {
                    if (m[i].first == m[j].first) return true;
                }
            }
            return false;
        }
        if (n <= kPairwiseUpTo) {
            uint64_t hashes[kPairwiseUpTo];
            for (size_t i = 0; i < n; ++i) {
                const uint64_t h = KeyHash(m[i].first);
                for (size_t j = 0; j < i; ++j) {
                    if (hashes[j] == h && m[i].first == m[j].first) return true;
                }
                hashes[i] = h;
            }
            return false;
        }
        const uint32_t mask = ClearIndex(n);
        for (size_t i = 0; i < n; ++i) {
            uint32_t h = static_cast<uint32_t>(KeyHash(m[i].first)) & mask;
            for (; index_[h] != kNoSlot; h = (h + 1) & mask) {
                if (m[index_[h]].first == m[i].first) return true;
            }
            index_[h] = static_cast<uint32_t>(i);
        }
        return false;
    }

    // A repeated key keeps the last value in the first key's place.
    void MergeRepeats(size_t start, std::vector<JsonValue::Member>& out) {
        const size_t n = members_.size() - start;
        out.reserve(n);
        const uint32_t mask = ClearIndex(n);
        for (size_t i = start; i < members_.size(); ++i) {
            JsonValue::Member& m = members_[i];
            uint32_t h = static_cast<uint32_t>(KeyHash(m.first)) & mask;
            for (; index_[h] != kNoSlot; h = (h + 1) & mask) {
                if (out[index_[h]].first == m.first) break;
            }
            if (index_[h] != kNoSlot) {
                out[index_[h]].second = std::move(m.second);
            } else {
                index_[h] = static_cast<uint32_t>(out.size());
                out.push_back(std::move(m));
            }
        }
    }

    const char* p_;
    const char* end_;
    int maxDepth_;
    ReadOptions options_;
    std::vector<Frame>& frames_;
    std::vector<JsonValue::Member>& members_;
    std::vector<JsonValue>& items_;
    std::vector<uint32_t>& index_;
    std::string& scratch_;
};

bool ParseDirect(std::string_view text, const ReadOptions& options, int maxDepth, JsonValue& root) {
    thread_local Scratch kept;
    Scratch own;
    Scratch& scratch = kept.busy ? own : kept;  // nothing parses inside a parse today; stay safe if it does
    scratch.busy = true;
    DocumentParser parser(text, options, maxDepth, scratch);
    const bool accepted = parser.Run(root);
    scratch.Done();
    return accepted;
}

}  // namespace engine::json::detail
