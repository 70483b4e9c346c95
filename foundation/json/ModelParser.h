#pragma once
// ModelParser: JToken::Parse's text reader. One pass over the text builds the tokens directly: no
// token stream between, names and strings copied once from the text (or from one decoding buffer
// when they hold escapes), each number read once, each container's children gathered on a shared
// stack and moved into it at its end. It accepts exactly the grammar of the engine's token reader
// with comments and single quotes, and fails with the same messages at the same lines and columns.
// The tokens live in one TokenArena per parse.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"
#include "foundation/json/NameIndex.h"
#include "foundation/json/TokenArena.h"

namespace QuibPlugin::Data::Json {

class ModelParser {
public:
    // As JToken::Parse.
    static JTokenPtr Parse(std::string_view json);

private:
    explicit ModelParser(std::string_view text);
    ~ModelParser() { arena_->Close(); }
    ModelParser(const ModelParser&) = delete;
    ModelParser& operator=(const ModelParser&) = delete;
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        return std::allocate_shared<T>(ArenaAllocator<T>(arena_), std::forward<Args>(args)...);
    }
    JTokenPtr NumberToken(const char* b, const char* e, bool integer);
    [[noreturn]] void Fail(const char* at, const std::string& message) const;
    void SkipSpace() {
        if (p_ < end_ && static_cast<unsigned char>(*p_) > ' ' && *p_ != '/') return;
        SkipSpaceSlow();
    }
    void SkipSpaceSlow();
    JTokenPtr Value(int depth);
    JTokenPtr Array(int depth);
    JTokenPtr Object(int depth);
    JTokenPtr Number();
    void Literal(std::string_view word);
    // The quoted text at the cursor, decoded: a view of the source, or of scratch_ when it holds
    // escapes (valid until the next text is read).
    std::string_view Text();
    void Escape(std::string& out);
    // Stores `value` under `name` in the object being gathered from members_[base]: a repeated
    // name keeps its first place and takes the new value.
    void AddMember(size_t base, int depth, std::string&& name, JTokenPtr&& value);

    TokenArena* arena_;
    const char* begin_;
    const char* p_;
    const char* end_;
    std::string scratch_;
    std::vector<JTokenPtr> items_;
    std::vector<JObject::Member> members_;
    std::vector<uint32_t> hashes_;  // beside members_ while an object is small
    std::vector<NameIndex> tables_;  // per depth, for wide objects being gathered
};

}  // namespace QuibPlugin::Data::Json
