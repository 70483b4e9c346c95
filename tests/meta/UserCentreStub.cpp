/*
 * Serves one canned log-in endpoint on a loopback HTTP server held behind a private Impl, started
 * by the constructor and stopped by the destructor.
 */
#include "tests/meta/UserCentreStub.h"

#include "tests/support/LoopbackServer.h"

namespace meta_test {

struct UserCentreStub::Impl {
    testing_support::LoopbackServer srv;
};

UserCentreStub::UserCentreStub() : impl_(std::make_unique<Impl>()) {
    // The route is registered before Start, so the first request already finds it.
    impl_->srv.http().Post("/ucenter/user/login_with_username", [](const httplib::Request& q, httplib::Response& r) {
        const bool right = q.get_param_value("pwd") == "abc=12";
        r.set_content(right ? R"({"code":0,"data":{"open_id":"o-1","token":"t-1"}})"
                            : R"({"code":5,"msg":"Wrong password"})",
                      "application/json");
    });
    impl_->srv.Start();
}

UserCentreStub::~UserCentreStub() { impl_->srv.Stop(); }

std::string UserCentreStub::Url() const { return impl_->srv.Url(); }

}  // namespace meta_test
