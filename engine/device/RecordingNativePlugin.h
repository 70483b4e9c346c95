#pragma once
// A scripted plug-in for tests: records every call with its arguments, returns the results a test set
// per method, and answers or raises events only when the test says so.
#include <map>
#include <string>
#include <vector>

#include "engine/device/NativePlugin.h"

namespace engine {

class RecordingNativePlugin : public NativePlugin {
public:
    struct RecordedCall {
        std::string name;
        std::vector<NativeArg> args;
        std::string text;  // DescribeCall
    };

    NativeResult Call(std::string_view name, const std::vector<NativeArg>& args) override {
        calls_.push_back({std::string(name), args, DescribeCall(name, args)});
        if (name == "setCallback") receiver_ = ArgReceiver(args, 0);
        auto it = results_.find(std::string(name));
        return it == results_.end() ? NativeResult{} : it->second;
    }

    void SetResult(const std::string& method, NativeResult r) { results_[method] = std::move(r); }
    void Answer(int id, const std::string& content) {
        if (receiver_) receiver_->OnCallback(id, content);
    }
    void RaiseEvent(const std::string& evt, const std::string& content) {
        if (receiver_) receiver_->OnEvent(evt, content);
    }
    const std::vector<RecordedCall>& calls() const { return calls_; }
    // Call texts in order, e.g. "init(1)".
    std::vector<std::string> CallTexts() const {
        std::vector<std::string> out;
        for (auto& c : calls_) out.push_back(c.text);
        return out;
    }
    // The last call of `method`, or null.
    const RecordedCall* Last(std::string_view method) const {
        for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
            if (it->name == method) return &*it;
        return nullptr;
    }
    void Clear() { calls_.clear(); }
    NativeReceiver* receiver() const { return receiver_; }

private:
    std::vector<RecordedCall> calls_;
    std::map<std::string, NativeResult> results_;
    NativeReceiver* receiver_ = nullptr;
};

}  // namespace engine
