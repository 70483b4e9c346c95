// The router's handlers of an object's marked methods: each marked method (private or inherited
// ones too) answers its "Module.Method" on the object it was registered with, unmarked ones are not
// routed, a second registration replaces the first, and the shared form keeps its object alive.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/json/JObject.h"
#include "foundation/rpc/RPC.h"

namespace {

using QuibPlugin::Data::Json::JObject;
using QuibPlugin::RPC::RPCInvokeAttribute;
using QuibPlugin::RPC::RPCReq;
using QuibPlugin::RPC::RPCResp;
using QuibPlugin::RPC::RPCRouter;

class Counter {
public:
    int resets = 0;
    void Reset(const std::shared_ptr<RPCReq>&) { ++resets; }
};

class Calc : public Counter {
public:
    explicit Calc(int base, int* alive = nullptr) : base_(base), alive_(alive) {
        if (alive_) ++*alive_;
    }
    ~Calc() {
        if (alive_) --*alive_;
    }
    Calc(const Calc&) = delete;
    Calc& operator=(const Calc&) = delete;
    void Unmarked(const std::shared_ptr<RPCReq>&) { ++unmarkedCalls; }
    int unmarkedCalls = 0;

    static std::span<const RPCInvokeAttribute<Calc>> RPCInvokeMethods() {
        static constexpr RPCInvokeAttribute<Calc> marked[] = {
            {"Add", &Calc::Add}, {"Reset", &Calc::Reset}};
        return marked;
    }

private:
    void Add(const std::shared_ptr<RPCReq>& req) {
        auto ret = std::make_shared<JObject>();
        ret->Set("sum", base_ + req->Param->Item("a")->OptInt(0));
        req->RetSuccess(ret);
    }
    int base_;
    int* alive_;
};

// Routes `action` with {"a": a} and returns the answer's "sum", or -1 when nothing answered.
int Call(const RPCRouter& router, const std::string& action, int a) {
    auto handler = router.Get(action);
    if (!handler) return -1;
    auto param = std::make_shared<JObject>();
    param->Set("a", a);
    auto req = std::make_shared<RPCReq>(1, action, param);
    int sum = -1;
    req->OnResp = [&sum](const RPCResp& r) {
        auto ret = std::dynamic_pointer_cast<JObject>(r.Ret);
        if (r.Success() && ret) sum = ret->Item("sum")->OptInt(-1);
    };
    handler(req);
    return sum;
}

TEST(RPCRouterRegister, MarkedMethodsAreRoutedBoundToTheirObject) {
    RPCRouter router;
    Calc ten(10), hundred(100);
    router.Register("Calc", ten);
    router.Register("Other", hundred);
    EXPECT_EQ(Call(router, "Calc.Add", 5), 15) << "a private marked method, bound to its object";
    EXPECT_EQ(Call(router, "Other.Add", 5), 105);
    EXPECT_FALSE(router.Get("Calc.Unmarked")) << "an unmarked method is not routed";
    ASSERT_TRUE(router.Get("Calc.Reset"));
    router.Get("Calc.Reset")(std::make_shared<RPCReq>(2, "Calc.Reset", nullptr));
    EXPECT_EQ(ten.resets, 1) << "an inherited marked method, on the registered object";
    EXPECT_EQ(hundred.resets, 0);
    EXPECT_EQ(ten.unmarkedCalls, 0);

    router.Register("Calc", hundred);  // replaces
    EXPECT_EQ(Call(router, "Calc.Add", 1), 101);
    router.Remove("Calc", "Add");
    EXPECT_FALSE(router.Get("Calc.Add"));
    EXPECT_TRUE(router.Get("Calc.Reset"));
}

TEST(RPCRouterRegister, ASharedObjectLivesAsLongAsItsHandlers) {
    RPCRouter router;
    int alive = 0;
    {
        auto calc = std::make_shared<Calc>(7, &alive);
        router.Register("Calc", calc);
        router.Register("Calc", std::shared_ptr<Calc>());  // nothing to bind: ignored
    }
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(Call(router, "Calc.Add", 1), 8);
    router.Remove("Calc");
    EXPECT_EQ(alive, 0) << "removing the module lets the object go";
    EXPECT_EQ(Call(router, "Calc.Add", 1), -1);
}

}  // namespace
