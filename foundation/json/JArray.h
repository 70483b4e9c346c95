#pragma once
// JArray: a JSON array, a list of shared tokens. Integer indexing outside 0..Count-1 raises
// JIndexOutOfRangeException; a name that parses as a 32-bit integer indexes too, any other name raises
// JInvalidTypeException. A null token is stored as a new JNull. Owned like every token (shared); main
// thread only; do not change an array while iterating it.
#include <functional>
#include <ranges>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/JToken.h"

namespace QuibPlugin::Data::Json {

class JArray final : public JCollection {
public:
    using JToken::OptArray;

    JArray() : JCollection(JType::Array) {}
    // An array of Create(element) for each element of `items`, in order.
    template <std::ranges::input_range R>
        requires(!std::is_convertible_v<const R&, std::string_view>)
    explicit JArray(const R& items) : JCollection(JType::Array) {
        AddRange(items);
    }

    JArrayPtr AsArray() const override { return Self(); }
    JArrayPtr GetArray() const override { return Self(); }
    JArrayPtr OptArray(JArrayPtr) const override { return Self(); }

    JTokenPtr Item(int index) const override;
    JTokenPtr Item(std::string_view name) const override;
    void Set(int index, JTokenArg value) override;
    void Set(std::string_view name, JTokenArg value) override;
    int Count() const override { return static_cast<int>(items_.size()); }

    void Add(JTokenArg item);
    // 0..Count; other indexes raise JIndexOutOfRangeException.
    void Insert(int index, JTokenArg item);
    template <std::ranges::input_range R>
    void AddRange(const R& items) {
        for (const auto& item : items) items_.push_back(Create(item));
    }
    void RemoveAt(int index);
    // By the model's equality (JToken::Equal); the first match.
    bool Remove(const JTokenPtr& item);
    bool Contains(const JTokenPtr& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const JTokenPtr& item) const;
    void Clear() { items_.clear(); }
    bool IsReadOnly() const { return false; }
    // The items into `array` from `arrayIndex` on; raises JIndexOutOfRangeException (naming
    // `arrayIndex`) when that index is outside `array` or the items do not fit after it.
    void CopyTo(std::span<JTokenPtr> array, int arrayIndex) const;
    // Null when empty.
    JTokenPtr First() const { return items_.empty() ? nullptr : items_.front(); }
    JTokenPtr Last() const { return items_.empty() ? nullptr : items_.back(); }
    const std::vector<JTokenPtr>& Items() const { return items_; }
    std::vector<JTokenPtr>::const_iterator begin() const { return items_.begin(); }
    std::vector<JTokenPtr>::const_iterator end() const { return items_.end(); }

    // func(element) of each element in order; an empty func gives an empty list.
    template <class T>
    std::vector<T> ToList(const std::function<T(const JTokenPtr&)>& func) const {
        std::vector<T> out;
        if (!func) return out;
        out.reserve(items_.size());
        for (const JTokenPtr& t : items_) out.push_back(func(t));
        return out;
    }
    // The same, but an empty func gives Count default values.
    template <class T>
    std::vector<T> ToArray(const std::function<T(const JTokenPtr&)>& func) const {
        if (!func) return std::vector<T>(items_.size());
        return ToList<T>(func);
    }

    // item.ToJson() (or item->ToJson()) of each item, in order.
    template <class R>
    static JArrayPtr From(const R& items) {
        auto array = std::make_shared<JArray>();
        for (const auto& item : items) {
            if constexpr (requires { item->ToJson(); }) {
                array->Add(item->ToJson());
            } else {
                array->Add(item.ToJson());
            }
        }
        return array;
    }
    // func(item) of each item, in order.
    template <class R, class F>
    static JArrayPtr From(const R& items, F&& func) {
        auto array = std::make_shared<JArray>();
        for (const auto& item : items) array->Add(JTokenArg(func(item)));
        return array;
    }

    void Write(JsonTextWriter& writer) const override;

    // JToken::Parse when it gives an array; else null. Raises as JToken::Parse does.
    static JArrayPtr Parse(std::string_view json);
    static JArrayPtr OptParse(std::string_view json, JArrayPtr def);
    static JArrayPtr OptParse(const char* json, JArrayPtr def);
    static JArrayPtr OptParse(std::string_view json);
    static JArrayPtr OptParse(const char* json);

private:
    friend class JToken;
    friend class ModelParser;
    JArrayPtr Self() const;
    void CheckIndex(long long index, long long limit) const;

    std::vector<JTokenPtr> items_;
};

}  // namespace QuibPlugin::Data::Json
