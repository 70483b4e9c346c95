#pragma once
// A loopback user centre for tests whose sources cannot include the HTTP server's header (it brings
// a global type "UI" that clashes with the UI namespace). "/ucenter/user/login_with_username" answers
// an account for the password "abc=12" and {"code": 5, "msg": "Wrong password"} otherwise.
#include <memory>
#include <string>

namespace meta_test {

class UserCentreStub {
public:
    UserCentreStub();
    ~UserCentreStub();
    std::string Url() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace meta_test
