#pragma once
// Developer tools that try the ciphers by hand: a scene object carries one, its texts are set in the
// scene, and two buttons call Encry and Decry. Each logs how long the cipher took and what it gave.
#include <string>

#include "engine/core/Component.h"

namespace QuibPlugin::Security {

// The default AES key: Encry puts its result into `toDecry`, so Decry turns it back; Decry also
// tries the text as a JSON object, as the store's values are.
class AESTest : public engine::MonoBehaviour {
public:
    std::string toEncry;
    std::string toDecry;

    void Encry();
    void Decry();
};

// DES with the key and IV given here (8 characters each).
class DESTest : public engine::MonoBehaviour {
public:
    std::string toEncry;
    std::string toDecry;
    std::string key;
    std::string iv;

    void Encry();
    void Decry();
};

void RegisterFoundationSecurityTypes();

}  // namespace QuibPlugin::Security
