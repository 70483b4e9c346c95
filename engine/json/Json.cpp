// The document parser: the one-pass path (JsonParser.cpp), and JsonReader tokens folded into a JsonValue
// tree without recursion for texts that path refuses.
#include <algorithm>
#include <cassert>
#include <functional>
#include <unordered_set>

#include "engine/json/Json.h"
#include "engine/json/JsonDetail.h"

namespace engine::json {

namespace detail {

// Folds the reader's token stream into a tree with an explicit stack of open containers, so
// nesting uses heap memory rather than call stack. Finished values wait on members_ or items_
// until their container closes, takes its own tail of the stack and is itself added to its parent.
// It moves text straight out of the reader's private buffer, and holds the reader by reference, so
// the reader must outlive it.
class DomBuilder {
public:
    explicit DomBuilder(JsonReader& reader) : reader_(reader) {}

    // Loops until the reader reports End or Error. `error` may be null and is written only on
    // failure; a partly built tree is then dropped with the builder.
    std::optional<JsonValue> Run(ParseError* error) {
        std::optional<JsonValue> root;
        for (;;) {
            const Token t = reader_.Read();
            switch (t) {
                case Token::ObjectStart:
                    frames_.push_back(Frame{true, members_.size(), {}});
                    break;
                case Token::ArrayStart:
                    frames_.push_back(Frame{false, items_.size(), {}});
                    break;
                case Token::PropertyName:
                    // The name is stored in the frame because the reader's text buffer is reused
                    // by the tokens of the value that follows.
                    frames_.back().key = std::move(reader_.text_);
                    break;
                case Token::ObjectEnd:
                    // CloseObject pops its frame before Add runs, so Add sees the parent
                    // container, or no frame at all for the root.
                    Add(CloseObject(), root);
                    break;
                case Token::ArrayEnd:
                    Add(CloseArray(), root);
                    break;
                case Token::String: {
                    JsonValue v;
                    // A fresh JsonValue is null and has no live union member, so the string is
                    // constructed in place. type_ is set afterwards, which makes the destructor
                    // destroy it.
                    new (&v.text_) std::string(std::move(reader_.text_));
                    v.type_ = JsonType::String;
                    Add(std::move(v), root);
                    break;
                }
                case Token::Int:
                case Token::Double: {
                    JsonValue v;
                    // The literal is kept as written; the reader's converted int or double is not
                    // used.
                    new (&v.text_) std::string(std::move(reader_.text_));
                    v.type_ = JsonType::Number;
                    Add(std::move(v), root);
                    break;
                }
                case Token::Boolean:
                    Add(JsonValue(reader_.boolValue()), root);
                    break;
                case Token::Null:
                    Add(JsonValue(), root);
                    break;
                case Token::End:
                    assert(root.has_value());
                    return root;
                case Token::Error:
                case Token::None:
                    if (error) *error = reader_.error();
                    return std::nullopt;
            }
        }
    }

private:
    // Children of open containers wait on shared stacks, so that each container is allocated once,
    // at its exact size, when it closes.
    struct Frame {
        bool object;
        size_t start;  // index into members_ or items_
        std::string key;  // objects: the name of the member being read
    };

    void Add(JsonValue v, std::optional<JsonValue>& root) {
        if (frames_.empty()) {
            root.emplace(std::move(v));
        } else if (frames_.back().object) {
            members_.emplace_back(std::move(frames_.back().key), std::move(v));
        } else {
            items_.push_back(std::move(v));
        }
    }

    // For [1,[2,3]] the inner frame starts at 1 with items_ holding 1, 2, 3. Closing it moves out
    // 2 and 3, shrinks items_ to one element, and Add then pushes the inner array as the second.
    JsonValue CloseArray() {
        const size_t start = frames_.back().start;
        frames_.pop_back();
        JsonValue v = JsonValue::MakeArray();
        v.items_.reserve(items_.size() - start);
        for (size_t i = start; i < items_.size(); ++i) v.items_.push_back(std::move(items_[i]));
        items_.resize(start);
        return v;
    }

    // Finds earlier members with the same key in large objects; small ones are scanned.
    struct KeyHash {
        // The set stores indices into the output vector rather than key copies, so hashing and
        // comparing look the names up through this pointer.
        const std::vector<JsonValue::Member>* members;
        size_t operator()(size_t i) const { return std::hash<std::string>()((*members)[i].first); }
    };
    struct KeyEq {
        const std::vector<JsonValue::Member>* members;
        bool operator()(size_t a, size_t b) const { return (*members)[a].first == (*members)[b].first; }
    };
    // Up to 15 members, each key is compared with the earlier ones; from 16 on, a hash set avoids
    // that quadratic cost.
    static constexpr size_t kIndexFrom = 16;

    JsonValue CloseObject() {
        const size_t start = frames_.back().start;
        frames_.pop_back();
        JsonValue v = JsonValue::MakeObject();
        auto& out = v.members_;
        const size_t count = members_.size() - start;
        out.reserve(count);
        // A repeated key keeps the last value in the first key's place.
        if (count < kIndexFrom) {
            for (size_t i = start; i < members_.size(); ++i) {
                JsonValue::Member& m = members_[i];
                auto same = std::find_if(out.begin(), out.end(), [&](const auto& o) { return o.first == m.first; });
                if (same != out.end()) {
                    // {"a":1,"b":2,"a":3} ends as a = 3, b = 2: only the value is replaced, so the
                    // order stays.
                    same->second = std::move(m.second);
                } else {
                    out.push_back(std::move(m));
                }
            }
        } else {
            std::unordered_set<size_t, KeyHash, KeyEq> seen(count * 2, KeyHash{&out}, KeyEq{&out});
            for (size_t i = start; i < members_.size(); ++i) {
                // The member must be in `out` before its index is inserted, because the hash reads
                // the key from there.
                out.push_back(std::move(members_[i]));
                auto [it, inserted] = seen.insert(out.size() - 1);
                if (!inserted) {
                    // A refused insert leaves the set unchanged and `*it` names the first
                    // occurrence. Its value is overwritten and the duplicate popped, so every
                    // index in the set stays valid.
                    out[*it].second = std::move(out.back().second);
                    out.pop_back();
                }
            }
        }
        // Drops the moved-from leftovers, leaving on top the members of the enclosing objects that
        // are still open.
        members_.resize(start);
        return v;
    }

    JsonReader& reader_;
    std::vector<Frame> frames_;
    std::vector<JsonValue::Member> members_;
    std::vector<JsonValue> items_;
};

std::optional<JsonValue> ParseByTokens(std::string_view text, const ReadOptions& options, ParseError* error,
                                       int maxDepth) {
    JsonReader reader(text, maxDepth, options);
    DomBuilder builder(reader);
    return builder.Run(error);
}

}  // namespace detail

std::optional<JsonValue> Parse(std::string_view text, ParseError* error, int maxDepth) {
    return Parse(text, ReadOptions{}, error, maxDepth);
}

std::optional<JsonValue> Parse(std::string_view text, const ReadOptions& options, ParseError* error, int maxDepth) {
    {
        // The inner scope destroys whatever the one-pass parser had built before the text is read
        // a second time. On success `error` is left untouched, so callers must test the returned
        // optional.
        std::optional<JsonValue> root(std::in_place);
        if (detail::ParseDirect(text, options, maxDepth, *root)) return root;
    }
    // Refused: the token path reads it again for the reader's own error (and would still give the
    // right value, should the two paths ever disagree).
    return detail::ParseByTokens(text, options, error, maxDepth);
}

}  // namespace engine::json
