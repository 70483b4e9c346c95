// The document parser: JsonReader tokens folded into a JsonValue tree without recursion.
#include <cassert>
#include <functional>
#include <unordered_set>

#include "engine/json/Json.h"

namespace engine::json {

namespace detail {

class DomBuilder {
public:
    explicit DomBuilder(JsonReader& reader) : reader_(reader) {}

    std::optional<JsonValue> Run(ParseError* error) {
        std::optional<JsonValue> root;
        for (;;) {
            const Token t = reader_.Read();
            switch (t) {
                case Token::ObjectStart:
                    frames_.push_back(Frame{JsonValue::MakeObject()});
                    break;
                case Token::ArrayStart:
                    frames_.push_back(Frame{JsonValue::MakeArray()});
                    break;
                case Token::PropertyName:
                    frames_.back().key = std::move(reader_.text_);
                    break;
                case Token::ObjectEnd:
                case Token::ArrayEnd: {
                    JsonValue done = std::move(frames_.back().value);
                    frames_.pop_back();
                    Add(std::move(done), root);
                    break;
                }
                case Token::String: {
                    JsonValue v;
                    v.type_ = JsonType::String;
                    v.text_ = std::move(reader_.text_);
                    Add(std::move(v), root);
                    break;
                }
                case Token::Int:
                case Token::Double: {
                    JsonValue v;
                    v.type_ = JsonType::Number;
                    v.text_ = std::move(reader_.text_);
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
    // Finds an earlier member with the same key in large objects; small ones are scanned.
    struct KeyHash {
        const std::vector<JsonValue::Member>* members;
        size_t operator()(size_t i) const { return std::hash<std::string>()((*members)[i].first); }
    };
    struct KeyEq {
        const std::vector<JsonValue::Member>* members;
        bool operator()(size_t a, size_t b) const { return (*members)[a].first == (*members)[b].first; }
    };
    using KeyIndex = std::unordered_set<size_t, KeyHash, KeyEq>;
    static constexpr size_t kIndexFrom = 16;

    struct Frame {
        JsonValue value;
        std::string key;
        std::unique_ptr<KeyIndex> index;
    };

    void Add(JsonValue v, std::optional<JsonValue>& root) {
        if (frames_.empty()) {
            root.emplace(std::move(v));
            return;
        }
        Frame& f = frames_.back();
        if (f.value.type_ == JsonType::Array) {
            f.value.items_->push_back(std::move(v));
            return;
        }
        auto& members = *f.value.members_;
        if (!f.index && members.size() < kIndexFrom) {
            for (auto& m : members) {
                if (m.first == f.key) {
                    m.second = std::move(v);  // a repeated key keeps the first key's place
                    return;
                }
            }
            members.emplace_back(std::move(f.key), std::move(v));
            if (members.size() == kIndexFrom) {
                f.index = std::make_unique<KeyIndex>(kIndexFrom * 2, KeyHash{&members}, KeyEq{&members});
                for (size_t i = 0; i < members.size(); ++i) f.index->insert(i);
            }
            return;
        }
        members.emplace_back(std::move(f.key), std::move(v));
        auto [it, inserted] = f.index->insert(members.size() - 1);
        if (!inserted) {
            members[*it].second = std::move(members.back().second);
            members.pop_back();
        }
    }

    JsonReader& reader_;
    std::vector<Frame> frames_;
};

}  // namespace detail

std::optional<JsonValue> Parse(std::string_view text, ParseError* error, int maxDepth) {
    JsonReader reader(text, maxDepth);
    detail::DomBuilder builder(reader);
    return builder.Run(error);
}

}  // namespace engine::json
