#pragma once
// Callback and MulticastDelegate: callables with an identity, so that a listener can be removed
// again (std::function cannot be compared). A Callback bound to (object, member function) or to a
// free function is the same listener every time it is made; one made from a lambda is a new listener
// whose copies share its identity, so keep the copy to remove it later.
//
// A MulticastDelegate is a combined listener: registrations in order, the same listener may be
// registered twice (it then runs twice), Remove drops its last registration. Invoke runs the list as
// it stood when the call began (copy on write), so listeners may add or remove listeners, themselves
// included, during a call; an exception from a listener ends the call and reaches the caller.
// Main thread only.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameClient {

namespace detail {
struct CallbackKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    uint64_t serial = 0;  // lambdas: a number of their own
    bool operator==(const CallbackKey&) const = default;
};
uint64_t NextCallbackSerial();
}  // namespace detail

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT
    // A new listener from any callable (lambdas, std::function).
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                                !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                                std::is_invocable_v<F&, Args...>>>
    Callback(F&& f) : fn_(std::forward<F>(f)) {  // NOLINT
        if (fn_) key_.serial = detail::NextCallbackSerial();
    }

    // The listener (obj, method): equal to every other Bind of the same pair.
    template <class T>
    static Callback Bind(T* obj, void (T::*method)(Args...)) {
        Callback c;
        c.fn_ = [obj, method](Args... a) { (obj->*method)(std::forward<Args>(a)...); };
        c.key_.target = obj;
        static_assert(sizeof(method) <= sizeof(c.key_.method), "member pointer too large");
        std::memcpy(c.key_.method.data(), &method, sizeof(method));
        return c;
    }
    // The free function `f`: equal to every other Of(f).
    static Callback Of(void (*f)(Args...)) {
        Callback c;
        if (!f) return c;
        c.fn_ = f;
        static_assert(sizeof(f) <= sizeof(c.key_.method), "function pointer too large");
        std::memcpy(c.key_.method.data(), &f, sizeof(f));
        return c;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    template <class... A>
    void operator()(A&&... a) const {
        fn_(std::forward<A>(a)...);
    }
    bool SameListener(const Callback& o) const { return key_ == o.key_; }

private:
    std::function<void(Args...)> fn_;
    detail::CallbackKey key_;
};

template <class... Args>
class MulticastDelegate {
public:
    using Listener = Callback<Args...>;

    // A null listener is ignored.
    void Add(const Listener& l) {
        if (!l) return;
        auto next = list_ ? std::make_shared<std::vector<Listener>>(*list_) : std::make_shared<std::vector<Listener>>();
        next->push_back(l);
        list_ = std::move(next);
    }
    // Removes the last registration of `l`; false when it is not registered.
    bool Remove(const Listener& l) {
        if (!list_) return false;
        for (size_t i = list_->size(); i-- > 0;) {
            if (!(*list_)[i].SameListener(l)) continue;
            auto next = std::make_shared<std::vector<Listener>>(*list_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            list_ = next->empty() ? nullptr : std::move(next);
            return true;
        }
        return false;
    }
    void Clear() { list_.reset(); }
    bool Empty() const { return !list_; }
    size_t Count() const { return list_ ? list_->size() : 0; }

    template <class... A>
    void Invoke(A&&... a) const {
        // Held for the call: listeners may change the list meanwhile.
        std::shared_ptr<const std::vector<Listener>> snapshot = list_;
        if (!snapshot) return;
        for (const Listener& l : *snapshot) l(a...);
    }

private:
    std::shared_ptr<const std::vector<Listener>> list_;
};

}  // namespace GameClient
