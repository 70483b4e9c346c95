#pragma once
// StoredValue<T>: a number kept in the encrypted preference store under one key, with a notification
// when it is changed by a delta. int uses the store's int texts, float its float texts, any other type
// its double texts; setting a type other than int, float or double stores nothing. Main thread only.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/security/PlayerPrefsAES.h"

namespace QuibPlugin {

template <class T>
class StoredValue {
    static_assert(std::is_arithmetic_v<T>, "StoredValue holds a number");

public:
    StoredValue(std::string key, T defaultValue) : key(std::move(key)), defaultValue(defaultValue) {}

    T GetValue() const {
        if constexpr (std::is_same_v<T, int>) return PlayerPrefsAES::GetInt(key, defaultValue);
        else if constexpr (std::is_same_v<T, float>) return PlayerPrefsAES::GetFloat(key, defaultValue);
        else return static_cast<T>(PlayerPrefsAES::GetDouble(key, static_cast<double>(defaultValue)));
    }

    void SetValue(T value) {
        if constexpr (std::is_same_v<T, int>) PlayerPrefsAES::SetInt(key, value);
        else if constexpr (std::is_same_v<T, float>) PlayerPrefsAES::SetFloat(key, value);
        else if constexpr (std::is_same_v<T, double>) PlayerPrefsAES::SetDouble(key, value);
    }

    void ChangeValue(T delta) {
        SetValue(static_cast<T>(GetValue() + delta));
        if (onValueChanged) onValueChanged();
    }

    std::function<void()> onValueChanged;
    std::string key;
    T defaultValue;
};

}  // namespace QuibPlugin
